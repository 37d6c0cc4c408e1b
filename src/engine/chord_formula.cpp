#include "engine/harmony.h"
#include "engine/text.h"

namespace quivanto {

namespace {

// Cell of a label that starts a cell of the template, or -1.
int CellOfLabel(std::string_view label) {
  if (label.empty()) return -1;
  std::size_t p = IntervalTemplate.find(label);
  if (p == std::string_view::npos || p % kCellWidth != 0) return -1;
  return static_cast<int>(p / kCellWidth);
}

void SetCell(std::string& bar, int cell, char a, char b) {
  std::size_t at = static_cast<std::size_t>(cell) * kCellWidth;
  if (at < bar.size()) bar[at] = a;
  if (at + 1 < bar.size()) bar[at + 1] = b;
}

bool Contains(const std::string& q, std::string_view key) { return q.find(key) != std::string::npos; }

}  // namespace

void MarkInterval(std::string_view label, std::string_view bar, std::string& output) {
  std::string out(bar);
  int cell = CellOfLabel(label);
  if (cell >= 0) {
    SetCell(out, cell, IntervalTemplate[cell * kCellWidth], IntervalTemplate[cell * kCellWidth + 1]);
  }
  output.swap(out);
}

void ClearInterval(std::string_view label, std::string_view bar, std::string& output) {
  std::string out(bar);
  int cell = CellOfLabel(label);
  if (cell >= 0) SetCell(out, cell, ' ', ' ');
  output.swap(out);
}

void ChordFormula(std::string_view quality, std::string& output) {
  std::string b(RootOnlyBar);
  auto mark = [&b](std::string_view label) { MarkInterval(label, b, b); };
  auto clear = [&b](std::string_view label) { ClearInterval(label, b, b); };

  std::string q(quality);
  if (q.empty()) q = "M";
  if (std::size_t p = q.find('/'); p != std::string::npos) q.resize(p);
  if (std::size_t p = q.find("on"); p != std::string::npos) q.resize(p);
  // The common spelling of a major seventh: read before "m" can mean minor.
  ReplaceAll(q, "maj", "M");
  ReplaceAll(q, "Maj", "M");
  if (!q.empty() && q[0] == '-') q[0] = 'm';
  ReplaceAll(q, "-", "b");
  ReplaceAll(q, "+", "#");

  const bool minor = !q.empty() && q[0] == 'm';
  if (minor) {
    mark("m3");
  } else if (Contains(q, "sus4")) {
    mark("p4");
  } else {
    mark("M3");
  }
  const bool sharp5 = Contains(q, "#5");
  const bool flat5 = Contains(q, "b5");
  if (sharp5) mark("m6");
  if (flat5) mark("tt");
  if (!sharp5 && !flat5) mark("p5");
  if (Contains(q, "6")) mark("M6");
  if (Contains(q, "M7")) {
    mark("M7");
  } else if (Contains(q, "7")) {
    mark("m7");
  }

  ReplaceAll(q, "9", "n9");
  ReplaceAll(q, "11", "n11");
  ReplaceAll(q, "13", "n13");
  ReplaceAll(q, "#n", "#");
  ReplaceAll(q, "bn", "b");

  struct Tension {
    std::string_view key, label;
  };
  static constexpr Tension kTensions[] = {
      {"#9", "m3"},  {"n9", "M2"},  {"b9", "m2"},  {"#11", "tt"}, {"n11", "p4"},
      {"b11", "M3"}, {"#13", "m7"}, {"n13", "M6"}, {"b13", "m6"},
  };
  for (const auto& t : kTensions) {
    if (Contains(q, t.key)) mark(t.label);
  }

  if (Contains(q, "dim")) b = DiminishedBar;
  if (Contains(q, "aug")) b = AugmentedBar;

  std::string lowered = AsciiLower(q);
  if (std::size_t p = lowered.find("omit"); p != std::string::npos && p + 4 < q.size()) {
    switch (q[p + 4]) {
      case '1': clear("p1"); break;
      case '5': clear("p5"); break;
      case '3': clear(minor ? "m3" : "M3"); break;
      default: break;
    }
  }
  output.swap(b);
}

}  // namespace quivanto

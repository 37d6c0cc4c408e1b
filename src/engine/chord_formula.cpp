#include "engine/fixed_bar.h"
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

void Mark(FixedBar& bar, int cell) {
  bar[cell * kCellWidth] = IntervalTemplate[cell * kCellWidth];
  bar[cell * kCellWidth + 1] = IntervalTemplate[cell * kCellWidth + 1];
}

void Clear(FixedBar& bar, int cell) {
  bar[cell * kCellWidth] = ' ';
  bar[cell * kCellWidth + 1] = ' ';
}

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

void ChordFormulaFixed(std::string_view quality, FixedBar& output) {
  FixedBar b = ToFixedBar(RootOnlyBar);
  std::string_view q = quality.empty() ? std::string_view("M") : quality;
  if (std::size_t p = FindShort(q, "/"); p != std::string_view::npos) q = q.substr(0, p);
  if (std::size_t p = FindShort(q, "on"); p != std::string_view::npos) q = q.substr(0, p);

  // Spellings are rewritten in a copy, and only when there is one to rewrite.
  std::string spelled;
  if (Contains(q, "maj") || Contains(q, "Maj") || Contains(q, "-") || Contains(q, "+")) {
    spelled.assign(q);
    // The common spelling of a major seventh: read before "m" can mean minor.
    ReplaceAll(spelled, "maj", "M");
    ReplaceAll(spelled, "Maj", "M");
    if (!spelled.empty() && spelled[0] == '-') spelled[0] = 'm';
    ReplaceAll(spelled, "-", "b");
    ReplaceAll(spelled, "+", "#");
    q = spelled;
  }

  // One pass finds every key the chord tones depend on.  The tension rewrite
  // below inserts and drops only "n" next to digits, so dim and aug read the
  // same before and after it.
  bool sus4 = false, sharp5 = false, flat5 = false, six = false, major7 = false, seven = false;
  bool dim = false, aug = false, letterO = false, tensionDigit = false;
  for (std::size_t i = 0; i < q.size(); ++i) {
    const char next = i + 1 < q.size() ? q[i + 1] : '\0';
    switch (q[i]) {
      case 's': sus4 = sus4 || q.substr(i, 4) == "sus4"; break;
      case '#': sharp5 = sharp5 || next == '5'; break;
      case 'b': flat5 = flat5 || next == '5'; break;
      case '6': six = true; break;
      case 'M': major7 = major7 || next == '7'; break;
      case '7': seven = true; break;
      case 'd': dim = dim || q.substr(i, 3) == "dim"; break;
      case 'a': aug = aug || q.substr(i, 3) == "aug"; break;
      case 'o': case 'O': letterO = true; break;
      case '1': case '9': tensionDigit = true; break;
      default: break;
    }
  }
  const bool minor = !q.empty() && q[0] == 'm';
  if (minor) {
    Mark(b, 3);
  } else if (sus4) {
    Mark(b, 5);
  } else {
    Mark(b, 4);
  }
  if (sharp5) Mark(b, 8);
  if (flat5) Mark(b, 6);
  if (!sharp5 && !flat5) Mark(b, 7);
  if (six) Mark(b, 9);
  if (major7) {
    Mark(b, 11);
  } else if (seven) {
    Mark(b, 10);
  }

  // Without a 1 or a 9 no tension key can match, before or after the rewrite.
  std::string tensions;
  if (tensionDigit) {
    tensions.assign(q);
    ReplaceAll(tensions, "9", "n9");
    ReplaceAll(tensions, "11", "n11");
    ReplaceAll(tensions, "13", "n13");
    ReplaceAll(tensions, "#n", "#");
    ReplaceAll(tensions, "bn", "b");
    q = tensions;
    // #9 n9 b9, #11 n11 b11, #13 n13 b13: the cells of each sign's 9, 11, 13.
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
      int sign;
      switch (q[i]) {
        case '#': sign = 0; break;
        case 'n': sign = 1; break;
        case 'b': sign = 2; break;
        default: continue;
      }
      static constexpr int kCells[3][3] = {{3, 6, 10}, {2, 5, 9}, {1, 4, 8}};
      if (q[i + 1] == '9') {
        Mark(b, kCells[sign][0]);
      } else if (q[i + 1] == '1' && i + 2 < q.size()) {
        if (q[i + 2] == '1') Mark(b, kCells[sign][1]);
        if (q[i + 2] == '3') Mark(b, kCells[sign][2]);
      }
    }
  }

  if (dim) b = ToFixedBar(DiminishedBar);
  if (aug) b = ToFixedBar(AugmentedBar);

  // Only a letter o can begin "omit" in any case.
  const std::size_t p = letterO ? FindShort(AsciiLower(q), "omit") : std::string_view::npos;
  if (p != std::string_view::npos && p + 4 < q.size()) {
    switch (q[p + 4]) {
      case '1': Clear(b, 0); break;
      case '5': Clear(b, 7); break;
      case '3': Clear(b, minor ? 3 : 4); break;
      default: break;
    }
  }
  output = b;
}

void ChordFormula(std::string_view quality, std::string& output) {
  FixedBar b;
  ChordFormulaFixed(quality, b);
  output.assign(b.data(), b.size());
}

}  // namespace quivanto

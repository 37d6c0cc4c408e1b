#include "window/typing_rules.h"

#include "engine/text.h"

namespace quivanto {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The sharp and flat a note name takes right behind its letter.
char SharpOrFlat(char c) {
  if (c == '3') return '#';
  if (c == 'B') return 'b';
  return c;
}

}  // namespace

ChordKey ChordTypingRules(std::string_view text, int caret, bool selected, char key) {
  ChordKey out;
  out.key = key;
  std::string t(text);

  const std::size_t sc = FindAtBoundary(t, "sc");
  if (sc != npos && caret == static_cast<int>(sc) + 2) out.key = AsciiUpper(out.key);

  const std::size_t on = FindAtBoundary(t, "on");
  if (!selected && on != npos && sc == npos) {
    t.replace(on, 2, "/");
    caret = static_cast<int>(t.size());
    out.rewrite = t;
  }

  if (caret == 0) {
    out.key = AsciiUpper(out.key);
    out.atStart = true;
  }
  if (caret == 1) out.key = SharpOrFlat(out.key);

  const std::size_t slash = t.find('/');
  if (slash != npos && caret == static_cast<int>(slash) + 1) out.key = AsciiUpper(out.key);
  const int bassLetter = slash == npos ? 0 : static_cast<int>(slash) + 1;
  if (caret == bassLetter + 1) out.key = SharpOrFlat(out.key);
  return out;
}

char TuningTypingRule(int caret, char key) { return caret == 0 ? AsciiUpper(key) : key; }

}  // namespace quivanto

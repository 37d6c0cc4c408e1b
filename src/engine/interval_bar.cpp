#include "engine/interval_bar.h"

#include "engine/fixed_bar.h"

namespace quivanto {

namespace {

constexpr std::string_view kSharpNames[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                              "F#", "G",  "G#", "A",  "A#", "B"};

}  // namespace

int NoteIndex(std::string_view name) {
  if (name.empty() || name.size() > 2) return 0;
  // Pitch classes of the letters A-G; every letter takes either accidental.
  static constexpr int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};
  char letter = name[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'G') return 0;
  const int natural = kLetter[letter - 'A'];
  if (name.size() == 1) return natural;
  switch (name[1]) {
    case 'b': case 'B': return (natural + 11) % 12;
    case '#': case '3': return (natural + 1) % 12;
    default: return 0;
  }
}

void NoteName(int pitchClass, std::string& name) {
  if (pitchClass < 0 || pitchClass > 11) return;
  name.assign(kSharpNames[pitchClass]);
}

void PlaceAtRoot(std::string_view root, std::string_view bar, std::string& output) {
  if (root == "0") {
    output.assign(bar);
    return;
  }
  char cells[kBarLength];
  output.assign(cells, PlaceAtRootCells(NoteIndex(root), std::span<const char>(bar), std::span<char, kBarLength>(cells)));
}

bool IsNoteLetter(char c) { return (c >= 'A' && c <= 'G') || (c >= 'a' && c <= 'g'); }

std::size_t NoteNameLength(std::string_view text) {
  if (text.size() >= 2 && (text[1] == 'b' || text[1] == '#')) return 2;
  return text.empty() ? 0 : 1;
}

std::string_view SlashBass(std::string_view rest) {
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return {};
  const std::string_view behind = rest.substr(slash + 1);
  // Only a note letter names a bass: D6/9 is no chord over C.
  if (behind.empty() || !IsNoteLetter(behind[0])) return {};
  return behind.substr(0, NoteNameLength(behind));
}

std::string RotateBar(std::string_view bar, int n) {
  std::string out(bar);
  if (bar.size() != kBarLength) return out;
  for (std::size_t c = 0; c < 12; ++c) {
    const std::size_t to = static_cast<std::size_t>(((static_cast<int>(c) + n) % 12 + 12) % 12);
    out.replace(to * kCellWidth, kCellWidth, bar.substr(c * kCellWidth, kCellWidth));
  }
  return out;
}

}  // namespace quivanto

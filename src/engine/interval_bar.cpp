#include <algorithm>
#include "engine/interval_bar.h"

namespace quivanto {

namespace {

struct NamedPitch {
  std::string_view name;
  int pitchClass;
};

// Every spelling NoteIndex accepts, after folding.
constexpr NamedPitch kAccepted[] = {
    {"C", 0},  {"B#", 0}, {"C#", 1}, {"Db", 1},  {"D", 2},  {"D#", 3}, {"Eb", 3},
    {"E", 4},  {"Fb", 4}, {"F", 5},  {"E#", 5},  {"F#", 6}, {"Gb", 6}, {"G", 7},
    {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}, {"Cb", 11},
};

constexpr std::string_view kSharpNames[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                              "F#", "G",  "G#", "A",  "A#", "B"};

}  // namespace

int NoteIndex(std::string_view name) {
  if (name.empty()) return 0;
  if (name.size() > 2) return 0;
  char folded[2];
  std::size_t n = name.size();
  for (std::size_t i = 0; i < n; ++i) {
    char c = name[i];
    folded[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  if (n == 2) {
    if (folded[1] == 'B') folded[1] = 'b';
    if (folded[1] == '3') folded[1] = '#';
  }
  std::string_view f(folded, n);
  for (const auto& a : kAccepted) {
    if (a.name == f) return a.pitchClass;
  }
  return 0;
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
  const std::size_t k = static_cast<std::size_t>(NoteIndex(root));
  const std::size_t skip = kBarLength - kCellWidth * k;
  const std::size_t doubled = 2 * bar.size();
  std::string out;
  if (skip < doubled) {
    const std::size_t take = std::min(kBarLength, doubled - skip);
    out.reserve(take);
    for (std::size_t i = 0; i < take; ++i) out.push_back(bar[(skip + i) % bar.size()]);
  }
  output.swap(out);
}

bool IsNoteLetter(char c) { return (c >= 'A' && c <= 'G') || (c >= 'a' && c <= 'g'); }

}  // namespace quivanto

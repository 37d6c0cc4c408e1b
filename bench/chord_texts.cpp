/*
 * Builds random chord texts by gluing together entries of small tables. Each builder draws its
 * parts through Pick, which takes one number from Next, and all of them advance the caller's
 * generator state. The texts therefore depend on the seed, the table sizes and the order of the
 * draws: adding a table entry or a draw changes the texts that follow.
 */
#include "chord_texts.h"

#include <array>
#include <string_view>

namespace quivanto::bench {

namespace {

constexpr std::array<std::string_view, 21> kRoots = {
    "C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G",
    "G#", "Ab", "A", "A#", "Bb", "B", "c", "d", "e", "a"};

// The empty entry leaves a bare root, and the last one puts spaces inside a text.
constexpr std::array<std::string_view, 40> kQualities = {
    "",        "m",         "7",        "m7",          "M7",        "maj7",     "6",
    "m6",      "9",         "m9",       "7(9)",        "7(b9)",     "7(#9)",    "7(b9,#9)",
    "m7b5",    "m7(b5)",    "dim",      "aug",         "+5",        "7+5",      "sus4",
    "7sus4",   "add9",      "69",       "(9,#11)",     "M7(9,#11)", "7(b13)",   "m(maj7)",
    "mM7",     "13",        "7(#11,13)", "m11",        "omit3",     "7omit5",   "-7",
    "M7(13)",  "dim7",      "m7(11)",   "mM7(b5,#9,b13)omit1", " m7 "};

constexpr std::array<std::string_view, 14> kBasses = {"C", "D", "E", "F", "G", "A", "B",
                                                      "Bb", "Eb", "F#", "Ab", "c#", "e", "g"};

// Keys of scales a shipped library offers; a few are typed halfway.
constexpr std::array<std::string_view, 16> kScaleKeys = {
    "scDorian",        "scIonian",         "scPhrygian",   "scLydian",
    "scMixolydian",    "scAeolian",        "scLocrian",    "scHarmonicMinor",
    "scMelodicMinor",  "scMajorPentatonic", "scMinorPentatonic", "scBlues",
    "scWholeTone",     "scDiminished",     "SCDORIAN",     "scHarmonicMi"};

template <typename Array>
std::string_view Pick(const Array& a, std::uint64_t& rng) {
  return a[Next(rng) % a.size()];
}

std::string Plain(std::uint64_t& rng) {
  std::string s(Pick(kRoots, rng));
  s += Pick(kQualities, rng);
  return s;
}

std::string Slash(std::uint64_t& rng) {
  std::string s = Plain(rng);
  // One slash text in eight writes its bass with the word, as in Am7onG.
  s += (Next(rng) % 8 == 0) ? "on" : "/";
  s += Pick(kBasses, rng);
  return s;
}

std::string Upper(std::uint64_t& rng) {
  std::string s = Plain(rng);
  s += '/';
  s += Pick(kBasses, rng);
  // The upper chord needs a quality of its own to be longer than its bass.
  std::string_view quality = Pick(kQualities, rng);
  // Am over G with an empty draw becomes Am/G7; without the 7 it would be an ordinary slash chord.
  s += quality.empty() ? std::string_view("7") : quality;
  return s;
}

std::string Scale(std::uint64_t& rng) {
  std::string s(Pick(kRoots, rng));
  // Of ten requests, one on average is a bare root with sc and one gets a slash bass; the other
  // eight are root and key alone.
  const std::uint64_t r = Next(rng) % 10;
  if (r == 0) return s + "sc";
  s += Pick(kScaleKeys, rng);
  if (r == 1) {
    s += '/';
    s += Pick(kBasses, rng);
  }
  return s;
}

}  // namespace

// The state moves by a constant step and only the returned copy is scrambled, so any seed works,
// zero included.
std::uint64_t Next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::vector<std::string> ChordTexts(ChordKind kind, std::size_t count, std::uint64_t seed) {
  std::vector<std::string> out;
  out.reserve(count);
  // The seed is copied, so equal arguments give equal lists.
  std::uint64_t rng = seed;
  for (std::size_t i = 0; i < count; ++i) {
    switch (kind) {
      case ChordKind::kPlain: out.push_back(Plain(rng)); break;
      case ChordKind::kSlash: out.push_back(Slash(rng)); break;
      case ChordKind::kUpperStructure: out.push_back(Upper(rng)); break;
      case ChordKind::kScaleRequest: out.push_back(Scale(rng)); break;
    }
  }
  return out;
}

std::string MixedChordText(std::uint64_t& rng) {
  // The bounds are cumulative: 60 % plain, 15 % slash, 10 % upper structures, 12 % scale requests,
  // and 1 % for each of the three fixed texts.
  const std::uint64_t r = Next(rng) % 100;
  if (r < 60) return Plain(rng);
  if (r < 75) return Slash(rng);
  if (r < 85) return Upper(rng);
  if (r < 97) return Scale(rng);
  if (r < 98) return "H7";
  if (r < 99) return " Cm7";
  return "  ";  // blank: skipped by the printer
}

}  // namespace quivanto::bench

/*
 * Builds a random scale library as text and then draws lookup requests from its keys.
 * GenerateScaleLibrary writes each title and bar into the text and records the key beside it;
 * ScaleRequests picks from those recorded keys and puts a root in front. Both run on a single
 * random state started at the seed, so adding, dropping or reordering a draw changes what a given
 * seed yields.
 */
#include "scale_library_gen.h"

#include <array>
#include <string_view>
#include <unordered_set>

#include "chord_texts.h"
#include "engine/interval_bar.h"

namespace quivanto::bench {

namespace {

constexpr std::array<std::string_view, 40> kWords = {
    "Acoustic",  "Aeolian",    "Altered",   "Arabian",    "Augmented", "Balinese",   "Bebop",
    "Blues",     "Byzantine",  "Chinese",   "Dominant",   "Dorian",    "Double",     "Egyptian",
    "Enigmatic", "Flamenco",   "Gypsy",     "Harmonic",   "Hexatonic", "Hungarian",  "Ionian",
    "Japanese",  "Javanese",   "Locrian",   "Lydian",     "Major",     "Melodic",    "Minor",
    "Mixolydian", "Neapolitan", "Oriental", "Pentatonic", "Persian",   "Phrygian",   "Prometheus",
    "Romanian",  "Spanish",    "Super",     "Ultra",      "Whole"};

// "スケール" (CP932)
constexpr std::string_view kScaleWord = "\203X\203P\201[\203\213";
// "自作の" (CP932)
constexpr std::string_view kOwnWord = "\216\251\215\354\202\314";

// Indexed by semitones above the root, in step with the bar's cells.
constexpr std::array<std::string_view, 12> kDegrees = {"1", "b2", "2", "b3", "3", "4",
                                                       "#4", "5", "b6", "6", "b7", "7"};

std::string RootOf(std::uint64_t& rng) {
  constexpr std::array<std::string_view, 12> roots = {"C", "Db", "D", "Eb", "E", "F",
                                                      "F#", "G", "Ab", "A", "Bb", "B"};
  return std::string(roots[Next(rng) % roots.size()]);
}

}  // namespace

GeneratedLibrary GenerateScaleLibrary(std::size_t scales, std::uint64_t seed) {
  GeneratedLibrary lib;
  lib.text += ">Scale.txt: a title line holding the key sc<Name>, the bar on the next line\r\n";
  lib.text += ">generated for the benchmarks\r\n\r\n";
  std::unordered_set<std::string> seen;
  std::uint64_t rng = seed;
  while (lib.keys.size() < scales) {
    std::string key = "sc";
    const int words = (Next(rng) % 3 == 0) ? 3 : 2;
    for (int w = 0; w < words; ++w) key += kWords[Next(rng) % kWords.size()];
    // A repeated name is drawn again, so the keys stay distinct. At most 40*40 + 40*40*40 = 65600
    // names exist; scales must stay well below that for the loop to end.
    if (!seen.insert(key).second) continue;

    // Cell 0 always holds the root; the other cells are drawn.
    std::string bar(EmptyBar);
    std::string formula = "1";
    bar[0] = 'p';
    bar[1] = '1';
    const std::uint64_t cells = Next(rng);
    // Bit c of the draw fills cell c, and bit 0 is ignored because the root is already set. A cell
    // starts every three characters: with bits 2 and 4 set, offsets 6-7 and 12-13 are copied and
    // the formula becomes "1 2 3".
    for (int c = 1; c < 12; ++c) {
      if ((cells >> c) & 1) {
        bar[3 * c] = IntervalTemplate[3 * c];
        bar[3 * c + 1] = IntervalTemplate[3 * c + 1];
        formula += ' ';
        formula += kDegrees[c];
      }
    }
    std::string title = key;
    title += (Next(rng) % 4 == 0) ? std::string("  ") + std::string(kOwnWord) : std::string("  ");
    title += kScaleWord;
    title += ' ';
    title += formula;
    lib.text += title + "\r\n" + bar + "\r\n";
    if (Next(rng) % 5 == 0) lib.text += "\r\n";
    lib.keys.push_back(std::move(key));
  }
  return lib;
}

std::vector<std::string> ScaleRequests(const GeneratedLibrary& library, std::size_t count,
                                       bool halfway, std::uint64_t seed) {
  std::vector<std::string> out;
  out.reserve(count);
  std::uint64_t rng = seed;
  // With no keys the result is empty, and the modulo below never divides by zero.
  for (std::size_t i = 0; i < count && !library.keys.empty(); ++i) {
    std::string key = library.keys[Next(rng) % library.keys.size()];
    if (halfway) {
      // Keeps "sc" and just over half of the name: "scLydianBebop" has 11 letters after the
      // prefix, so 2 + 5 + 1 = 8 characters remain, "scLydian".
      key.resize(2 + (key.size() - 2) / 2 + 1);
    } else if (Next(rng) % 4 == 0) {
      for (char& c : key) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    std::string request = RootOf(rng) + key;
    if (Next(rng) % 5 == 0) request += "/" + RootOf(rng);
    out.push_back(std::move(request));
  }
  return out;
}

}  // namespace quivanto::bench

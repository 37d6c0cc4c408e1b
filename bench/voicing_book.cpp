// Measures the voicing order against a chord book: reads the lines of
// chord_book.js (key, suffix, frets, base fret) and prints how high the
// search ranks the book's shapes, overall and per suffix.
//   node bench/chord_book.js lib/guitar.json | voicing_book guitar [--misses] [SUFFIX=QUALITY...]
// SUFFIX=QUALITY tries another quality for a book suffix ("11=7(11)").
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "book_chords.h"
#include "engine/harmony.h"
#include "fretboard/voicing.h"

namespace {

using namespace quivanto;

struct Shape {
  std::vector<std::int8_t> frets;
};

struct Chord {
  std::string key, suffix;
  std::vector<Shape> shapes;
};

struct Tally {
  int chords = 0;      // with a first shape that obeys the rules
  int first = 0, top3 = 0, top10 = 0;
  int shapes = 0;      // every book shape that obeys the rules
  int listed = 0;      // of those, listed by the search
  int skipped = 0;     // shapes that break a rule
  std::map<int, int> broken;  // rule -> shapes
};

// "-1,3,2,0,1,0" at base fret 1 as absolute frets.
std::vector<std::int8_t> AbsoluteFrets(const std::string& list, int baseFret) {
  std::vector<std::int8_t> frets;
  std::stringstream in(list);
  for (std::string f; std::getline(in, f, ',');) {
    const int v = std::stoi(f);
    frets.push_back(static_cast<std::int8_t>(v > 0 ? v + baseFret - 1 : v));
  }
  return frets;
}

std::string Text(std::span<const std::int8_t> frets) {
  Voicing v;
  std::copy(frets.begin(), frets.end(), v.frets.begin());
  v.strings = static_cast<std::uint8_t>(frets.size());
  return FretText(v);
}

void Print(const char* name, const Tally& t) {
  auto pct = [](int a, int b) { return b == 0 ? 0.0 : 100.0 * a / b; };
  std::printf("| %-10s | %5d | %5.1f %% | %5.1f %% | %5.1f %% | %4d / %-4d | %4d |", name, t.chords,
              pct(t.first, t.chords), pct(t.top3, t.chords), pct(t.top10, t.chords), t.listed, t.shapes,
              t.skipped);
  for (const auto& [rule, count] : t.broken) std::printf(" r%d:%d", rule, count);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string instrument = argc > 1 ? argv[1] : "";
  bool misses = false;
  std::map<std::string, std::string> tried;
  for (int a = 2; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--misses") misses = true;
    if (const auto eq = arg.find('='); eq != std::string::npos) tried[arg.substr(0, eq)] = arg.substr(eq + 1);
  }
  std::vector<int> pitches;
  VoicingQuery query;
  if (instrument == "guitar") {
    pitches = {40, 45, 50, 55, 59, 64};
    query.lastFret = kStandardLastFret;
  } else if (instrument == "ukulele") {
    pitches = {67, 60, 64, 69};
    query.lastFret = 15;
    query.inversions = true;  // its book shapes do not keep the root lowest
  } else {
    std::fprintf(stderr, "usage: voicing_book guitar|ukulele [--misses] [SUFFIX=QUALITY...] < shapes\n");
    return 2;
  }
  query.pitches = pitches;

  std::vector<Chord> chords;
  for (std::string line; std::getline(std::cin, line);) {
    std::stringstream in(line);
    std::string key, suffix, frets, base;
    if (!std::getline(in, key, '\t') || !std::getline(in, suffix, '\t') || !std::getline(in, frets, '\t') ||
        !std::getline(in, base)) {
      std::fprintf(stderr, "voicing_book: line '%s' is not key, suffix, frets and base fret\n", line.c_str());
      return 1;
    }
    if (chords.empty() || chords.back().key != key || chords.back().suffix != suffix) chords.push_back({key, suffix, {}});
    chords.back().shapes.push_back({AbsoluteFrets(frets, std::stoi(base))});
  }

  const ScaleLibrary library;
  NoLookupEffects effects;
  Tally all;
  std::map<std::string, Tally> bySuffix;
  std::map<std::string, int> unwritten;
  for (const Chord& chord : chords) {
    const auto other = tried.find(chord.suffix);
    const std::string text = other != tried.end() ? chord.key + other->second : bench::BookChordText(chord.key, chord.suffix);
    if (text.empty()) {
      unwritten[chord.suffix] += static_cast<int>(chord.shapes.size());
      continue;
    }
    std::string bar;
    ChordToBar(text, bar, library, effects);
    query.bar = bar;
    query.fifth = ChordFifth(text);
    const std::vector<Voicing> found = FindVoicings(query);
    Tally& s = bySuffix[chord.suffix];
    for (std::size_t i = 0; i < chord.shapes.size(); ++i) {
      const auto& frets = chord.shapes[i].frets;
      const int rule = BrokenRule(frets, query);
      if (rule != 0) {
        ++all.skipped, ++s.skipped, ++all.broken[rule], ++s.broken[rule];
        continue;
      }
      const auto at = std::find_if(found.begin(), found.end(), [&](const Voicing& v) {
        return std::equal(frets.begin(), frets.end(), v.frets.begin());
      });
      const bool listed = at != found.end();
      const long rank = at - found.begin();
      ++all.shapes, ++s.shapes;
      if (listed) ++all.listed, ++s.listed;
      if (!listed) std::fprintf(stderr, "MISSING %s %s\n", text.c_str(), Text(frets).c_str());
      if (i != 0) continue;
      ++all.chords, ++s.chords;
      if (listed && rank < 1) ++all.first, ++s.first;
      if (listed && rank < 3) ++all.top3, ++s.top3;
      if (listed && rank < 10) ++all.top10, ++s.top10;
      if (misses && (!listed || rank >= 3)) {
        std::printf("%-12s book %-20s rank %3ld (cost %d) ours:", text.c_str(), Text(frets).c_str(), rank,
                    VoicingCost(frets, query));
        for (std::size_t k = 0; k < 3 && k < found.size(); ++k)
          std::printf(" [%s] %d", FretText(found[k]).c_str(), found[k].cost);
        std::printf("\n");
      }
    }
  }
  std::printf("| suffix     | first shapes obeying | our first | top three | top ten | listed / obeying | breaking | by rule\n");
  Print("all", all);
  for (const auto& [suffix, t] : bySuffix) Print(suffix.c_str(), t);
  for (const auto& [suffix, count] : unwritten) std::printf("unwritten suffix %s: %d shapes\n", suffix.c_str(), count);
  return 0;
}

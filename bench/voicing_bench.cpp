// What the voicing search costs: every voicing of a chord, ranked, on six
// strings and 23 frets, for every chord of the book we can write.  The median
// and the worst chord are picked by a first timing pass and then timed alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "book_chords.h"
#include "engine/harmony.h"
#include "fretboard/voicing.h"

namespace quivanto::bench {
namespace {

const std::vector<int> kGuitar = {40, 45, 50, 55, 59, 64};
const std::vector<int> kUkulele = {67, 60, 64, 69};

struct BookChord {
  std::string text;
  std::string bar;
  int fifth = kNoFifth;
  double seconds = 0;  // best of the first pass
};

std::vector<BookChord> Resolve() {
  const ScaleLibrary library;
  NoLookupEffects effects;
  std::vector<BookChord> chords;
  for (const std::string& text : BookChordTexts()) {
    BookChord c{text, "", ChordFifth(text), 0};
    ChordToBar(text, c.bar, library, effects);
    chords.push_back(std::move(c));
  }
  return chords;
}

// The book's chords, fastest first, each timed as the best of 30 searches.
const std::vector<BookChord>& Ranked() {
  static const std::vector<BookChord> chords = [] {
    std::vector<BookChord> all = Resolve();
    for (BookChord& c : all) {
      double best = 1e9;
      for (int r = 0; r < 30; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::vector<Voicing> v = FindVoicings({c.bar, c.fifth, kGuitar, kStandardLastFret});
        benchmark::DoNotOptimize(v.data());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      }
      c.seconds = best;
    }
    std::sort(all.begin(), all.end(), [](const BookChord& a, const BookChord& b) { return a.seconds < b.seconds; });
    return all;
  }();
  return chords;
}

void RunChords(benchmark::State& state, const std::vector<const BookChord*>& chords, const std::vector<int>& pitches,
               int lastFret, bool inversions) {
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    const std::vector<Voicing> v = FindVoicings({chords[i]->bar, chords[i]->fifth, pitches, lastFret, inversions});
    found += v.size();
    benchmark::DoNotOptimize(v.data());
    if (++i == chords.size()) i = 0;
  }
  state.counters["voicings"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  if (chords.size() == 1) state.SetLabel(chords[0]->text);
}

std::vector<const BookChord*> All() {
  std::vector<const BookChord*> all;
  for (const BookChord& c : Ranked()) all.push_back(&c);
  return all;
}

void BM_BookChords(benchmark::State& state) { RunChords(state, All(), kGuitar, kStandardLastFret, false); }

void BM_MedianChord(benchmark::State& state) {
  RunChords(state, {&Ranked()[Ranked().size() / 2]}, kGuitar, kStandardLastFret, false);
}

void BM_WorstChord(benchmark::State& state) { RunChords(state, {&Ranked().back()}, kGuitar, kStandardLastFret, false); }

void BM_UkuleleBookChords(benchmark::State& state) { RunChords(state, All(), kUkulele, 15, true); }

}  // namespace
}  // namespace quivanto::bench

using namespace quivanto::bench;

BENCHMARK(BM_BookChords)->Name("FindVoicings/book_chords");
BENCHMARK(BM_MedianChord)->Name("FindVoicings/median_chord");
BENCHMARK(BM_WorstChord)->Name("FindVoicings/worst_chord");
BENCHMARK(BM_UkuleleBookChords)->Name("FindVoicings/ukulele_book_chords_inversions");

BENCHMARK_MAIN();

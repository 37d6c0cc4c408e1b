// What naming a shape costs: every name of one shape, ordered, on the
// standard guitar.  The shapes are the best five voicings of every chord of
// the book we can write, the shapes a player is likely to ask about; the
// median and the worst shape are picked by a first timing pass and then
// timed alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "book_chords.h"
#include "engine/harmony.h"
#include "fretboard/naming.h"

namespace quivanto::bench {
namespace {

const std::vector<int> kGuitar = {40, 45, 50, 55, 59, 64};
const std::vector<int> kUkulele = {67, 60, 64, 69};
constexpr std::size_t kVoicingsEach = 5;

struct Shape {
  std::vector<std::int8_t> frets;
  double seconds = 0;  // best of the first pass
};

// The best voicings of the book's chords, each shape once.
std::vector<Shape> BookShapes(const std::vector<int>& pitches, int lastFret, bool inversions) {
  const ScaleLibrary library;
  NoLookupEffects effects;
  std::set<std::vector<std::int8_t>> seen;
  std::vector<Shape> shapes;
  for (const std::string& text : BookChordTexts()) {
    std::string bar;
    ChordToBar(text, bar, library, effects);
    const std::vector<Voicing> found = FindVoicings({bar, ChordFifth(text), pitches, lastFret, inversions});
    for (std::size_t i = 0; i < kVoicingsEach && i < found.size(); ++i) {
      std::vector<std::int8_t> frets(found[i].Frets().begin(), found[i].Frets().end());
      if (seen.insert(frets).second) shapes.push_back({std::move(frets), 0});
    }
  }
  return shapes;
}

// The guitar's shapes, fastest first, each timed as the best of 30 namings.
const std::vector<Shape>& Ranked() {
  static const std::vector<Shape> shapes = [] {
    std::vector<Shape> all = BookShapes(kGuitar, kStandardLastFret, false);
    for (Shape& s : all) {
      double best = 1e9;
      for (int r = 0; r < 30; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::vector<ChordName> names = NameShape(s.frets, {kGuitar});
        benchmark::DoNotOptimize(names.data());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      }
      s.seconds = best;
    }
    std::sort(all.begin(), all.end(), [](const Shape& a, const Shape& b) { return a.seconds < b.seconds; });
    return all;
  }();
  return shapes;
}

void RunShapes(benchmark::State& state, const std::vector<const Shape*>& shapes, const NamingQuery& query) {
  std::size_t i = 0, named = 0;
  for (auto _ : state) {
    const std::vector<ChordName> names = NameShape(shapes[i]->frets, query);
    named += names.size();
    benchmark::DoNotOptimize(names.data());
    if (++i == shapes.size()) i = 0;
  }
  state.counters["names"] = static_cast<double>(named) / static_cast<double>(state.iterations());
  if (shapes.size() == 1) {
    std::string label;
    for (std::int8_t f : shapes[0]->frets) label += (label.empty() ? "" : " ") + (f < 0 ? std::string("x") : std::to_string(f));
    state.SetLabel(label);
  }
}

void BM_BookShapes(benchmark::State& state) {
  std::vector<const Shape*> all;
  for (const Shape& s : Ranked()) all.push_back(&s);
  RunShapes(state, all, {kGuitar});
}

void BM_MedianShape(benchmark::State& state) { RunShapes(state, {&Ranked()[Ranked().size() / 2]}, {kGuitar}); }

void BM_WorstShape(benchmark::State& state) { RunShapes(state, {&Ranked().back()}, {kGuitar}); }

void BM_UkuleleShapes(benchmark::State& state) {
  static const std::vector<Shape> shapes = BookShapes(kUkulele, 15, true);
  std::vector<const Shape*> all;
  for (const Shape& s : shapes) all.push_back(&s);
  RunShapes(state, all, {kUkulele, 15, true});
}

}  // namespace
}  // namespace quivanto::bench

using namespace quivanto::bench;

BENCHMARK(BM_BookShapes)->Name("NameShape/book_shapes");
BENCHMARK(BM_MedianShape)->Name("NameShape/median_shape");
BENCHMARK(BM_WorstShape)->Name("NameShape/worst_shape");
BENCHMARK(BM_UkuleleShapes)->Name("NameShape/ukulele_book_shapes_inversions");

BENCHMARK_MAIN();

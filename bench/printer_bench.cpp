// quivanto-print's work on one line, on one thread: the --bar line, the
// whole diagram and the best five voicings of each chord text of a mixed input.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chord_texts.h"
#include "cli/print_chord.h"
#include "shipped_library.h"

namespace quivanto::bench {
namespace {

std::vector<std::string> MixedLines() {
  std::vector<std::string> lines;
  std::uint64_t rng = 2026;  // the seed bench_chord_lines writes with
  while (lines.size() < 4096) {
    std::string t = MixedChordText(rng);
    if (t.find_first_not_of(' ') != std::string::npos) lines.push_back(std::move(t));
  }
  return lines;
}

void BM_PrintChord(benchmark::State& state, bool barOnly, std::size_t voicings = 0) {
  PrintJob job;
  job.library = ShippedLibrary();
  job.barOnly = barOnly;
  job.voicings = voicings;
  const std::vector<std::string> lines = MixedLines();
  std::size_t i = 0;
  for (auto _ : state) {
    ChordOutput out = PrintChord(lines[i], job);
    benchmark::DoNotOptimize(out.text.data());
    if (++i == lines.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace
}  // namespace quivanto::bench

using namespace quivanto::bench;

BENCHMARK_CAPTURE(BM_PrintChord, bar, true)->Name("PrintChord/bar_line");
BENCHMARK_CAPTURE(BM_PrintChord, diagram, false)->Name("PrintChord/diagram");
BENCHMARK_CAPTURE(BM_PrintChord, voicings, false, 5)->Name("PrintChord/voicings_5");

BENCHMARK_MAIN();

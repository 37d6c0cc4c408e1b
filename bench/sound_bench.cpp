// What a sound costs to make: one strum of six strings (what F5 renders
// before it hands the samples to the device), a scale run, and the file of
// the README's example.
#include <benchmark/benchmark.h>

#include <vector>

#include "sound/score.h"
#include "sound/wav.h"

namespace quivanto::sound {
namespace {

void BM_Strum(benchmark::State& state) {
  const std::vector<int> barre = {41, 48, 53, 57, 60, 65};  // F, 1 3 3 2 1 1
  for (auto _ : state) {
    Score score;
    AppendStrum(score, barre, kChordSeconds);
    benchmark::DoNotOptimize(RenderScore(score));
  }
}
BENCHMARK(BM_Strum)->Name("Sound/strum_six_strings")->Unit(benchmark::kMillisecond);

void BM_ScaleRun(benchmark::State& state) {
  const std::vector<int> dorian = {50, 52, 53, 55, 57, 59, 60, 62};
  for (auto _ : state) {
    Score score;
    AppendMelody(score, dorian);
    benchmark::DoNotOptimize(RenderScore(score));
  }
}
BENCHMARK(BM_ScaleRun)->Name("Sound/scale_run")->Unit(benchmark::kMillisecond);

// Six strums, twelve seconds, as WAV bytes.
void BM_SixStrumsToWav(benchmark::State& state) {
  const std::vector<std::vector<int>> chords = {{48, 52, 55, 60, 64}, {48, 52, 55, 60, 67}, {48, 55, 60, 64},
                                                {43, 47, 50, 56, 59, 65}, {43, 47, 50, 56, 64, 65},
                                                {43, 47, 50, 56, 59, 59}};
  for (auto _ : state) {
    Score score;
    for (const auto& c : chords) AppendStrum(score, c, kChordSeconds);
    benchmark::DoNotOptimize(WavBytes(RenderScore(score), kSampleRate));
  }
}
BENCHMARK(BM_SixStrumsToWav)->Name("Sound/six_strums_to_wav")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quivanto::sound

BENCHMARK_MAIN();

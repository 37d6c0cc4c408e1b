// What the engine costs per chord text: ChordToBar on each kind of text, scale
// requests on the shipped and on a 10,000-scale library, lead-sheet symbols
// read and moved, and the rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chord_texts.h"
#include "engine/chord_transpose.h"
#include "engine/harmony.h"
#include "engine/notation.h"
#include "fretboard/diagram.h"
#include "fretboard/fret_row.h"
#include "scale_library_gen.h"
#include "shipped_library.h"

namespace quivanto::bench {
namespace {

constexpr std::size_t kTexts = 4096;  // cycled through, so no text stays hot alone

// Built on the first call and then shared, so loading is paid before a timed loop starts, not
// within it.
const ScaleLibrary& Shipped() {
  static const ScaleLibrary lib = ShippedLibrary();
  return lib;
}

// Kept whole, because Large parses its text and ScaleRequests draws requests from the same object.
const GeneratedLibrary& Generated() {
  static const GeneratedLibrary lib = GenerateScaleLibrary(10000, 42);
  return lib;
}

const ScaleLibrary& Large() {
  static const ScaleLibrary lib = ScaleLibrary::FromText(Generated().text);
  return lib;
}

// One ChordToBar per iteration, over the texts in turn.
void RunChordToBar(benchmark::State& state, const std::vector<std::string>& texts,
                   const ScaleLibrary& library) {
  // The bar string lives outside the loop and is handed to each call again. The texts must not be
  // empty, since texts[0] is read before the index is ever checked.
  NoLookupEffects effects;
  std::string bar;
  std::size_t i = 0;
  for (auto _ : state) {
    ChordToBar(texts[i], bar, library, effects);
    benchmark::DoNotOptimize(bar.data());
    // Wrapping by comparison keeps a division out of the timed loop.
    if (++i == texts.size()) i = 0;
  }
  // One iteration is one text, so the reported items per second are texts per second.
  state.SetItemsProcessed(state.iterations());
}

void BM_ChordToBar(benchmark::State& state, ChordKind kind) {
  // The texts are generated before the loop runs and so are not timed. The library may call this
  // function several times to settle its iteration count, and the fixed seed gives it the same
  // texts each time.
  RunChordToBar(state, ChordTexts(kind, kTexts, 7), Shipped());
}

void BM_ChordToBarMixed(benchmark::State& state) {
  std::vector<std::string> texts;
  std::uint64_t rng = 11;
  for (std::size_t i = 0; i < kTexts; ++i) texts.push_back(MixedChordText(rng));
  RunChordToBar(state, texts, Shipped());
}

void BM_ChordToBarShippedScale(benchmark::State& state) {
  // Without the shipped file there are no keys to ask for, so this benchmark reports an error and
  // the others still run.
  if (Shipped().Lines().empty()) {
    state.SkipWithError(("no scale library at " + ShippedLibraryPath()).c_str());
    return;
  }
  // Every key the shipped file offers, with roots, slashes and the bare sc.
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < Shipped().Lines().size(); ++i) {
    if (!Shipped().IsTitleLine(i)) continue;
    const std::string& line = Shipped().Lines()[i];
    const std::size_t at = line.find("sc");
    // On a title line without sc, at is npos and end wraps round to 1; the scan then means
    // nothing, and the test before push_back drops it.
    std::size_t end = at + 2;
    while (end < line.size() && IsNameChar(line[end])) ++end;
    if (at != std::string::npos) keys.push_back(line.substr(at, end - at));
  }
  std::vector<std::string> texts;
  const char* roots[] = {"C", "D", "Eb", "F#", "A", "Bb"};
  for (std::size_t i = 0; i < kTexts && !keys.empty(); ++i) {
    std::string t = roots[i % 6] + keys[i % keys.size()];
    if (i % 7 == 0) t += "/G";
    // This comes last and replaces the whole text, so it wins where both rules apply: i = 0 gives
    // Csc, not a key over G, while i = 7 keeps its /G.
    if (i % 50 == 0) t = std::string(roots[i % 6]) + "sc";
    texts.push_back(std::move(t));
  }
  RunChordToBar(state, texts, Shipped());
}

void BM_ChordToBarLargeLibrary(benchmark::State& state, bool halfway) {
  // The requests are drawn from the library that is searched; halfway is passed on to
  // ScaleRequests and is the only difference between the two registered variants.
  RunChordToBar(state, ScaleRequests(Generated(), kTexts, halfway, 5), Large());
}

void BM_ChordToBarLargeLibraryMissing(benchmark::State& state) {
  // Just four texts take turns here, so unlike the lists of kTexts they stay hot in the caches.
  std::vector<std::string> texts = {"DscNoSuchScale", "EscDorianBebopX", "AscZ", "Bbscq/E"};
  RunChordToBar(state, texts, Large());
}

void BM_LoadLargeLibrary(benchmark::State& state) {
  const std::string& text = Generated().text;
  for (auto _ : state) {
    // The library is built and destroyed within the iteration, so the time covers freeing it as
    // well as parsing. The text was generated before the loop.
    ScaleLibrary lib = ScaleLibrary::FromText(text);
    benchmark::DoNotOptimize(lib.Lines().data());
  }
}

// Lead-sheet symbols as songs hold them: roots, qualities, slash basses.
std::vector<std::string> LeadSheetSymbols() {
  static const char* const kRoots[] = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  static const char* const kQualities[] = {"", "m", "7", "m7", "maj7", "9", "m9", "13", "sus4", "7sus4", "add9",
                                           "6/9", "m7b5", "dim7", "7(b9,#11)", "7alt", "5", "m(maj7)"};
  // The repeated empty entries weight the draw: half of the symbols, on average, have no slash
  // bass.
  static const char* const kBasses[] = {"", "", "", "/E", "/G", "/Bb"};
  std::vector<std::string> texts;
  std::uint64_t rng = 5;
  const auto pick = [&rng](std::size_t n) {
    // A linear congruential step. The low bits of such a generator repeat after short periods, so
    // the result is taken from the top 31 bits.
    rng = rng * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::size_t>(rng >> 33) % n;
  };
  for (std::size_t i = 0; i < kTexts; ++i) {
    texts.push_back(std::string(kRoots[pick(12)]) + kQualities[pick(std::size(kQualities))] +
                    kBasses[pick(std::size(kBasses))]);
  }
  return texts;
}

void BM_ReadChordLeadSheet(benchmark::State& state) {
  const std::vector<std::string> texts = LeadSheetSymbols();
  NoLookupEffects effects;
  std::size_t i = 0;
  for (auto _ : state) {
    // The reading is a new object in each iteration, so creating and destroying it is part of the
    // measured cost.
    ChordReading r = ReadChord(texts[i], Notation::kLeadSheet, Shipped(), effects);
    benchmark::DoNotOptimize(r.bar.data());
    if (++i == texts.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_TransposeChordLeadSheet(benchmark::State& state) {
  // The same symbols as in BM_ReadChordLeadSheet, so the two results can be set side by side.
  const std::vector<std::string> texts = LeadSheetSymbols();
  std::size_t i = 0;
  for (auto _ : state) {
    auto moved = TransposeChord(texts[i], 5, Notation::kLeadSheet, Spelling::kFlats);
    benchmark::DoNotOptimize(moved);
    if (++i == texts.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FretRow(benchmark::State& state) {
  // Twelve cells, one per semitone above the root, each two characters and a bar; blank cells are
  // notes outside the chord.
  const std::string bar = "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |";
  const char* notes[] = {"E", "B", "G", "D", "A", "E"};
  std::string row;
  std::size_t i = 0;
  for (auto _ : state) {
    FretRow(bar, notes[i], kFrets, row);
    benchmark::DoNotOptimize(row.data());
    if (++i == 6) i = 0;
  }
}

void BM_DiagramRows(benchmark::State& state) {
  const std::string bar = "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |";
  const Tuning tuning = StandardTuning();
  for (auto _ : state) {
    Rows rows = DiagramRows(bar, tuning);
    benchmark::DoNotOptimize(rows[5].data());
  }
}

// The window's own examples, one by one.
void RegisterExamples() {
  // Static because the registered lambdas keep a reference to each text and run only after this
  // function has returned.
  static const std::vector<std::string> examples = {
      "Dm7", "Ab(9,#11)", "Abm/G7", "DmM7(b5,#9,b13)omit1/C", "DscDorian", "EscDorian/Bb", "Dsc"};
  for (const std::string& text : examples) {
    benchmark::RegisterBenchmark(("ChordToBar/example:" + text).c_str(), [&text](benchmark::State& s) {
      RunChordToBar(s, {text}, Shipped());
    });
  }
}

}  // namespace
}  // namespace quivanto::bench

using namespace quivanto::bench;

BENCHMARK_CAPTURE(BM_ChordToBar, plain, ChordKind::kPlain)->Name("ChordToBar/plain");
BENCHMARK_CAPTURE(BM_ChordToBar, slash, ChordKind::kSlash)->Name("ChordToBar/slash");
BENCHMARK_CAPTURE(BM_ChordToBar, upper, ChordKind::kUpperStructure)->Name("ChordToBar/upper_structure");
BENCHMARK(BM_ChordToBarMixed)->Name("ChordToBar/mixed");
BENCHMARK(BM_ChordToBarShippedScale)->Name("ChordToBar/scale_request_shipped");
BENCHMARK_CAPTURE(BM_ChordToBarLargeLibrary, full, false)->Name("ChordToBar/scale_request_10k_full_key");
BENCHMARK_CAPTURE(BM_ChordToBarLargeLibrary, halfway, true)->Name("ChordToBar/scale_request_10k_halfway");
BENCHMARK(BM_ChordToBarLargeLibraryMissing)->Name("ChordToBar/scale_request_10k_missing");
BENCHMARK(BM_LoadLargeLibrary)->Name("ScaleLibrary/load_10k")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadChordLeadSheet)->Name("ReadChord/lead_sheet_mixed");
BENCHMARK(BM_TransposeChordLeadSheet)->Name("TransposeChord/lead_sheet_mixed");
BENCHMARK(BM_FretRow)->Name("FretRow/23_frets");
BENCHMARK(BM_DiagramRows)->Name("DiagramRows/six_strings");

int main(int argc, char** argv) {
  // The examples must be registered before the run starts. Initialize then takes the flags it
  // knows out of argv, and whatever is left ends the program with 1.
  RegisterExamples();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Reading one song and setting it as a text sheet or ChordPro, in process:
// the parts of the printer's one-song figure (bench/run times the whole
// process on the same song).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/display_width.h"
#include "datafile/data_file.h"
#include "engine/notation.h"
#include "song/chordpro_writer.h"
#include "song/song.h"
#include "song/song_sheet.h"
#include "song/song_transpose.h"

namespace {

using namespace quivanto;

// The sample song, CP932 as the loader gives it.
const std::string& SampleSong() {
  static const std::string text = [] {
    std::ifstream in(QUIVANTO_SOURCE_DIR "/bench/song_sample.cho", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return DecodeDataText(bytes.str());
  }();
  return text;
}

SongReadOptions LeadSheet() {
  SongReadOptions o;
  o.chordError = [](std::string_view chord) {
    struct : ScaleLookupEffects {
      void WriteStatus(std::string_view) override {}
      void SwitchHintTimerOff() override {}
    } none;
    static const ScaleLibrary library;
    return ReadChord(chord, Notation::kLeadSheet, library, none).error;
  };
  o.textWidth = Cp932Width;
  return o;
}

void BM_ReadSong(benchmark::State& state) {
  const SongReadOptions o = LeadSheet();
  for (auto _ : state) benchmark::DoNotOptimize(ReadSongs(SampleSong(), "song.cho", o));
}
BENCHMARK(BM_ReadSong)->Name("Song/read");

void BM_SongSheet(benchmark::State& state) {
  const SongFile f = ReadSongs(SampleSong(), "song.cho", LeadSheet());
  for (auto _ : state) benchmark::DoNotOptimize(Cp932ToUtf8(SongSheet(f.songs[0], Cp932Width)));
}
BENCHMARK(BM_SongSheet)->Name("Song/sheet");

void BM_TransposedChordPro(benchmark::State& state) {
  const SongFile f = ReadSongs(SampleSong(), "song.cho", LeadSheet());
  for (auto _ : state) {
    Song song = f.songs[0];
    TransposeSong(song, 3, Notation::kLeadSheet);
    benchmark::DoNotOptimize(Cp932ToUtf8(WriteChordPro(song)));
  }
}
BENCHMARK(BM_TransposedChordPro)->Name("Song/transposed_chordpro");

}  // namespace

BENCHMARK_MAIN();

// quivanto-print --song: a file of songs printed as text sheets or ChordPro.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "datafile/file_source.h"
#include "engine/key_finder.h"
#include "engine/notation.h"
#include "engine/scale_library.h"
#include "fretboard/capo_choice.h"
#include "fretboard/instrument.h"
#include "song/song.h"
#include "song/song_transpose.h"

namespace quivanto {

struct SongPrintJob {
  std::string path;              // "-" for standard input
  bool chordPro = false;         // --chordpro
  std::int64_t transpose = 0;    // --transpose N
  std::optional<int> capo;       // --capo N
  Notation notation = Notation::kLeadSheet;  // how the chords are read and moved
  const ScaleLibrary* library = nullptr;  // for chords that ask for a scale
  bool capoBest = false;                  // --capo best
  int capoMax = kDefaultCapoMax;          // --capo-max M
  Instrument instrument = StandardGuitar();  // the strings --capo best plays on
  std::optional<std::string> transposeTo;    // --transpose-to KEY
  ChordShow show = ChordShow::kShape;        // --show
  bool keyOnly = false;                      // --key: print each song's key, not the song
  bool notationNamed = false;    // --notation given: chords over words by its note names too
};

// The job's file read, its messages written to `err` as "FILE:LINE: text"
// and its songs moved: a song without {key} takes the key its chords say,
// --transpose-to, --capo (best: the scores to `err`, one line a song) and
// --show apply; the status PrintSongs gives, 2 when the file cannot
// be read (`file` is then empty).
//   ReadJobSongs({"s.cho"}, files, in, err, file) == 0, file.songs.size() == 1
int ReadJobSongs(const SongPrintJob& job, const DataFileSource& files, std::istream& in, std::ostream& err,
                 SongFile& file);

// The job's moves on every song of the file, as ReadJobSongs applies them
// to what it reads: the key found where none is stated, --transpose or
// --transpose-to, --capo or --capo best, --show; what they have to say goes
// to `err` as "FILE:LINE: text".
//   "{key: F}\n[F]a" with --transpose 2 gives "[G]a" and {key: G}
void MoveJobSongs(const SongPrintJob& job, const ScaleLibrary& library, SongFile& file, std::ostream& err);

// Reads the file (UTF-8 or CP932) and writes every song to `out` as UTF-8;
// each message goes to `err` as "FILE:LINE: text".  The status: 2 for a
// file that cannot be read, 1 when a chord could not be read, else 0.
//   PrintSongs({"s.cho"}, files, in, out, err) == 0, out holds the sheet
int PrintSongs(const SongPrintJob& job, const DataFileSource& files, std::istream& in, std::ostream& out,
               std::ostream& err);

// "G, found from the chords, 87 % sure": what --key prints of a song (or of
// chord texts, `stated` empty): the key it states, else the one found.
//   KeyReport("", {7, false, 0.87, true}) == "G, found from the chords, 87 % sure"
std::string KeyReport(const std::string& stated, const FoundKey& found);

// "capo 0: 41.0  1: 45.6  ...  best 2": the line --capo best writes.
std::string CapoScoresLine(const CapoChoice& choice);

// One chord of a song as it is played: the text, moved as the sheet moves
// it and by the song's own capo to the pitch it sounds at, and its length.
struct PlayedChord {
  std::string text;  // CP932
  double seconds = 0;
  std::vector<std::int8_t> frets;  // the song's own shape (neck frets, low string first), or empty
};

// Reads the file as PrintSongs does, with the same messages and status, and
// gives every song's chords in the order they are played (PlayedChordTexts),
// one bar each (sound::BarSeconds of its {tempo}).  A chord the song
// defines brings its shape, moved as the song moves.
//   "{tempo: 120}\n[C]a [G]b" gives {"C", 2 s}, {"G", 2 s}
int SongChordsPlayed(const SongPrintJob& job, const DataFileSource& files, std::istream& in, std::ostream& err,
                     std::vector<PlayedChord>& played);

}  // namespace quivanto

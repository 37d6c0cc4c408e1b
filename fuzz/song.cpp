// The printer's song reading on any bytes, as a file gives them (decoded
// line by line, chords read in lead-sheet notation): every line of the
// input is in the songs it gives or in a message; the ChordPro written of
// them reads back to the same songs; the sheet, the moves and the capo
// never fail.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <sstream>

#include "cli/print_song.h"
#include "datafile/file_source.h"
#include "engine/text.h"
#include "song/chordpro_writer.h"
#include "song/song.h"
#include "song/song_sheet.h"
#include "song/song_transpose.h"

namespace {

using namespace quivanto;

void Require(bool ok) {
  if (!ok) std::abort();
}

// The songs of a file's bytes as the printer reads them; bytes that are no
// text are refused (status 2).
SongFile ReadAsPrinter(std::string_view bytes, bool text = true) {
  static const ScaleLibrary kNoScales;
  static const MemoryFileSource kNoFiles;
  SongPrintJob job;
  job.path = "-";
  job.library = &kNoScales;
  std::istringstream in{std::string(bytes)};
  std::ostringstream err;
  SongFile file;
  Require((ReadJobSongs(job, kNoFiles, in, err, file) == 2) == !text);
  return file;
}

bool SameChord(const SongChord& a, const SongChord& b) {
  return a.at == b.at && a.text == b.text && a.annotation == b.annotation && a.unread == b.unread &&
         a.lineAt == b.lineAt && a.column == b.column;
}

// Every field but the source lines, which a chords-over-words sheet joins.
bool SameLine(const SongLine& a, const SongLine& b) {
  if (a.kind != b.kind || a.text != b.text || a.name != b.name || a.section != b.section || a.label != b.label ||
      a.style != b.style || a.number != b.number || a.definition != b.definition || a.repeatFrom != b.repeatFrom ||
      a.repeatTo != b.repeatTo || a.chordsAbove != b.chordsAbove || a.chordLine != b.chordLine ||
      a.chords.size() != b.chords.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.chords.size(); ++i) {
    if (!SameChord(a.chords[i], b.chords[i])) return false;
  }
  return true;
}

bool SameSong(const Song& a, const Song& b) {
  if (a.lines.size() != b.lines.size() || a.definitions.size() != b.definitions.size()) return false;
  for (std::size_t i = 0; i < a.lines.size(); ++i) {
    if (!SameLine(a.lines[i], b.lines[i])) return false;
  }
  for (std::size_t i = 0; i < a.definitions.size(); ++i) {
    const ChordDefinition &x = a.definitions[i], &y = b.definitions[i];
    if (x.name != y.name || x.baseFret != y.baseFret || x.frets != y.frets || x.fingers != y.fingers || x.shown != y.shown) {
      return false;
    }
  }
  // A key the song does not state is found from its chords, an estimate the
  // file does not hold.
  const bool stated = std::any_of(a.lines.begin(), a.lines.end(),
                                  [](const SongLine& l) { return l.kind == SongLineKind::kMeta && l.name == "key"; });
  return a.meta.title == b.meta.title && (!stated || a.meta.key == b.meta.key) && a.meta.capoFret == b.meta.capoFret;
}

// The value holds together: chords in order within their text, repeats and
// definitions pointing where they may.
void CheckSong(const Song& song) {
  for (std::size_t i = 0; i < song.lines.size(); ++i) {
    const SongLine& l = song.lines[i];
    std::size_t last = 0;
    for (const SongChord& c : l.chords) {
      Require(c.at >= last && c.at <= l.text.size() && !c.text.empty());
      last = c.at;
    }
    if (l.kind == SongLineKind::kChorusRepeat) {
      Require(l.repeatFrom <= l.repeatTo && l.repeatTo <= i);
      if (l.repeatTo > l.repeatFrom) Require(song.lines[l.repeatFrom].kind == SongLineKind::kSectionStart);
    }
    if (l.kind == SongLineKind::kDefinition) Require(l.definition < song.definitions.size());
  }
}

// A {new_song} line leaves no line behind: it only starts the next song.
bool IsNewSongLine(std::string_view line) {
  std::string lowered = AsciiLower(RemoveBlanks(line));
  lowered.erase(std::remove(lowered.begin(), lowered.end(), '\t'), lowered.end());
  return lowered.rfind("{ns", 0) == 0 || lowered.rfind("{new_song", 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const DataFile text = TextFileFromBytes(bytes, "f");
  const std::vector<std::string>& lines = text.lines;
  SongFile file = ReadAsPrinter(bytes, text.ok);
  if (!text.ok) return 0;
  Require(!file.songs.empty());

  // Every line in a song, in a message, or a song's start.
  std::vector<bool> seen(lines.size() + 1, false);
  for (const SongMessage& m : file.messages) {
    Require(m.line >= 1 && m.line <= lines.size());
    seen[m.line] = true;
  }
  for (const Song& song : file.songs) {
    CheckSong(song);
    if (song.line <= lines.size()) seen[song.line] = true;
    for (const SongLine& l : song.lines) {
      for (std::size_t k = 0; k < l.sourceLines; ++k) {
        Require(l.line + k >= 1 && l.line + k <= lines.size());
        seen[l.line + k] = true;
      }
    }
  }
  for (std::size_t n = 1; n <= lines.size(); ++n) Require(seen[n] || IsNewSongLine(lines[n - 1]));

  // Written and read again: the same songs, read as ChordPro.
  const SongFile again = ReadAsPrinter(WriteChordPro(file));
  Require(again.songs.size() == file.songs.size());
  for (std::size_t i = 0; i < file.songs.size(); ++i) {
    Require(SameSong(file.songs[i], again.songs[i]));
    Require(!again.songs[i].chordsOverWords);
  }

  for (Song& song : file.songs) {
    (void)SongSheet(song);
    (void)ChordsInOrder(song);
    TransposeSong(song, static_cast<int>(size % 23) - 11, Notation::kLeadSheet);
    SetCapo(song, static_cast<int>(size % 13), Notation::kLeadSheet);
    CheckSong(song);
    (void)SongSheet(song);
    (void)WriteChordPro(song);
  }
  return 0;
}

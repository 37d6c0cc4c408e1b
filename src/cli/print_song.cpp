#include "cli/print_song.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

#include "cli/display_width.h"
#include "cli/print_chord.h"
#include "datafile/data_file.h"
#include "engine/harmony.h"
#include "engine/interval_bar.h"
#include "fretboard/diagram.h"
#include "song/chordpro_writer.h"
#include "song/song.h"
#include "song/song_sheet.h"
#include "song/song_transpose.h"

namespace quivanto {

namespace {

constexpr std::string_view kProgram = "quivanto-print: ";
constexpr std::string_view kTitlePrefix = "Quivanto - ";

DataFile ReadInput(const SongPrintJob& job, const DataFileSource& files, std::istream& in) {
  if (job.path != "-") return files.Read(job.path);
  std::string bytes;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes.append(block, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxDataFileBytes) return CannotRead("-", true, std::strerror(EFBIG));
  }
  return DataFileFromBytes(bytes, "-");
}

// Why the program's notation cannot read a chord, "" when it can.
std::string ChordError(std::string_view chord, const ScaleLibrary& library) {
  struct Status final : ScaleLookupEffects {
    void WriteStatus(std::string_view text) override { message.assign(text); }
    void SwitchHintTimerOff() override {}
    std::string message;
  } status;
  if (!PassesFirstLetter(chord)) status.message.assign(kFirstLetterError);
  std::string bar;
  if (status.message.empty()) ChordToBar(chord, bar, library, status);
  if (!IsErrorMessage(status.message)) return "";
  std::string_view reason = status.message;
  if (reason.substr(0, kTitlePrefix.size()) == kTitlePrefix) reason.remove_prefix(kTitlePrefix.size());
  return std::string(reason);
}

// The chord with its root and slash bass moved, named with flats in a flat
// key and with sharps otherwise.
std::string MoveChord(std::string_view chord, int steps, std::string_view key) {
  static constexpr std::string_view kSharps[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  static constexpr std::string_view kFlats[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
  const auto name = [&](std::string_view note, bool flats) {
    const int pc = ((NoteIndex(note) + steps) % 12 + 12) % 12;
    return std::string(flats ? kFlats[pc] : kSharps[pc]);
  };
  const std::size_t n = NoteNameLength(chord);
  if (n == 0 || !IsNoteLetter(chord[0])) return std::string(chord);
  bool flats;
  if (key.empty()) {
    const std::string root = name(chord.substr(0, n), false);
    flats = root == "F" || root.size() == 2;
    const std::string minor = KeyOfChord(chord);
    if (minor.size() > 1 && minor.back() == 'm') flats = root == "D" || root == "G" || root == "C" || root == "F" || root.size() == 2;
  } else {
    const std::string k(key);
    flats = k.find('b') != std::string::npos || k == "F" || k == "Dm" || k == "Gm" || k == "Cm" || k == "Fm";
  }
  std::string out = name(chord.substr(0, n), flats);
  std::string_view rest = chord.substr(n);
  const std::size_t slash = rest.rfind('/');
  if (slash != std::string_view::npos && slash + 1 < rest.size() && IsNoteLetter(rest[slash + 1])) {
    const std::string_view bass = rest.substr(slash + 1);
    const std::size_t b = NoteNameLength(bass);
    out.append(rest.substr(0, slash + 1));
    out += name(bass.substr(0, b), flats);
    out.append(bass.substr(b));
  } else {
    out.append(rest);
  }
  return out;
}

}  // namespace

int PrintSongs(const SongPrintJob& job, const DataFileSource& files, std::istream& in, std::ostream& out,
               std::ostream& err) {
  DataFile f = ReadInput(job, files, in);
  if (!f.ok) {
    err << kProgram << f.error << '\n';
    return 2;
  }
  static const ScaleLibrary kNoScales;
  const ScaleLibrary& library = job.library ? *job.library : kNoScales;
  SongReadOptions options;
  options.chordError = [&library](std::string_view chord) { return ChordError(chord, library); };
  options.textWidth = Cp932Width;
  SongFile file = ReadSongLines(f.lines, "", options);

  int status = 0;
  for (const SongMessage& m : file.messages) err << job.path << ':' << m.line << ": " << Cp932ToUtf8(m.text) << '\n';
  for (const Song& song : file.songs) {
    for (const SongLine& l : song.lines) {
      for (const SongChord& c : l.chords) {
        if (c.unread) status = 1;
      }
    }
  }
  const int steps = static_cast<int>(job.transpose % 12);
  for (Song& song : file.songs) {
    TransposeSong(song, steps, MoveChord);
    if (job.capo) SetCapo(song, *job.capo, MoveChord);
  }
  std::string text;
  if (job.chordPro) {
    text = WriteChordPro(file);
  } else {
    for (std::size_t i = 0; i < file.songs.size(); ++i) {
      if (i > 0) text += "\n\n";
      text += SongSheet(file.songs[i], Cp932Width);
    }
  }
  out << Cp932ToUtf8(text);
  return status;
}

}  // namespace quivanto

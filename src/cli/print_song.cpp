#include "cli/print_song.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

#include "song/text_width.h"
#include "cli/print_chord.h"
#include "datafile/data_file.h"
#include "engine/chord_transpose.h"
#include "engine/key_finder.h"
#include "engine/notation.h"
#include "fretboard/diagram.h"
#include "song/chordpro_writer.h"
#include "song/song.h"
#include "song/song_sheet.h"
#include "song/song_capo.h"
#include "song/song_transpose.h"
#include "sound/score.h"

namespace quivanto {

namespace {

constexpr std::string_view kProgram = "quivanto-print: ";
constexpr std::string_view kTitlePrefix = "Quivanto - ";

DataFile ReadInput(const SongPrintJob& job, const DataFileSource& files, std::istream& in) {
  if (job.path != "-") return files.ReadText(job.path);
  std::string bytes;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes.append(block, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxDataFileBytes) return CannotRead("-", true, std::strerror(EFBIG));
  }
  return TextFileFromBytes(bytes, "-");
}

// Why the notation cannot read a chord (UTF-8), "" when it can: in Quivanto
// notation, the error message the window would show.
std::string ChordError(std::string_view utf8, Notation notation, const ScaleLibrary& library) {
  const std::optional<std::string> text = EngineText(utf8);
  if (!text) return "'" + std::string(utf8) + "': not a chord symbol";
  const std::string& chord = *text;
  struct Status final : ScaleLookupEffects {
    void WriteStatus(std::string_view text) override { message.assign(text); }
    void SwitchHintTimerOff() override {}
    std::string message;
  } status;
  if (notation == Notation::kQuivanto && !PassesFirstLetter(chord)) {
    status.message.assign(kFirstLetterError);
  } else {
    const ChordReading reading = ReadChord(chord, notation, library, status);
    if (!reading.ok()) return Cp932ToUtf8(reading.error);
  }
  if (!IsErrorMessage(status.message)) return "";
  std::string_view reason = status.message;
  if (reason.substr(0, kTitlePrefix.size()) == kTitlePrefix) reason.remove_prefix(kTitlePrefix.size());
  return "'" + std::string(utf8) + "': " + Cp932ToUtf8(reason);
}

}  // namespace

int ReadJobSongs(const SongPrintJob& job, const DataFileSource& files, std::istream& in, std::ostream& err,
                 SongFile& file) {
  DataFile f = ReadInput(job, files, in);
  if (!f.ok) {
    err << kProgram << f.error << '\n';
    return 2;
  }
  static const ScaleLibrary kNoScales;
  const ScaleLibrary& library = job.library ? *job.library : kNoScales;
  SongReadOptions options;
  options.chordError = [&](std::string_view chord) { return ChordError(chord, job.notation, library); };
  options.textWidth = Utf8Width;
  options.notationNames = job.notationNamed;
  file = ReadSongLines(f.lines, "", options);
  file.crlf = f.crlf;
  for (const std::size_t line : f.readAsCp932) file.messages.push_back({line, "not UTF-8, read as CP932"});
  std::stable_sort(file.messages.begin(), file.messages.end(),
                   [](const SongMessage& a, const SongMessage& b) { return a.line < b.line; });

  int status = 0;
  for (const SongMessage& m : file.messages) err << job.path << ':' << m.line << ": " << m.text << '\n';
  if (HasNoSong(file)) {
    err << job.path << ": no song in the file\n";
    status = 1;
  }
  for (const Song& song : file.songs) {
    for (const SongLine& l : song.lines) {
      for (const SongChord& c : l.chords) {
        if (c.unread) status = 1;
      }
    }
    for (const ChordDefinition& d : song.definitions) {
      if (d.unread) status = 1;
    }
  }
  MoveJobSongs(job, library, file, err);
  return status;
}

void MoveJobSongs(const SongPrintJob& job, const ScaleLibrary& library, SongFile& file, std::ostream& err) {
  const int steps = static_cast<int>(job.transpose % 12);
  std::vector<SongMessage> moves;
  for (Song& song : file.songs) {
    if (song.meta.key.empty() && !job.keyOnly) {
      const FoundKey found = FindSongKey(song, job.notation, library);
      if (found.found) song.meta.key = KeyName(found);
    }
    TransposeSong(song, steps, job.notation, &moves);
    if (job.transposeTo) {
      const std::optional<Tonic> from = SongKeyTonic(song.meta.key, job.notation);
      const std::optional<Tonic> to = KeyTonic(EngineText(*job.transposeTo).value_or(""));
      if (!TransposeSongTo(song, *job.transposeTo, job.notation)) {
        // An empty key here is one the chords could not give either.
        err << job.path << ':' << song.line << ": no key to move from: "
            << (song.meta.key.empty() ? "the song has no chord" : "'" + song.meta.key + "' is not a key") << '\n';
      } else if (from && to && from->minor != to->minor) {
        err << job.path << ':' << song.line << ": the song is in a " << (from->minor ? "minor" : "major")
            << " key: moved to " << song.meta.key << '\n';
      }
    }
    if (job.capoBest) {
      // A song without a chord has no capo to choose: it stays as it is.
      if (ChordUsesOf(song).chords.empty()) continue;
      const CapoChoice choice = ChooseSongCapo(song, job.instrument, job.capoMax, job.notation, library);
      err << job.path << ':' << song.line << ": " << CapoScoresLine(choice) << '\n';
      SetCapo(song, choice.best, job.notation, &moves);
    } else if (job.capo) {
      SetCapo(song, *job.capo, job.notation, &moves);
    }
    if (job.show != ChordShow::kShape) ShowSounding(song, job.show, job.notation);
  }
  // What the moves could not do, in line order.
  std::stable_sort(moves.begin(), moves.end(), [](const SongMessage& a, const SongMessage& b) { return a.line < b.line; });
  for (const SongMessage& m : moves) err << job.path << ':' << m.line << ": " << m.text << '\n';
}

std::string KeyReport(const std::string& stated, const FoundKey& found) {
  const std::string sure = std::to_string(static_cast<int>(found.confidence * 100 + 0.5)) + " % sure";
  if (!stated.empty()) {
    if (!found.found) return stated + ", as the song states";
    return stated + ", as the song states; its chords say " + KeyName(found) + ", " + sure;
  }
  if (!found.found) return "no key: no chord to find it from";
  return KeyName(found) + ", found from the chords, " + sure;
}

// The fewest decimals, two at least, that print the best fret's score below
// every lower fret's: the choice is then plain on the line.
int ScoreDecimals(const CapoChoice& choice) {
  const auto printed = [](double score, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, score);
    return std::string(text);
  };
  const std::size_t best = static_cast<std::size_t>(std::max(choice.best, 0));
  int decimals = 2;
  for (std::size_t fret = 0; fret < best && fret < choice.scores.size(); ++fret) {
    while (decimals < 6 && printed(choice.scores[fret], decimals) == printed(choice.scores[best], decimals)) ++decimals;
  }
  return decimals;
}

std::string CapoScoresLine(const CapoChoice& choice) {
  std::string line = "capo";
  char score[40];
  const int decimals = ScoreDecimals(choice);
  for (std::size_t fret = 0; fret < choice.scores.size(); ++fret) {
    std::snprintf(score, sizeof score, "%s %zu: %.*f", fret == 0 ? "" : " ", fret, decimals, choice.scores[fret]);
    line += score;
  }
  return line + "  best " + std::to_string(choice.best);
}

int SongChordsPlayed(const SongPrintJob& job, const DataFileSource& files, std::istream& in, std::ostream& err,
                     std::vector<PlayedChord>& played) {
  SongFile file;
  const int status = ReadJobSongs(job, files, in, err, file);
  for (Song& song : file.songs) {
    // The shapes are written for the song's capo: they sound that much higher.
    if (song.meta.capoFret > 0) TransposeSong(song, song.meta.capoFret % 12, job.notation);
    const double seconds = sound::BarSeconds(song.meta.tempoBpm);
    for (const std::string& text : PlayedChordTexts(song)) {
      // A chord the song shapes itself is strummed as shaped.
      const ChordDefinition* own = FindDefinition(song, text);
      std::vector<std::int8_t> frets;
      if (own != nullptr && own->fits) frets = NeckFrets(*own);
      if (std::optional<std::string> engine = EngineText(text)) {
        played.push_back({std::move(*engine), seconds, std::move(frets)});
      } else if (!frets.empty()) {
        played.push_back({"", seconds, std::move(frets)});
      }
    }
  }
  return status;
}

int PrintSongs(const SongPrintJob& job, const DataFileSource& files, std::istream& in, std::ostream& out,
               std::ostream& err) {
  SongFile file;
  if (job.keyOnly) {
    // The key as the song states it, before any move.
    SongPrintJob read = job;
    read.transpose = 0;
    read.transposeTo.reset();
    read.capo.reset();
    read.capoBest = false;
    read.show = ChordShow::kShape;
    const int status = ReadJobSongs(read, files, in, err, file);
    if (status == 2) return status;
    static const ScaleLibrary kNoScales;
    const ScaleLibrary& library = job.library ? *job.library : kNoScales;
    for (const Song& song : file.songs) {
      const std::string name = song.meta.title.empty() ? job.path + ':' + std::to_string(song.line) : song.meta.title;
      out << name << ": " << KeyReport(song.meta.key, FindSongKey(song, job.notation, library)) << '\n';
    }
    return status;
  }
  const int status = ReadJobSongs(job, files, in, err, file);
  if (status == 2 || HasNoSong(file)) return status;
  std::string text;
  if (job.chordPro) {
    text = WriteChordPro(file);
  } else {
    for (std::size_t i = 0; i < file.songs.size(); ++i) {
      if (i > 0) text += "\n\n";
      text += SongSheet(file.songs[i], Utf8Width);
    }
  }
  out << text;
  return status;
}

}  // namespace quivanto

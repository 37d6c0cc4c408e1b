#include "cli/printer.h"

#include <algorithm>
#include <istream>
#include <memory>
#include <optional>
#include <type_traits>
#include <ostream>

#include "cli/draw_song.h"
#include "cli/options.h"
#include "cli/ordered_print.h"
#include "cli/picture_plugin.h"
#include "cli/print_chord.h"
#include "cli/print_names.h"
#include "cli/print_song.h"
#include "song/song_capo.h"
#include "fretboard/instrument.h"
#include "fretboard/open_strings.h"
#include "sound/score.h"
#include "sound/wav.h"

namespace quivanto {

namespace {

constexpr std::string_view kProgram = "quivanto-print: ";
constexpr std::size_t kFlushAt = 1 << 16;

// Output gathered in large blocks; on a terminal every entry goes out at once,
// before its message.
class Output {
 public:
  Output(std::ostream& out, std::ostream& err, bool terminal) : out_(out), err_(err), terminal_(terminal) {}
  ~Output() { Flush(); }

  void Entry(const ChordOutput& c) {
    out_buf_ += c.text;
    if (terminal_) FlushOut();
    if (!c.message.empty()) {
      err_buf_ += c.message;
      err_buf_ += '\n';
      if (terminal_) FlushErr();
    }
    if (out_buf_.size() + err_buf_.size() >= kFlushAt) Flush();
  }
  void Flush() {
    FlushOut();
    FlushErr();
  }

 private:
  static void Write(std::ostream& s, std::string& buf) {
    if (buf.empty()) return;
    s.write(buf.data(), static_cast<std::streamsize>(buf.size()));
    s.flush();
    buf.clear();
  }
  void FlushOut() { Write(out_, out_buf_); }
  void FlushErr() { Write(err_, err_buf_); }

  std::ostream& out_;
  std::ostream& err_;
  bool terminal_;
  std::string out_buf_, err_buf_;
};

// Where the data files come from: the environment's source or the disk.
const DataFileSource& FilesOf(const PrinterEnvironment& env) {
  static const DiskFileSource disk;
  return env.files ? *env.files : disk;
}

// The lines of a data file: the one an option names, else the one the lookup
// finds.  A file that cannot be read is reported and gives false; a lookup
// that finds nothing is reported as `fallback` and leaves `lines` unset.
bool LoadLines(const std::optional<std::string>& named, std::string_view name, std::string_view fallback,
               const PrinterEnvironment& env, std::ostream& err,
               std::optional<std::vector<std::string>>& lines) {
  const DataFileSource& files = FilesOf(env);
  DataFile f = named ? files.Read(*named) : files.Find(name, env.data);
  if (f.ok) {
    lines = std::move(f.lines);
    return true;
  }
  if (named || f.found) {
    err << kProgram << f.error << '\n';
    return false;
  }
  err << kProgram << f.error << "; using " << fallback << '\n';
  return true;
}

// Calls `f` with the arguments; false when `f` returns false, to stop there.
template <typename F, typename... Args>
bool GoesOn(F& f, const Args&... args) {
  if constexpr (std::is_same_v<std::invoke_result_t<F&, const Args&...>, bool>) {
    return f(args...);
  } else {
    f(args...);
    return true;
  }
}

// Calls `line` with every chord text of the input and its line number: LF
// ends a line, a CR before it is dropped, empty and blank-only lines are
// skipped.  Reads what is there without waiting for a full block, so that
// typed lines answer at once.  A `line` that returns false stops the reading.
template <typename Line>
void ForEachNumberedLine(std::istream& in, Line line) {
  std::size_t number = 0;
  bool going = true;
  const auto handle = [&](std::string_view text) {
    ++number;
    if (going && ChordOfInputLine(text)) going = GoesOn(line, text, number);
  };
  std::streambuf* sb = in.rdbuf();
  if (sb == nullptr) return;
  std::string pending;
  std::size_t scanned = 0;  // pending holds no LF before this
  char block[kFlushAt];
  while (going) {
    std::streamsize avail = sb->in_avail();
    if (avail <= 0) {
      if (sb->sgetc() == std::char_traits<char>::eof()) break;
      avail = std::max<std::streamsize>(sb->in_avail(), 1);
    }
    const std::streamsize n = sb->sgetn(block, std::min<std::streamsize>(avail, sizeof block));
    if (n <= 0) break;
    pending.append(block, static_cast<std::size_t>(n));
    std::size_t start = 0;
    // Only the new bytes are searched: a long line costs linear time.
    for (std::size_t nl; (nl = pending.find('\n', std::max(start, scanned))) != std::string::npos; start = nl + 1) {
      handle(std::string_view(pending).substr(start, nl - start));
    }
    pending.erase(0, start);
    scanned = pending.size();
  }
  if (going && !pending.empty()) handle(pending);
}

template <typename Line>
void ForEachInputLine(std::istream& in, Line line) {
  ForEachNumberedLine(in, [&](std::string_view text, std::size_t) { return GoesOn(line, text); });
}

// The presets of Instruments.txt, found by the lookup.  A bad line is
// reported and skipped; a file that is missing or cannot be read is reported
// and gives false.
bool LoadInstruments(const PrinterEnvironment& env, std::ostream& err, std::vector<Instrument>& instruments) {
  const DataFile f = FilesOf(env).Find("Instruments.txt", env.data);
  if (!f.ok) {
    err << kProgram << f.error << '\n';
    return false;
  }
  InstrumentList list = ParseInstruments(f.lines, f.path);
  for (const std::string& e : list.errors) err << kProgram << Cp932ToUtf8(e) << '\n';
  instruments = std::move(list.instruments);
  return true;
}

// "ukulele  G4 C4 E4 A4  15"
std::string InstrumentLine(const Instrument& i) {
  std::string line = Cp932ToUtf8(i.name) + " ";
  for (int pitch : i.pitches) line += " " + PitchName(pitch);
  return line + "  " + std::to_string(i.lastFret) + (i.inversions ? "  inversions" : "");
}

std::string KnownNames(const std::vector<Instrument>& instruments) {
  std::string names;
  for (const Instrument& i : instruments) names += (names.empty() ? "" : ", ") + Cp932ToUtf8(i.name);
  return names.empty() ? "none" : names;
}

// The line saying which of six fields name no note and are laid out from C:
//   "--tuning 'E,B,X,D,A,E': note 3 ('X') is no note name: its string is laid out from C, as in the window"
std::string FromCWarning(const std::string& where, std::string_view field, const OpenStrings& strings) {
  const bool one = strings.fromC.size() == 1;
  std::string numbers, texts;
  for (const int f : strings.fromC) {
    numbers += (numbers.empty() ? "" : ", ") + std::to_string(f);
    texts += (texts.empty() ? "'" : ", '") + Cp932ToUtf8(strings.notes[static_cast<std::size_t>(f - 1)]) + "'";
  }
  return std::string(kProgram) + where + ": " + std::string(field) + (one ? " " : "s ") + numbers + " (" + texts +
         (one ? ") is no note name: its string is" : ") are no note names: their strings are") +
         " laid out from C, as in the window\n";
}

// The open strings of a --tuning-file: one a line, trailing blank lines
// left out.  A count or a note that does not fit is reported, giving false.
bool ReadTuningFile(const std::string& file, std::vector<std::string> lines, std::ostream& err, PrintJob& job) {
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) lines.pop_back();
  const OpenStrings strings = ReadOpenStrings(lines);
  if (strings.problem == OpenStringsProblem::kCount) {
    err << kProgram << file << ": " << lines.size() << (lines.size() == 1 ? " line" : " lines")
        << ", but a tuning file holds 4 to 8 open notes, one a line, string 1 first\n";
    return false;
  }
  if (strings.problem != OpenStringsProblem::kNone) {
    err << kProgram << file << ":" << strings.field << ": '"
        << Cp932ToUtf8(strings.notes[static_cast<std::size_t>(strings.field - 1)]) << "' "
        << OpenStringsReason(strings.problem) << '\n';
    return false;
  }
  if (!strings.fromC.empty()) err << FromCWarning(file, "line", strings);
  job.openNotes = strings.notes;
  job.pitches = strings.pitches;
  return true;
}

// The strings of the job: --tuning, else --tuning-file, else the preset's
// own, else the looked-up Tuning.txt (the window's six fields).  A preset
// keeps its last fret under another tuning; --frets wins over both.
bool SetStrings(const PrinterOptions& o, const Instrument* preset, const PrinterEnvironment& env, std::ostream& err,
                PrintJob& job) {
  std::optional<std::vector<std::string>> lines;
  if (o.tuning) {
    if (!o.tuning->fromC.empty()) err << FromCWarning("--tuning '" + o.tuningText + "'", "note", *o.tuning);
    job.openNotes = o.tuning->notes;
    job.pitches = o.tuning->pitches;
  } else if (o.tuningFile) {
    if (!LoadLines(o.tuningFile, "Tuning.txt", "", env, err, lines)) return false;
    if (!ReadTuningFile(*o.tuningFile, std::move(*lines), err, job)) return false;
  } else if (preset != nullptr) {
    job.openNotes = OpenNotes(*preset);
    job.pitches = preset->pitches;
  } else {
    if (!LoadLines(std::nullopt, "Tuning.txt", "the standard tuning E,B,G,D,A,E", env, err, lines)) return false;
    if (lines) {
      // A missing line leaves its string's field empty.
      for (std::size_t s = 0; s < job.openNotes.size(); ++s) job.openNotes[s] = s < lines->size() ? (*lines)[s] : "";
    }
    job.pitches = PitchesOfTuning(job.openNotes);
  }
  if (preset != nullptr) job.lastFret = preset->lastFret;
  if (o.lastFret) job.lastFret = *o.lastFret;
  job.leftHanded = o.leftHanded;
  return true;
}

// The instrument the job's strings make, for --capo best.
Instrument InstrumentOf(const PrintJob& job) {
  Instrument i;
  i.pitches = job.pitches;
  i.lastFret = job.lastFret;
  i.inversions = job.inversions;
  return i;
}

// The song job of the command line; songs are written in lead-sheet symbols.
SongPrintJob SongJobOf(const PrinterOptions& o, const PrintJob& job) {
  SongPrintJob s;
  s.path = o.song.value_or("-");
  s.chordPro = o.chordPro;
  s.transpose = o.transpose;
  s.capo = o.capo;
  s.notation = o.notation.value_or(Notation::kLeadSheet);
  s.library = &job.library;
  s.capoBest = o.capoBest;
  s.capoMax = o.capoMax.value_or(kDefaultCapoMax);
  s.transposeTo = o.transposeTo;
  s.show = o.show.value_or(ChordShow::kShape);
  s.keyOnly = o.key;
  s.notationNamed = o.notation.has_value();
  return s;
}

// The voicing filters and --after, checked against the job's strings.
bool SetFilters(const PrinterOptions& o, PrintJob& job, std::ostream& err) {
  const int strings = static_cast<int>(job.pitches.size());
  if (o.strings) {
    const std::optional<std::uint8_t> set = StringSet(*o.strings, strings);
    if (!set) {
      err << kProgram << "--strings: '" << *o.strings << "' names a string the instrument lacks: it has " << strings
          << " strings\n";
      return false;
    }
    job.filter.strings = *set;
  }
  job.filter.position = o.position;
  job.filter.spread = o.spread;
  if (o.after) {
    const std::string error = ShapeOfText(*o.after, job, job.after);
    if (!error.empty()) {
      err << kProgram << "--after: " << error << '\n';
      return false;
    }
  }
  return true;
}

// Calls `chord` for every chord text: the arguments, else the input's lines.
// A `chord` that returns false stops there.
template <typename Chord>
void ForEachChord(const PrinterOptions& o, std::istream& in, Chord chord) {
  if (!o.chords.empty()) {
    for (const std::string& text : o.chords) {
      if (!GoesOn(chord, text)) return;
    }
  } else {
    ForEachInputLine(in, chord);
  }
}

// How the options draw a picture.
PictureStyle PictureStyleOf(const PrinterOptions& o) {
  PictureStyle style;
  style.dark = o.dark;
  style.leftHanded = o.leftHanded;
  style.necks = !o.noNeck;
  if (o.scale) style.scale = *o.scale;
  if (o.paper) style.paper = *o.paper;
  style.textSize = o.textSize.value_or(1);
  style.columns = o.columns.value_or(0);
  style.contents = o.contents;
  return style;
}

// Every chord text's picture, drawn through the plugin as it comes: a PDF
// gets its pages at once, a PNG or SVG too tall is refused at the chord that
// makes it so.  The file is opened at the first chord text, and a file that
// cannot be opened stops the run there.
int DrawPictures(const PrinterOptions& o, const PrintJob& job, std::istream& in, std::ostream& err,
                 const PrinterEnvironment& env) {
  const PictureStyle style = PictureStyleOf(o);
  const std::string& path = *o.picture;
  std::unique_ptr<PictureFile> file;
  std::string error;
  bool failed = false;
  int status = kExitOk;
  ChordPrinter printer(job);
  if (o.follow) printer.Follow(o.chords);
  ChordPicture picture;
  std::string messages;
  const auto draw = [&](std::string_view chord) {
    if (!file) file = OpenPicture(path, style, env.data.executableDir, error);
    if (file) {
      if (printer.AppendPicture(chord, picture, messages)) status = kExitChordError;
      err << messages;
      messages.clear();
    }
    failed = !file || !file->AddChord(picture, error);
    return !failed;
  };
  ForEachChord(o, in, draw);
  if (!file && !failed) {
    // An empty picture would look like a drawing that failed.
    err << kProgram << "no chord text to draw into " << path << '\n';
    return kExitUsage;
  }
  if (failed || !file->Finish(error)) {
    err << kProgram << error << '\n';
    return kExitUsage;
  }
  return status;
}

// The score written as one WAV file; the status, kExitUsage when nothing
// sounds or the file cannot be written.
int WriteScore(const std::string& path, const sound::Score& score, int status, std::ostream& err,
               const PrinterEnvironment& env) {
  if (score.plucks.empty()) {
    // A silent file would sound like a writer that failed.
    err << kProgram << "nothing to sound into " << path << '\n';
    return kExitUsage;
  }
  if (score.length > sound::kMaxWavSamples) {
    err << kProgram << path << ": cannot write: the sound is longer than a WAV file holds\n";
    return kExitUsage;
  }
  std::string error;
  // The disk's file takes the samples as they are made; another writer
  // takes them whole.
  const bool written = env.writeFile == nullptr
                           ? sound::WriteRenderedWav(path, score.plucks, score.length, error)
                           : sound::WriteWav(path, sound::RenderScore(score), error, env.writeFile);
  if (!written) {
    err << kProgram << error << '\n';
    return kExitUsage;
  }
  return status;
}

// Every chord text's sound, one after another, written as one WAV file.
int WriteSound(const PrinterOptions& o, const PrintJob& job, std::istream& in, std::ostream& err,
               const PrinterEnvironment& env) {
  sound::Score score;
  int status = kExitOk;
  ChordPrinter printer(job);
  if (o.follow) printer.Follow(o.chords);
  std::string messages;
  ForEachChord(o, in, [&](std::string_view chord) {
    if (printer.AppendSound(chord, score, messages)) status = kExitChordError;
    err << messages;
    messages.clear();
  });
  return WriteScore(*o.sound, score, status, err, env);
}

// --sound with --name: the shapes given, strummed as they stand; a bad one
// among the arguments is bad usage, a bad input line is reported and skipped.
int WriteShapesSound(const PrinterOptions& o, const PrintJob& job, std::istream& in, std::ostream& err,
                     const PrinterEnvironment& env) {
  sound::Score score;
  std::vector<std::int8_t> frets;
  const auto strum = [&] {
    sound::AppendStrum(score, sound::SoundingPitches(frets, job.pitches), sound::kChordSeconds);
  };
  int status = kExitOk;
  if (!o.chords.empty()) {
    for (const std::string& text : o.chords) {
      const std::string error = ShapeOfText(text, job, frets);
      if (!error.empty()) {
        err << kProgram << "--name: " << error << "\nTry 'quivanto-print --help'.\n";
        return kExitUsage;
      }
      strum();
    }
  } else {
    ForEachNumberedLine(in, [&](std::string_view line, std::size_t number) {
      const std::string error = ShapeOfText(line, job, frets);
      if (error.empty()) {
        strum();
        return;
      }
      err << kProgram << "standard input, line " << number << ": " << error << '\n';
      status = kExitUsage;
    });
  }
  return WriteScore(*o.sound, score, status, err, env);
}

// --sound with --song: every song's chords as they are played, a bar each
// at the song's tempo, on the job's strings.
int WriteSongSound(const PrinterOptions& o, const PrintJob& job, std::istream& in, std::ostream& err,
                   const PrinterEnvironment& env) {
  SongPrintJob songJob = SongJobOf(o, job);
  songJob.chordPro = false;
  songJob.notation = job.notation;
  songJob.instrument = InstrumentOf(job);
  std::vector<PlayedChord> played;
  int status = SongChordsPlayed(songJob, FilesOf(env), in, err, played);
  if (status == kExitUsage) return status;
  sound::Score score;
  ChordPrinter printer(job);
  // The song's own shape, where it has the job's strings.
  const auto ownShape = [&](const PlayedChord& chord) {
    return !chord.frets.empty() && chord.frets.size() == job.pitches.size();
  };
  if (o.follow) {
    // Only the chords the printer sounds: its path is taken one of them at a time.
    std::vector<std::string> texts;
    for (const PlayedChord& chord : played) {
      if (!ownShape(chord)) texts.push_back(chord.text);
    }
    printer.Follow(texts);
  }
  std::string messages;
  for (const PlayedChord& chord : played) {
    if (ownShape(chord)) {
      sound::AppendStrum(score, sound::SoundingPitches(chord.frets, job.pitches), chord.seconds);
      continue;
    }
    if (printer.AppendSound(chord.text, score, messages, chord.seconds)) status = kExitChordError;
    err << messages;
    messages.clear();
  }
  return WriteScore(*o.sound, score, status, err, env);
}

// --name: every shape of the arguments, all checked before the first is
// named, or of the input, where a bad line is reported and the rest named.
int PrintNames(const PrinterOptions& o, const PrintJob& job, std::istream& in, std::ostream& out, std::ostream& err,
               bool terminal) {
  Output output(out, err, terminal);
  const auto entry = [&](const std::vector<std::int8_t>& frets) {
    ChordOutput c;
    AppendNames(frets, job, c.text, c.message);
    if (!c.message.empty()) c.message.pop_back();
    output.Entry(c);
  };
  std::vector<std::int8_t> frets;
  if (!o.chords.empty()) {
    std::vector<std::vector<std::int8_t>> shapes;
    for (const std::string& text : o.chords) {
      const std::string error = ShapeOfText(text, job, frets);
      if (!error.empty()) {
        err << kProgram << "--name: " << error << "\nTry 'quivanto-print --help'.\n";
        return kExitUsage;
      }
      shapes.push_back(frets);
    }
    for (const auto& shape : shapes) entry(shape);
    return kExitOk;
  }
  int status = kExitOk;
  ForEachNumberedLine(in, [&](std::string_view line, std::size_t number) {
    const std::string error = ShapeOfText(line, job, frets);
    if (error.empty()) {
      entry(frets);
      return;
    }
    output.Entry({"", std::string(kProgram) + "standard input, line " + std::to_string(number) + ": " + error, false});
    status = kExitUsage;
  });
  return status;
}

}  // namespace

int RunPrinter(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               const PrinterEnvironment& env) {
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    err << kProgram << parsed.error << "\nTry 'quivanto-print --help'.\n";
    return kExitUsage;
  }
  PrinterOptions o = parsed.options;
  if (o.help) {
    out << kPrinterHelp;
    return kExitOk;
  }
  if (o.version) {
    out << "quivanto-print " << QUIVANTO_VERSION << '\n';
    return kExitOk;
  }

  std::vector<Instrument> instruments;
  const Instrument* preset = nullptr;
  if (o.listInstruments || o.instrument) {
    if (!LoadInstruments(env, err, instruments)) return kExitUsage;
    if (o.listInstruments) {
      for (const Instrument& i : instruments) out << InstrumentLine(i) << '\n';
      return kExitOk;
    }
    preset = FindInstrument(instruments, DecodeDataText(*o.instrument));
    if (preset == nullptr) {
      err << kProgram << "unknown instrument '" << *o.instrument << "'; known: " << KnownNames(instruments) << '\n';
      return kExitUsage;
    }
  }

  PrintJob job;
  job.follow = o.follow;
  std::optional<std::vector<std::string>> lines;
  if (!LoadLines(o.scalesFile, "Scale.txt", "an empty scale library", env, err, lines)) return kExitUsage;
  if (lines) job.library = ScaleLibrary::FromLines(std::move(*lines));
  if (o.listScales) {
    for (std::size_t i = 0; i < job.library.Lines().size(); ++i) {
      if (job.library.IsTitleLine(i)) out << Cp932ToUtf8(job.library.Line(i)) << '\n';
    }
    return kExitOk;
  }
  if (o.song && !o.sound) {
    // Songs are written in lead-sheet symbols.
    SongPrintJob songJob = SongJobOf(o, job);
    // The capo is chosen for the strings played, and the boxes drawn on them.
    if ((o.capoBest || o.picture) && !SetStrings(o, preset, env, err, job)) return kExitUsage;
    job.inversions = o.inversions || (preset != nullptr && preset->inversions);
    songJob.instrument = InstrumentOf(job);
    if (!o.picture) return PrintSongs(songJob, FilesOf(env), in, out, err);
    // The boxes: each chord's best voicing on the strings, read as the song is.
    job.voicings = 1;
    job.notation = songJob.notation;
    return DrawSongs(songJob, job, PictureStyleOf(o), *o.picture, FilesOf(env), env.data.executableDir, in, err);
  }
  if (!SetStrings(o, preset, env, err, job) || !SetFilters(o, job, err)) return kExitUsage;
  // The path needs every chord before the first is printed.
  if (o.follow && o.chords.empty() && !o.song && !o.name) {
    ForEachInputLine(in, [&](std::string_view chord) { o.chords.emplace_back(chord); });
  }
  job.notation = o.notation.value_or(Notation::kQuivanto);
  // --key and --capo best of the chord texts; a song's are the song's.
  std::vector<std::string> texts;
  if ((o.key || o.capoBest) && !o.song) {
    for (const std::string& chord : o.chords) texts.push_back(Cp932ToUtf8(DecodeDataText(chord)));
  }
  if (o.key) {
    out << KeyReport("", FindChordsKey(texts, job.notation, job.library)) << '\n';
    return kExitOk;
  }
  job.inversions = o.inversions || (preset != nullptr && preset->inversions);
  std::int64_t transpose = o.transpose;
  if (o.capoBest && !o.song) {
    // The chords as they sound, moved down to the shapes of the capo chosen.
    const CapoChoice choice = ChooseChordsCapo(texts, InstrumentOf(job), o.capoMax.value_or(kDefaultCapoMax),
                                               job.notation, job.library);
    err << kProgram << CapoScoresLine(choice) << '\n';
    transpose -= choice.best;
  }
  job.barOnly = o.barOnly;
  job.voicings = o.voicings;
  // Boxes only: the best voicing of each chord unless more are asked for.
  if (o.noNeck && job.voicings == 0) job.voicings = 1;
  job.fingers = o.fingers;
  SetTranspose(transpose, job);
  // Without a key the first chord stands for it: the first argument, or the
  // first line, which only a printer reading in order sees first.
  const bool keyFromFirstLine = job.notation == Notation::kLeadSheet && job.semitones != 0 && o.chords.empty();
  if (job.notation == Notation::kLeadSheet && job.semitones != 0 && !o.chords.empty()) {
    job.spelling = FirstChordSpelling(DecodeDataText(o.chords.front()), job.semitones, job.notation);
  }
  if (o.picture) return DrawPictures(o, job, in, err, env);
  if (o.sound) {
    // Without --voicings the best voicing sounds, as F5 in the window plays it.
    if (job.voicings == 0) job.voicings = 1;
    if (o.name) return WriteShapesSound(o, job, in, err, env);
    if (!o.song) return WriteSound(o, job, in, err, env);
    // The song's chords come moved already; songs are in lead-sheet symbols.
    SetTranspose(0, job);
    job.notation = o.notation.value_or(Notation::kLeadSheet);
    return WriteSongSound(o, job, in, err, env);
  }
  if (o.name) return PrintNames(o, job, in, out, err, env.stdoutIsTerminal);

  int status = kExitOk;
  Output output(out, err, env.stdoutIsTerminal);
  ChordPrinter printer(job);
  if (o.follow) printer.Follow(o.chords);
  const auto print = [&](std::string_view chord) {
    const ChordOutput c = printer.Print(chord);
    if (c.error) status = kExitChordError;
    output.Entry(c);
  };
  if (!o.chords.empty()) {
    for (const std::string& chord : o.chords) print(chord);
  } else if (env.stdoutIsTerminal || keyFromFirstLine) {
    ForEachInputLine(in, print);
  } else {
    status = PrintLinesInOrder(in, job, out, err, UsableThreads());
  }
  return status;
}

}  // namespace quivanto

#include "cli/options.h"

#include <string_view>

#include "chart/picture_data.h"
#include "datafile/data_file.h"
#include "engine/chord_transpose.h"
#include "engine/text.h"
#include "fretboard/instrument.h"
#include "fretboard/open_note.h"
#include "sound/wav.h"

namespace quivanto {

const char kPrinterHelp[] =
    "Usage: quivanto-print [OPTIONS] [CHORD...]\n"
    "       quivanto-print --song FILE [--chordpro] [--transpose N | --transpose-to KEY]\n"
    "                      [--capo N|best [--capo-max M] [--show shape|sound|both]]\n"
    "       quivanto-print --key (--song FILE | CHORD...)\n"
    "       quivanto-print --name [OPTIONS] [FRETS...]\n"
    "Prints for each chord text its diagram: the text, the rows of strings 1 to 6\n"
    "over frets 0 to 22, and the fret ruler.  Without CHORD arguments the chord\n"
    "texts are read from standard input, one a line.  With --instrument or\n"
    "--tuning the rows follow the instrument's strings and frets.\n"
    "\n"
    "Options:\n"
    "  --bar               print only each chord text's interval bar, one line each\n"
    "  --transpose N       move each root N semitones first (negative: down); with\n"
    "                      --notation lead-sheet each whole chord, bass included\n"
    "  --notation NAME     quivanto or lead-sheet symbols (C9 with its seventh,\n"
    "                      Csus2, C5, Cø, C°7, C6/9): quivanto for chord texts\n"
    "                      unless named, lead-sheet for songs\n"
    "  --scales FILE       read the scale library from FILE, not Scale.txt\n"
    "  --tuning-file FILE  read the open strings from FILE, not Tuning.txt: 4 to 8\n"
    "                      lines, one note a line, string 1 first\n"
    "  --tuning NOTES      4 to 8 open notes, string 1 first, as in E,B,G,D,A,E,\n"
    "                      or pitches, as in E4,B3,G3,D3,A2,E2\n"
    "  --instrument NAME   the strings and frets of a preset from Instruments.txt;\n"
    "                      --tuning or --tuning-file replace its strings\n"
    "  --frets N           the last fret, 12 to 24 (default 22 or the preset's)\n"
    "  --left-handed       rows, ruler and pictures mirrored: fret 0 at the right\n"
    "  --voicings N|all    print each chord's best N voicings in place of the rows\n"
    "  --inversions        voicings may have any tone lowest, not only p1\n"
    "  --name              name the chord of each shape FRETS, low string first\n"
    "                      (x32010 or 'x 3 2 0 1 0'), simplest reading first,\n"
    "                      written in the --notation\n"
    "  --fingers           a third column with the voicings: each string's finger\n"
    "  --strings A-B       with --voicings: only strings A to B sound (string 1 the\n"
    "                      highest), each of them; a list, as in 6,4,3,2, skips\n"
    "  --position N        with --voicings: every pressed fret within N to N+3;\n"
    "                      open strings only at 0 or 1\n"
    "  --drop 2|3|2+4      with --voicings: drop voicings of a four-tone chord,\n"
    "                      each tone once on four strings, any tone lowest (a\n"
    "                      slash chord's bass stays lowest)\n"
    "  --close             with --voicings: the same for close voicings, all four\n"
    "                      tones within an octave\n"
    "  --after FRETS       with --voicings: each chord's voicings ranked as played\n"
    "                      right after the shape FRETS (low string first)\n"
    "  --follow            each chord's voicing chosen after the one before, the\n"
    "                      cheapest way through the chords; with --voicings, or\n"
    "                      with --song and --picture or --sound\n"
    "  --picture FILE      draw the chords (and voicings) to FILE, .pdf, .svg or .png;\n"
    "                      a .pdf has pages\n"
    "  --no-neck           pictures of the chord boxes only, several chords to a row\n"
    "  --paper a4|letter   the pages of a .pdf picture (default a4)\n"
    "  --dark              pictures in the window's dark colours\n"
    "  --scale F           pixels per unit of a .png picture, 0.5 to 8 (default 2)\n"
    "  --song FILE         print the songs of a ChordPro or chords-over-words file\n"
    "                      (- for standard input) as text sheets: each lyric line\n"
    "                      under its chords; --transpose moves whole chords and\n"
    "                      the key; with --picture FILE.pdf, on pages\n"
    "  --chordpro          with --song: write the songs as ChordPro instead\n"
    "  --toc               with --song and a .pdf: pages of contents first (title,\n"
    "                      artist, page)\n"
    "  --text-size F       with --song and a .pdf: lyrics and chords F times their\n"
    "                      size, 0.5 to 3 (default 1)\n"
    "  --columns auto|N    with --song and a .pdf: N columns (1 to 4) for songs that\n"
    "                      name none; auto: two where every line fits half the page\n"
    "  --capo N            with --song: the shapes for a capo at fret N, 0 to 12\n"
    "                      (a song's own {capo} directive takes 0 to 24)\n"
    "  --capo best         the easiest capo, 0 to 7, for the song's chords (or the\n"
    "                      chord texts) on the strings; each fret's score to stderr\n"
    "  --capo-max M        with --capo best: try frets 0 to M (0 to 12)\n"
    "  --show WHAT         with --song and --capo: the sheet writes each chord as\n"
    "                      the shape played (shape), the chord heard (sound) or\n"
    "                      both, G (A); the header states the key heard and played\n"
    "  --key               print the key of each song (its {key}, or found from its\n"
    "                      chords) or of the chord texts, and how sure the finder is\n"
    "  --transpose-to KEY  with --song: move each song to KEY (Bb, F#m), spelled in it\n"
    "  --sound FILE        strum each chord's best voicing (or --voicings N of them)\n"
    "                      into FILE, a .wav; a scale request plays its scale; with\n"
    "                      --name the shapes given, with --song its chords a bar\n"
    "                      each at its tempo (100 a minute without one)\n"
    "  --list-scales       print the title lines of the scale library\n"
    "  --list-instruments  print the presets of Instruments.txt\n"
    "  --help              print this help\n"
    "  --version           print the version\n"
    "\n"
    "Scale.txt, Tuning.txt and Instruments.txt are looked for in the current\n"
    "folder, in $XDG_DATA_HOME/quivanto (~/.local/share/quivanto), in the\n"
    "program's folder and in <program's folder>/../share/quivanto.\n"
    "\n"
    "Exit status: 0 ok; 1 a chord text ended with an error message, or a chord\n"
    "in lead-sheet notation or of a song could not be read; 2 bad usage, a data\n"
    "file or song file that cannot be read, or a picture or sound that cannot be\n"
    "written.\n";

namespace {

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  return ParseNumber<std::int64_t>(text);
}

// The texts between commas: 4 to 8 notes or pitches (ReadOpenStrings).
std::string ParseTuning(std::string_view notes, PrinterOptions& o) {
  const std::string given(notes);
  std::vector<std::string> fields;
  for (;;) {
    const std::size_t comma = notes.find(',');
    if (fields.size() <= static_cast<std::size_t>(kMaxStrings)) fields.push_back(DecodeDataText(notes.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    notes.remove_prefix(comma + 1);
  }
  OpenStrings strings = ReadOpenStrings(fields);
  if (strings.problem == OpenStringsProblem::kCount) {
    return "--tuning: '" + given + "' is not 4 to 8 notes separated by commas";
  }
  if (strings.problem != OpenStringsProblem::kNone) {
    return "--tuning: note " + std::to_string(strings.field) + " of '" + given + "' " +
           OpenStringsReason(strings.problem);
  }
  o.tuning = std::move(strings);
  o.tuningText = given;
  return "";
}

enum class Option {
  kBar, kTranspose, kNotation, kScales, kTuningFile, kTuning, kInstrument, kFrets, kLeftHanded, kVoicings,
  kInversions, kFingers, kName, kPicture, kNoNeck, kPaper, kDark, kScale, kSound, kListScales, kListInstruments, kHelp,
  kVersion, kSong, kChordPro, kCapo, kCapoMax, kKey, kTransposeTo, kShow, kContents, kTextSize, kColumns,
  kStrings, kPosition, kDrop, kClose, kAfter, kFollow
};

struct OptionName {
  std::string_view name;
  Option option;
  bool takesValue;
};

constexpr OptionName kOptions[] = {
    {"--bar", Option::kBar, false},
    {"--transpose", Option::kTranspose, true},
    {"--notation", Option::kNotation, true},
    {"--scales", Option::kScales, true},
    {"--tuning-file", Option::kTuningFile, true},
    {"--tuning", Option::kTuning, true},
    {"--instrument", Option::kInstrument, true},
    {"--frets", Option::kFrets, true},
    {"--left-handed", Option::kLeftHanded, false},
    {"--voicings", Option::kVoicings, true},
    {"--inversions", Option::kInversions, false},
    {"--name", Option::kName, false},
    {"--fingers", Option::kFingers, false},
    {"--picture", Option::kPicture, true},
    {"--no-neck", Option::kNoNeck, false},
    {"--paper", Option::kPaper, true},
    {"--dark", Option::kDark, false},
    {"--scale", Option::kScale, true},
    {"--sound", Option::kSound, true},
    {"--list-scales", Option::kListScales, false},
    {"--list-instruments", Option::kListInstruments, false},
    {"--help", Option::kHelp, false},
    {"--version", Option::kVersion, false},
    {"--song", Option::kSong, true},
    {"--chordpro", Option::kChordPro, false},
    {"--capo", Option::kCapo, true},
    {"--capo-max", Option::kCapoMax, true},
    {"--key", Option::kKey, false},
    {"--transpose-to", Option::kTransposeTo, true},
    {"--show", Option::kShow, true},
    {"--toc", Option::kContents, false},
    {"--text-size", Option::kTextSize, true},
    {"--columns", Option::kColumns, true},
    {"--strings", Option::kStrings, true},
    {"--position", Option::kPosition, true},
    {"--drop", Option::kDrop, true},
    {"--close", Option::kClose, false},
    {"--after", Option::kAfter, true},
    {"--follow", Option::kFollow, false},
};

constexpr double kMinScale = 0.5;

// Applies one option with its value; returns the usage error or "".
std::string Apply(Option option, const std::string& value, PrinterOptions& o) {
  switch (option) {
    case Option::kBar: o.barOnly = true; break;
    case Option::kListScales: o.listScales = true; break;
    case Option::kListInstruments: o.listInstruments = true; break;
    case Option::kHelp: o.help = true; break;
    case Option::kVersion: o.version = true; break;
    case Option::kLeftHanded: o.leftHanded = true; break;
    case Option::kInversions: o.inversions = true; break;
    case Option::kName: o.name = true; break;
    case Option::kFingers: o.fingers = true; break;
    case Option::kDark: o.dark = true; break;
    case Option::kChordPro: o.chordPro = true; break;
    case Option::kContents: o.contents = true; break;
    case Option::kTextSize: {
      const auto f = ParseNumber<double>(value);
      if (!f || !(*f >= 0.5 && *f <= 3)) return "--text-size: '" + value + "' is not a number from 0.5 to 3";
      o.textSize = *f;
      break;
    }
    case Option::kColumns: {
      if (AsciiLower(value) == "auto") {
        o.columns = kAutoColumns;
        break;
      }
      const auto n = ParseWholeNumber(value);
      if (!n || *n < 1 || *n > 4) return "--columns: '" + value + "' is not auto or a number from 1 to 4";
      o.columns = static_cast<int>(*n);
      break;
    }
    case Option::kSong:
      if (value.empty()) return "--song needs a file name (- for standard input)";
      o.song = value;
      break;
    case Option::kCapo: {
      if (value == "best") {
        o.capoBest = true;
        o.capo.reset();
        break;
      }
      const auto n = ParseWholeNumber(value);
      if (!n || *n < 0 || *n > 12) return "--capo: '" + value + "' is not a fret from 0 to 12 or best";
      o.capo = static_cast<int>(*n);
      o.capoBest = false;
      break;
    }
    case Option::kCapoMax: {
      const auto n = ParseWholeNumber(value);
      if (!n || *n < 0 || *n > 12) return "--capo-max: '" + value + "' is not a fret from 0 to 12";
      o.capoMax = static_cast<int>(*n);
      break;
    }
    case Option::kKey: o.key = true; break;
    case Option::kTransposeTo:
      if (!KeyTonic(value)) return "--transpose-to: '" + value + "' is not a key such as C, Bb or F#m";
      o.transposeTo = value;
      break;
    case Option::kShow:
      if (value == "shape") {
        o.show = ChordShow::kShape;
      } else if (value == "sound") {
        o.show = ChordShow::kSound;
      } else if (value == "both") {
        o.show = ChordShow::kBoth;
      } else {
        return "--show: '" + value + "' is not shape, sound or both";
      }
      break;
    case Option::kNoNeck: o.noNeck = true; break;
    case Option::kFollow: o.follow = true; break;
    case Option::kStrings:
      if (!StringSet(value, kMaxStrings)) return "--strings: '" + value + "' is not strings A-B or a list A,B,C of strings 1 to 8";
      o.strings = value;
      break;
    case Option::kAfter:
      if (value.empty()) return "--after needs a shape, as in x32010";
      o.after = value;
      break;
    case Option::kPosition: {
      const auto n = ParseWholeNumber(value);
      if (!n || *n < 0 || *n > kMaxLastFret) return "--position: '" + value + "' is not a fret from 0 to 24";
      o.position = static_cast<int>(*n);
      break;
    }
    case Option::kDrop:
    case Option::kClose: {
      const std::optional<Spread> spread = option == Option::kClose ? Spread::kClose : DropSpread(value);
      if (!spread) return "--drop: '" + value + "' is not 2, 3 or 2+4";
      if (o.spread != Spread::kAny && o.spread != *spread) return "--drop and --close name one spread each: give one";
      o.spread = *spread;
      break;
    }
    case Option::kPaper: {
      const std::string paper = AsciiLower(value);
      if (paper != "a4" && paper != "letter") return "--paper: '" + value + "' is not a4 or letter";
      o.paper = paper == "a4" ? Paper::kA4 : Paper::kLetter;
      break;
    }
    case Option::kScales:
    case Option::kTuningFile:
      if (value.empty()) return std::string(option == Option::kScales ? "--scales" : "--tuning-file") + " needs a file name";
      (option == Option::kScales ? o.scalesFile : o.tuningFile) = value;
      break;
    case Option::kTranspose: {
      const auto n = ParseWholeNumber(value);
      if (!n) return "--transpose: '" + value + "' is not a whole number";
      o.transpose = *n;
      break;
    }
    case Option::kNotation:
      o.notation = NotationOfName(value);
      if (!o.notation) return "--notation: '" + value + "' is not lead-sheet or quivanto";
      break;
    case Option::kTuning: return ParseTuning(value, o);
    case Option::kInstrument:
      if (value.empty()) return "--instrument needs a name (--list-instruments prints them)";
      o.instrument = value;
      break;
    case Option::kFrets: {
      const auto n = ParseWholeNumber(value);
      if (!n || *n < kMinLastFret || *n > kMaxLastFret) return "--frets: '" + value + "' is not a last fret from 12 to 24";
      o.lastFret = static_cast<int>(*n);
      break;
    }
    case Option::kVoicings: {
      if (value == "all") {
        o.voicings = kAllVoicings;
        break;
      }
      const auto n = ParseWholeNumber(value);
      if (!n || *n < 1) return "--voicings: '" + value + "' is not a positive count or all";
      o.voicings = static_cast<std::size_t>(*n);
      break;
    }
    case Option::kPicture:
      if (PictureFormatOf(value) == PictureFormat::kUnknown) {
        return "--picture: '" + value + "' does not end in .pdf, .svg or .png, the formats it writes";
      }
      o.picture = value;
      break;
    case Option::kSound:
      if (!sound::IsWavName(value)) return "--sound: '" + value + "' does not end in .wav, the format it writes";
      o.sound = value;
      break;
    case Option::kScale: {
      const auto f = ParseNumber<double>(value);
      if (!f || !(*f >= kMinScale && *f <= kMaxPictureScale)) return "--scale: '" + value + "' is not a number from 0.5 to 8";
      o.scale = *f;
      break;
    }
  }
  return "";
}

// Options that make no sense together, or alone.
std::string CheckCombination(const PrinterOptions& o) {
  if (o.barOnly && o.voicings > 0) return "--voicings and --bar exclude each other";
  if (o.barOnly && o.picture) return "--picture and --bar exclude each other";
  if (o.barOnly && o.sound) return "--sound and --bar exclude each other";
  if (o.picture && o.sound) return "--sound and --picture exclude each other";
  if (o.name && o.barOnly) return "--name and --bar exclude each other";
  if (o.name && o.voicings > 0) return "--name and --voicings exclude each other";
  if (o.name && o.picture) return "--name and --picture exclude each other";
  if (o.name && o.transpose != 0) return "--name and --transpose exclude each other";
  if (o.name && o.song) return "--name and --song exclude each other";
  if (o.chordPro && o.sound) return "--chordpro and --sound exclude each other";
  if (o.inversions && o.voicings == 0 && !o.sound && !o.name) return "--inversions needs --voicings, --sound or --name";
  if (o.fingers && o.voicings == 0) return "--fingers needs --voicings";
  const bool filtered = o.strings || o.position || o.spread != Spread::kAny;
  if (filtered && o.voicings == 0 && !o.picture && !o.sound) return "--strings, --position, --drop and --close need --voicings, --picture or --sound";
  if (filtered && o.song) return "--strings, --position, --drop and --close are for chords, not --song";
  if (o.after && o.voicings == 0) return "--after needs --voicings";
  if (o.after && o.follow) return "--after and --follow exclude each other";
  if (o.follow && o.song && !o.picture && !o.sound) return "--follow with --song needs --picture or --sound";
  if (o.follow && o.voicings == 0 && !o.picture && !o.sound) return "--follow needs --voicings, --picture or --sound";
  if ((o.follow || o.after) && o.name) return "--name excludes --after and --follow";
  if (o.dark && !o.picture) return "--dark needs --picture";
  if (o.chordPro && !o.song) return "--chordpro needs --song";
  if (o.capo && !o.song) return "--capo needs --song";
  if (o.capoBest && !o.song && o.chords.empty()) return "--capo best needs --song or chord texts";
  if (o.capoMax && !o.capoBest) return "--capo-max needs --capo best";
  if (o.key && !o.song && o.chords.empty()) return "--key needs --song or chord texts";
  if (o.key && (o.chordPro || o.picture || o.sound || o.barOnly || o.voicings > 0 || o.name)) {
    return "--key prints only the key: not with --chordpro, --picture, --sound, --bar, --voicings or --name";
  }
  // --key reads the songs and chords as written: a move would go unheeded.
  if (o.key && (o.transpose != 0 || o.transposeTo || o.capo || o.capoBest)) {
    return "--key gives the key as written: not with --transpose, --transpose-to or --capo";
  }
  if (o.transposeTo && !o.song) return "--transpose-to needs --song";
  if (o.transposeTo && o.transpose != 0) return "--transpose-to and --transpose exclude each other";
  if (o.show && !(o.capo || o.capoBest)) return "--show needs --capo";
  if (o.show && !o.song) return "--show needs --song";
  if (o.show && o.chordPro) return "--show writes the sheet and the pages: not with --chordpro";
  if (o.capoBest && o.name) return "--capo best and --name exclude each other";
  if (o.song && !o.chords.empty()) return "--song takes no chord texts";
  if (o.song && (o.barOnly || o.voicings > 0)) return "--song excludes --bar and --voicings";
  if (o.chordPro && o.picture) return "--chordpro and --picture exclude each other";
  if (o.song && o.picture && PictureFormatOf(*o.picture) != PictureFormat::kPdf) {
    return "--song draws pages: --picture needs a .pdf file";
  }
  if (o.song && o.noNeck) return "--no-neck and --song exclude each other";
  const bool pages = o.song && o.picture && PictureFormatOf(*o.picture) == PictureFormat::kPdf;
  if (o.contents && !pages) return "--toc needs --song and --picture with a .pdf file";
  if (o.textSize && !pages) return "--text-size needs --song and --picture with a .pdf file";
  if (o.columns && !pages) return "--columns needs --song and --picture with a .pdf file";
  if (o.noNeck && !o.picture) return "--no-neck needs --picture";
  if (o.paper && !(o.picture && PictureFormatOf(*o.picture) == PictureFormat::kPdf)) return "--paper needs --picture with a .pdf file";
  if (o.scale && !(o.picture && PictureFormatOf(*o.picture) == PictureFormat::kPng)) return "--scale needs --picture with a .png file";
  return "";
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      parsed.options.chords.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t eq = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, eq);
    const OptionName* known = nullptr;
    for (const OptionName& o : kOptions) {
      if (o.name == name) known = &o;
    }
    if (known == nullptr) {
      parsed.error = "unknown option '" + std::string(name) + "'";
      return parsed;
    }
    std::string value;
    if (eq != std::string::npos) {
      if (!known->takesValue) {
        parsed.error = std::string(name) + " takes no value";
        return parsed;
      }
      value = arg.substr(eq + 1);
    } else if (known->takesValue) {
      if (i + 1 == args.size()) {
        parsed.error = std::string(name) + " needs a value";
        return parsed;
      }
      value = args[++i];
    }
    parsed.error = Apply(known->option, value, parsed.options);
    if (!parsed.error.empty()) return parsed;
  }
  parsed.error = CheckCombination(parsed.options);
  return parsed;
}

}  // namespace quivanto

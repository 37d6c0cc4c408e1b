#include "window/program_args.h"

namespace quivanto {

namespace {

constexpr std::string_view kUsage =
    "Usage: quivanto [--help | --version]\n"
    "       quivanto [--lang ja|en] [FILE...]\n"
    "\n"
    "Opens the Quivanto window: type a chord symbol (Dm7, Ab(9,#11), Abm/G7) or a\n"
    "scale request (DscDorian) and a row for each string shows where its tones lie\n"
    "on the neck.\n"
    "\n"
    "Keys in the chord field:\n"
    "  Up, Down   move the root a semitone up or down\n"
    "  Enter      copy the chord and its rows into the log\n"
    "  F3         show or hide the log\n"
    "  F4         show or hide the strip of chord boxes (the best voicings)\n"
    "  PageDown, PageUp\n"
    "             the strip's next or previous page of voicings\n"
    "  F5         strum the strip's first voicing (or the best one), or play the\n"
    "             scale upwards; F5 again or typing stops it\n"
    "  Delete     empty the field\n"
    "  Ctrl+S     save a picture of the rows and the open strip (.svg, .png)\n"
    "\n"
    "A right click on a tuning field offers the instruments of Instruments.txt,\n"
    "4 to 8 strings: the rows, the tuning fields and the boxes follow.\n"
    "\n"
    "A FILE (ChordPro .cho .crd .chopro .chordpro .pro, or .txt with chords over\n"
    "the words) opens beside the rows; Ctrl+O opens another, or drop one on the\n"
    "window.  With a song:\n"
    "  Ctrl+Right, Ctrl+Left    the next or previous chord into the field\n"
    "  Ctrl+Up, Ctrl+Down       the whole song a semitone up or down\n"
    "  Ctrl+PageDown, Ctrl+PageUp  the next or previous song of a songbook\n"
    "  PageDown, PageUp, Space  turn the song by a screen (in the song view)\n"
    "  F6         show or hide the song;  F7  autoscroll on or off\n"
    "  Shift+F5   play the song from the marked chord, the mark following;\n"
    "             Shift+F5 or F5 again, or typing, stops it\n"
    "  Ctrl+P     print the song;  Ctrl+Shift+S  save the moved song as ChordPro\n"
    "\n"
    "Scale.txt, Tuning.txt and Instruments.txt are read from the current folder,\n"
    "$XDG_DATA_HOME/quivanto (~/.local/share/quivanto), the program's folder or\n"
    "<program's folder>/../share/quivanto, whichever has the file first.\n"
    "\n"
    "The window speaks Japanese, or English where the locale (LANGUAGE, LC_ALL,\n"
    "LC_MESSAGES, LANG) asks for another language than Japanese; with no locale\n"
    "set (C, POSIX) it speaks Japanese.\n"
    "\n"
    "  --lang ja|en  the window's language for this run, whatever the locale\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n";

ProgramRequest UsageError(std::string what, const std::string& arg) {
  ProgramRequest request;
  request.action = ProgramAction::kUsageError;
  request.message = "quivanto: " + what + " '" + arg + "'\nTry 'quivanto --help'.\n";
  return request;
}

}  // namespace

ProgramRequest ParseProgramArgs(const std::vector<std::string>& args) {
  ProgramRequest request;
  if (args.size() == 1 && args[0] == "--help") {
    request.action = ProgramAction::kHelp;
    request.message = kUsage;
    return request;
  }
  if (args.size() == 1 && args[0] == "--version") {
    request.action = ProgramAction::kVersion;
    request.message = std::string("quivanto ") + QUIVANTO_VERSION + "\n";
    return request;
  }
  if (!args.empty() && (args[0] == "--help" || args[0] == "--version")) {
    return UsageError("unexpected argument", args[1]);
  }
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnd || arg.empty() || arg[0] != '-' || arg == "-") {
      request.files.push_back(arg);
    } else if (arg == "--") {
      optionsEnd = true;
    } else if (arg == "--lang" || arg.rfind("--lang=", 0) == 0) {
      std::string word;
      if (arg == "--lang") {
        if (i + 1 == args.size()) return UsageError("--lang needs a language, ja or en, after", arg);
        word = args[++i];
      } else {
        word = arg.substr(7);
      }
      request.language = LanguageNamed(word);
      if (!request.language) return UsageError("--lang takes ja or en, not", word);
    } else if (arg == "--help" || arg == "--version") {
      return UsageError("unexpected argument", arg);
    } else {
      return UsageError("unknown argument", arg);
    }
  }
  return request;
}

}  // namespace quivanto

#include "window/program_args.h"

namespace quivanto {

namespace {

constexpr std::string_view kUsage =
    "Usage: quivanto [--help | --version]\n"
    "\n"
    "Opens the Quivanto window: type a chord symbol (Dm7, Ab(9,#11), Abm/G7) or a\n"
    "scale request (DscDorian) and six rows show where its tones lie on the neck.\n"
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
    "A right click on a tuning field offers the six-string presets of\n"
    "Instruments.txt.\n"
    "\n"
    "Scale.txt, Tuning.txt and Instruments.txt are read from the current folder,\n"
    "$XDG_DATA_HOME/quivanto (~/.local/share/quivanto), the program's folder or\n"
    "<program's folder>/../share/quivanto, whichever has the file first.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

}  // namespace

ProgramRequest ParseProgramArgs(const std::vector<std::string>& args) {
  ProgramRequest request;
  if (args.empty()) return request;
  if (args.size() == 1 && args[0] == "--help") {
    request.action = ProgramAction::kHelp;
    request.message = kUsage;
  } else if (args.size() == 1 && args[0] == "--version") {
    request.action = ProgramAction::kVersion;
    request.message = std::string("quivanto ") + QUIVANTO_VERSION + "\n";
  } else {
    request.action = ProgramAction::kUsageError;
    const bool known = args[0] == "--help" || args[0] == "--version";
    const std::string& bad = known ? args[1] : args[0];
    request.message = (known ? "quivanto: unexpected argument '" : "quivanto: unknown argument '") + bad +
                      "'\nTry 'quivanto --help'.\n";
  }
  return request;
}

}  // namespace quivanto

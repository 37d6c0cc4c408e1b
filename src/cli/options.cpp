#include "cli/options.h"

#include <charconv>
#include <string_view>

#include "datafile/data_file.h"

namespace quivanto {

const char kPrinterHelp[] =
    "Usage: quivanto-print [OPTIONS] [CHORD...]\n"
    "Prints for each chord text its diagram: the text, the rows of strings 1 to 6\n"
    "over frets 0 to 22, and the fret ruler.  Without CHORD arguments the chord\n"
    "texts are read from standard input, one a line.\n"
    "\n"
    "Options:\n"
    "  --bar               print only each chord text's interval bar, one line each\n"
    "  --transpose N       move each root N semitones first (negative: down)\n"
    "  --scales FILE       read the scale library from FILE, not Scale.txt\n"
    "  --tuning-file FILE  read the open notes from FILE, not Tuning.txt\n"
    "  --tuning NOTES      six open notes, string 1 first, as in E,B,G,D,A,E\n"
    "  --list-scales       print the title lines of the scale library\n"
    "  --help              print this help\n"
    "  --version           print the version\n"
    "\n"
    "Scale.txt and Tuning.txt are looked for in the current folder, in\n"
    "$XDG_DATA_HOME/quivanto (~/.local/share/quivanto), in the program's folder\n"
    "and in <program's folder>/../share/quivanto.\n"
    "\n"
    "Exit status: 0 ok; 1 a chord text ended with an error message; 2 bad usage\n"
    "or a data file that cannot be read.\n";

namespace {

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Six texts between commas, each a tuning field's text.
std::optional<Tuning> ParseTuning(std::string_view notes) {
  Tuning tuning;
  std::size_t count = 0;
  for (;;) {
    const std::size_t comma = notes.find(',');
    if (count < tuning.size()) tuning[count] = DecodeDataText(notes.substr(0, comma));
    ++count;
    if (comma == std::string_view::npos) break;
    notes.remove_prefix(comma + 1);
  }
  if (count != tuning.size()) return std::nullopt;
  return tuning;
}

enum class Option { kBar, kTranspose, kScales, kTuningFile, kTuning, kListScales, kHelp, kVersion };

struct OptionName {
  std::string_view name;
  Option option;
  bool takesValue;
};

constexpr OptionName kOptions[] = {
    {"--bar", Option::kBar, false},
    {"--transpose", Option::kTranspose, true},
    {"--scales", Option::kScales, true},
    {"--tuning-file", Option::kTuningFile, true},
    {"--tuning", Option::kTuning, true},
    {"--list-scales", Option::kListScales, false},
    {"--help", Option::kHelp, false},
    {"--version", Option::kVersion, false},
};

// Applies one option with its value; returns the usage error or "".
std::string Apply(Option option, const std::string& value, PrinterOptions& o) {
  switch (option) {
    case Option::kBar: o.barOnly = true; break;
    case Option::kListScales: o.listScales = true; break;
    case Option::kHelp: o.help = true; break;
    case Option::kVersion: o.version = true; break;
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
    case Option::kTuning: {
      auto tuning = ParseTuning(value);
      if (!tuning) return "--tuning: '" + value + "' is not six notes separated by commas";
      o.tuning = std::move(tuning);
      break;
    }
  }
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
  return parsed;
}

}  // namespace quivanto

// The command line of quivanto-print.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fretboard/diagram.h"

namespace quivanto {

struct PrinterOptions {
  bool barOnly = false;                   // --bar
  std::int64_t transpose = 0;             // --transpose N
  std::optional<std::string> scalesFile;  // --scales FILE
  std::optional<std::string> tuningFile;  // --tuning-file FILE
  std::optional<Tuning> tuning;           // --tuning NOTES, CP932 texts
  bool listScales = false;
  bool help = false;
  bool version = false;
  std::vector<std::string> chords;        // as given, UTF-8 or CP932
};

struct ParsedOptions {
  PrinterOptions options;
  std::string error;  // "" unless the command line is bad usage
};

// Options may stand anywhere before "--"; "--opt=value" equals "--opt value".
//   ParseOptions({"--bar", "Dm7"}).options.chords == {"Dm7"}
//   ParseOptions({"--transpose", "x"}).error == "--transpose: 'x' is not a whole number"
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The text of --help.
extern const char kPrinterHelp[];

}  // namespace quivanto

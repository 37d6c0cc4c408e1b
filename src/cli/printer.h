// quivanto-print as a function: arguments, streams and environment in, exit
// status out, so that tests and the fuzzer run it inside their own process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/file_source.h"
#include "sound/wav.h"

namespace quivanto {

struct PrinterEnvironment {
  DataEnvironment data;                  // where Scale.txt and Tuning.txt are looked up
  const DataFileSource* files = nullptr; // null: the real file system
  bool stdoutIsTerminal = false;         // flush each entry before its message
  sound::FileWriter writeFile = nullptr; // where --sound writes; null: the disk
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitChordError = 1;
inline constexpr int kExitUsage = 2;

// Runs the printer on the arguments behind the program name.
//   RunPrinter({"--bar", "C"}, in, out, err, env) == 0, out holds the C major bar
int RunPrinter(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, const PrinterEnvironment& env);

}  // namespace quivanto

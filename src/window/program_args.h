// The window program's command line: --help and --version, nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quivanto {

enum class ProgramAction { kRun, kHelp, kVersion, kUsageError };

struct ProgramRequest {
  ProgramAction action = ProgramAction::kRun;
  std::string message;  // what to print: the usage, the version or the error
};

// The arguments behind the program's name.
//   ParseProgramArgs({}).action == kRun
//   ParseProgramArgs({"-x"}).message == "quivanto: unknown argument '-x'\nTry 'quivanto --help'.\n"
ProgramRequest ParseProgramArgs(const std::vector<std::string>& args);

}  // namespace quivanto

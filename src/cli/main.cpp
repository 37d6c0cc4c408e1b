// quivanto-print: chord diagrams in a terminal.
#include <unistd.h>

#include <iostream>

#include "cli/printer.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const quivanto::DiskFileSource files;
  quivanto::PrinterEnvironment env;
  env.data = quivanto::DataEnvironment::FromProcess(argc > 0 ? argv[0] : nullptr);
  env.files = &files;
  env.stdoutIsTerminal = isatty(STDOUT_FILENO) != 0;
  const int status = quivanto::RunPrinter(args, std::cin, std::cout, std::cerr, env);
  std::cout.flush();
  // Diagrams that could not be written are lost: never report success then.
  if (!std::cout) {
    std::cerr << "quivanto-print: cannot write standard output\n";
    return quivanto::kExitUsage;
  }
  return status;
}

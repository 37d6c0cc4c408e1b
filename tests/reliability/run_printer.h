// Running quivanto-print on bad input, in-process or as the built program,
// always with a deadline: a run that hangs fails instead of stalling ctest.
#pragma once

#include <string>
#include <vector>

#include "cli/printer.h"

namespace quivanto::testing {

struct PrinterRun {
  int status = -1;  // exit status; -1 when the run was killed
  std::string out;
  std::string err;
};

// RunPrinter with the real file system and this lookup environment.
//   RunInProcess({"--version"}, "", PrinterEnvironment{}).status == 0
PrinterRun RunInProcess(const std::vector<std::string>& args, const std::string& in, const PrinterEnvironment& env);

// RunPrinter with the real file system; the data files are looked up in
// `dir` and in `dir`/xdg/quivanto only.
//   RunInProcess({"--bar", "C"}, "", dir).out == "p1|  |  |  |M3|  |  |p5|  |  |  |  |\n"
PrinterRun RunInProcess(const std::vector<std::string>& args, const std::string& in, const std::string& dir);

// A copy of the built program in `dir`/bin, started in `dir` with HOME=`dir`
// and XDG_DATA_HOME=`dir`/xdg, so that its lookup stays inside `dir`; as
// nobody when the test runs as root;
// standard input, output and error go through files inside `dir`.
// `stdoutPath` replaces the output file, as in "/dev/full".
//   RunProgram({"--version"}, "", dir).status == 0
PrinterRun RunProgram(const std::vector<std::string>& args, const std::string& in, const std::string& dir,
                      const std::string& stdoutPath = "");

// The folders a run in `dir` looks in, as the printer names them.
//   SearchedDirs("/t", false) == "/t, /t/xdg/quivanto"
std::string SearchedDirs(const std::string& dir, bool program);

}  // namespace quivanto::testing

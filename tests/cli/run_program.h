// The built program run as a user would: from a folder of its own, with an
// empty data home, finding its data files beside itself.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "datafile/temp_dir.h"

namespace quivanto::testing {

struct ProgramRun {
  std::string out, err;
  int status;
};

// Runs `program` with the shell words `tail`, behind the shell text `head`
// (a pipe into it), in `dir`/cwd with `dir` as HOME and data home.
//   RunProgramIn(dir, "", QUIVANTO_PRINT, "--version").status == 0
inline ProgramRun RunProgramIn(const TempDir& dir, const std::string& head, const std::string& program,
                               const std::string& tail) {
  std::filesystem::create_directories(dir / "cwd");
  const std::string command = "cd '" + (dir / "cwd") + "' && " + head + " env XDG_DATA_HOME='" + dir.path() +
                              "' HOME='" + dir.path() + "' '" + program + "' " + tail + " >'" + (dir / "out") +
                              "' 2>'" + (dir / "err") + "'";
  const int raw = std::system(command.c_str());
  return {ReadBytes(dir / "out"), ReadBytes(dir / "err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}

}  // namespace quivanto::testing

// The built program, run as a user would: from an empty folder, finding its
// data files beside itself.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "datafile/temp_dir.h"
#include "expected.h"

namespace quivanto {
namespace {

using testing::ReadBytes;
using testing::TempDir;

struct Outcome {
  std::string out, err;
  int status;
};

// Runs the shell command line `tail` after the program's path, in an empty
// folder with an empty data home.
Outcome RunProgram(const std::string& head, const std::string& tail) {
  TempDir dir;
  std::filesystem::create_directories(dir / "cwd");
  const std::string command = "cd '" + (dir / "cwd") + "' && " + head + " env XDG_DATA_HOME='" + dir.path() +
                              "' HOME='" + dir.path() + "' '" QUIVANTO_PRINT "' " + tail + " >'" + (dir / "out") +
                              "' 2>'" + (dir / "err") + "'";
  const int raw = std::system(command.c_str());
  return {ReadBytes(dir / "out"), ReadBytes(dir / "err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}

TEST(ProgramTest, PrintsAnArgumentsDiagram) {
  const Outcome run = RunProgram("", "'Abm/G7'");
  EXPECT_EQ(run.out, testing::kAbmOverG7Entry);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(ProgramTest, PrintsBarsOfInputLines) {
  const Outcome run = RunProgram("printf 'Dm7\\nDscDorian\\n' |", "--bar");
  EXPECT_EQ(run.out, testing::kDm7Bar + "\n" + testing::kDDorianBar + "\n");
  // The shipped library's own title line follows the prefix.
  EXPECT_EQ(run.err.rfind("Quivanto - スケール名 : ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("scDorian"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_EQ(run.status, 0);
}

TEST(ProgramTest, BadUsageExitsWithTwo) {
  const Outcome run = RunProgram("", "--transpose x C");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quivanto-print: --transpose: 'x' is not a whole number\nTry 'quivanto-print --help'.\n");
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace quivanto

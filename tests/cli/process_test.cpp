// The built program, run as a user would: from an empty folder, finding its
// data files beside itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "expected.h"
#include "run_program.h"

namespace quivanto {
namespace {

using testing::TempDir;

using Outcome = testing::ProgramRun;

// Runs the shell command line `tail` after the program's path, in an empty
// folder with an empty data home.
Outcome RunProgram(const std::string& head, const std::string& tail) {
  TempDir dir;
  return testing::RunProgramIn(dir, head, QUIVANTO_PRINT, tail);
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

// The build copies Instruments.txt beside the program.
TEST(ProgramTest, FindsTheShippedInstruments) {
  const Outcome run = RunProgram("", "--instrument ukulele --voicings 1 C");
  EXPECT_EQ(run.out.rfind("C\n", 0), 0u) << run.out;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(RunProgram("", "--list-instruments").out.rfind("guitar  E2 A2 D3 G3 B3 E4  22\n", 0), 0u);
}

TEST(ProgramTest, BadUsageExitsWithTwo) {
  const Outcome run = RunProgram("", "--transpose x C");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quivanto-print: --transpose: 'x' is not a whole number\nTry 'quivanto-print --help'.\n");
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace quivanto

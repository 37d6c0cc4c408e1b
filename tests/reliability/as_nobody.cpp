/*
 * Runs the current test again in a child without root's rights, with an environment variable as
 * the signal between the two processes. RerunAsNobody sets it and executes the same binary with a
 * filter for one test; DropToNobodyIfAsked finds it there, and the exit status brings the result
 * back.
 */
#include "as_nobody.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "child_process.h"

namespace quivanto::testing {

namespace {
// Apart from the 0 and 1 that a test run returns, so a child that could not start or drop root is
// not taken for a failed test.
constexpr int kCannotExec = 77;
}  // namespace

bool DropToNobodyIfAsked() {
  if (std::getenv(kAsNobodyVariable) == nullptr) return false;
  if (!BecomeNobody()) std::_Exit(kCannotExec);
  return true;
}

NobodyRun RerunAsNobody() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
  std::string self = "/proc/self/exe";
  const pid_t pid = fork();
  if (pid == 0) {
    setenv(kAsNobodyVariable, "1", 1);
    setenv("TMPDIR", "/tmp", 1);
    unsetenv("XDG_RUNTIME_DIR");  // root's, which nobody may not use
    char* argv[] = {self.data(), filter.data(), nullptr};
    execv(argv[0], argv);
    _exit(kCannotExec);
  }
  if (pid < 0) return NobodyRun::kCannotRun;
  const int status = WaitWithDeadline(pid);
  if (status == kCannotExec) return NobodyRun::kCannotRun;
  // A child killed at the deadline (-1) or ended by a signal (128 and up) counts as failed too.
  return status == 0 ? NobodyRun::kPassed : NobodyRun::kFailed;
}

}  // namespace quivanto::testing

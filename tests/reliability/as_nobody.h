// Root reads every file, so a row about a file without read permission is
// run again, in a child process of the test binary, as the user nobody.
#pragma once

namespace quivanto::testing {

// The environment variable that makes the test binary drop to nobody first.
inline constexpr const char kAsNobodyVariable[] = "QUIVANTO_TEST_AS_NOBODY";

enum class NobodyRun { kPassed, kFailed, kCannotRun };

// Runs the current test (its own full name as the filter) in a child as
// nobody, under the deadline.  Only for a test running as root.
//   RerunAsNobody() == NobodyRun::kPassed when the row holds for nobody
NobodyRun RerunAsNobody();

// Called first in main: drops to nobody when the variable is set.
//   DropToNobodyIfAsked() is false when the variable is unset
bool DropToNobodyIfAsked();

}  // namespace quivanto::testing

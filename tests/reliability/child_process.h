// Child processes of the tests: waiting under the deadline, dropping root.
#pragma once

#include <sys/types.h>

namespace quivanto::testing {

inline constexpr int kDeadlineSeconds = 20;

// The child's exit status, 128 + the signal that ended it, or -1 when it
// was still running at the deadline and has been killed.
//   WaitWithDeadline(fork-of("exit 3")) == 3
int WaitWithDeadline(pid_t pid);

// Makes the process the user nobody (root only); false when that fails.
//   BecomeNobody() then geteuid() == 65534
bool BecomeNobody();

}  // namespace quivanto::testing

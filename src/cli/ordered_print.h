// Bulk input printed on several threads, in the order of the input.
#pragma once

#include <iosfwd>

#include "cli/print_chord.h"

namespace quivanto {

// Threads this process may run on: the CPUs it is allowed (taskset -c 0 gives 1).
//   UsableThreads() == 15 on a 15-core machine
unsigned UsableThreads();

// Reads chord texts from `in`, one a line (LF ends a line, a CR before it is
// dropped, empty and blank-only lines are skipped), and prints each with the
// job, spread over up to `threads` threads.  The output of every line, and
// then the messages, are written block by block in input order.  The exit
// status: kExitChordError when any message is an error, else kExitOk.
//   PrintLinesInOrder(in("C\nH\n"), job, out, err, 4) == 1, out holds C's bar and the empty bar
int PrintLinesInOrder(std::istream& in, const PrintJob& job, std::ostream& out, std::ostream& err,
                      unsigned threads);

}  // namespace quivanto

// The hint cycle: one tick of the counter kept in the hint timer's Tag.
#pragma once

#include <string_view>

namespace quivanto {

inline constexpr int kHintInterval = 7000;  // milliseconds between ticks

struct HintTick {
  int counter = 0;         // the Tag after the tick
  std::string_view title;  // the hint to show; empty leaves the title alone
  bool stop = false;       // the cycle has ended: switch the timer off
};

// The tick from a counter: raise it, show hint (counter - 1) from a counter
// of 2, hint 13 beyond; past 14 the counter goes back to 0 and the cycle stops.
//   TickHintCycle(0) == {1, "", false}; TickHintCycle(1).title == kHints[0]
//   TickHintCycle(14) == {0, kHints[12], true}
HintTick TickHintCycle(int counter);

}  // namespace quivanto

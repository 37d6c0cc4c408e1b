#include "window/hint_cycle.h"

#include <algorithm>

#include "window/window_texts.h"

namespace quivanto {

HintTick TickHintCycle(int counter) {
  HintTick tick;
  tick.counter = counter + 1;
  if (tick.counter > 1) {
    const int k = std::min<int>(tick.counter - 1, static_cast<int>(kHints.size()));
    tick.title = kHints[static_cast<std::size_t>(k - 1)];
  }
  if (tick.counter > static_cast<int>(kHints.size()) + 1) {
    tick.counter = 0;
    tick.stop = true;
  }
  return tick;
}

}  // namespace quivanto

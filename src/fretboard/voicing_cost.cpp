#include "fretboard/voicing_cost.h"

#include <algorithm>

namespace quivanto {

namespace {
constexpr int kMuted = -1;
}  // namespace

// The weights were fitted to a chord book (docs/VOICINGS.md).
int ShapeCost(std::span<const std::int8_t> frets, const CostFacts& facts) {
  const int n = static_cast<int>(frets.size());
  int low = 99, high = 0, first = -1, last = -1, mutes = 0, opens = 0, fretted = 0;
  for (int s = 0; s < n; ++s) {
    const int f = frets[s];
    if (f == kMuted) {
      ++mutes;
      continue;
    }
    if (first < 0) first = s;
    last = s;
    if (f == 0) ++opens;
    if (f > 0) low = std::min(low, f), high = std::max(high, f), ++fretted;
  }
  const int position = high == 0 ? 0 : low;
  const int span = high == 0 ? 0 : high - low;
  int inner = 0;
  for (int s = std::max(first, 0); s <= last; ++s) inner += frets[s] == kMuted;
  const bool barre = fretted > facts.fingers;
  // Frets the shape reaches below the fretted bass, which a hand holds with
  // its first finger.
  const int behind = first >= 0 && frets[first] > 0 ? frets[first] - low : 0;
  // A muted string takes more of the sound the fewer strings there are.
  const int mute = n <= 4 ? 48 : n == 5 ? 24 : 12;
  return 12 * position + 10 * span + 3 * facts.fingers + mute * (mutes - inner) + 2 * mute * inner +
         opens * std::max(0, position - 2) + 3 * behind + (opens > 0 ? 4 : 0) + (facts.fifthLeftOut ? 10 : 0) +
         (barre ? 5 : 0);
}

}  // namespace quivanto

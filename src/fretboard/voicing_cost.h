// The cost FindVoicings ranks by: what a shape asks of the hand and how it
// sounds, lower first.  The README's "Voicings" > "Order" gives the terms.
#pragma once

#include <cstdint>
#include <span>

namespace quivanto {

// What the cost reads of a voicing beside its frets.
struct CostFacts {
  int fingers = 0;            // fingers the hand needs
  bool fifthLeftOut = false;  // the tone that may be left out is silent
};

// The cost of the frets (low string first, -1 muted) with the facts the
// search worked out.  ShapeCost(x 3 2 0 1 0, {3 fingers}) == 63
int ShapeCost(std::span<const std::int8_t> frets, const CostFacts& facts);

}  // namespace quivanto

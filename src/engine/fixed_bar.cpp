#include "engine/fixed_bar.h"

namespace quivanto {

namespace {

// IntervalTemplate placed at each pitch class: the labels above a bass.
struct RotatedTemplates {
  char bars[12][kBarLength];
  constexpr RotatedTemplates() : bars() {
    for (std::size_t k = 0; k < 12; ++k) {
      for (std::size_t i = 0; i < kBarLength; ++i) {
        bars[k][i] = IntervalTemplate[(i + kBarLength - kCellWidth * k) % kBarLength];
      }
    }
  }
};
constexpr RotatedTemplates kAboveBass;

}  // namespace

const char* BarAboveBass(int bassClass) { return kAboveBass.bars[bassClass]; }

}  // namespace quivanto

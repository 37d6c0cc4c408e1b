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

void PlaceAtRootFixed(int pitchClass, const FixedBar& bar, FixedBar& output) {
  // Cell k of the root lands in cell (k + pitchClass) mod 12: read the bar
  // twice over from the right offset.
  char doubled[2 * kBarLength];
  std::memcpy(doubled, bar.data(), kBarLength);
  std::memcpy(doubled + kBarLength, bar.data(), kBarLength);
  const std::size_t skip = (kBarLength - kCellWidth * static_cast<std::size_t>(pitchClass)) % kBarLength;
  std::memcpy(output.data(), doubled + skip, kBarLength);
}

void ApplyBassFixed(FixedBar& bar, std::string_view rest) {
  const std::string_view bass = SlashBass(rest);
  if (bass.empty()) return;
  const int pitchClass = NoteIndex(bass);
  const char* reference = kAboveBass.bars[pitchClass];
  for (std::size_t i = 0; i < kBarLength; ++i) {
    const unsigned char keep = bar[i] == ' ' ? 0 : 0xFF;
    bar[i] = static_cast<char>((reference[i] & keep) | (' ' & ~keep));
  }
  const std::size_t at = static_cast<std::size_t>(pitchClass) * kCellWidth;
  bar[at] = 'p';
  bar[at + 1] = '1';
}

void OverlayFixed(FixedBar& base, const FixedBar& top) {
  for (std::size_t i = 0; i < kBarLength; ++i) {
    const unsigned char take = top[i] == ' ' ? 0 : 0xFF;
    base[i] = static_cast<char>((top[i] & take) | (base[i] & ~take));
  }
}

}  // namespace quivanto

// Whole 36-character bars held in place, for the engine's hot path: a chord
// text resolves without a heap allocation when every bar on the way is whole.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/interval_bar.h"
#include "engine/text.h"

namespace quivanto {

using FixedBar = std::array<char, kBarLength>;

// A constant bar as a FixedBar.  ToFixedBar(EmptyBar)[2] == '|'
inline FixedBar ToFixedBar(std::string_view bar) {
  FixedBar b;
  std::memcpy(b.data(), bar.data(), kBarLength);
  return b;
}

// The bar's text.  BarText(ToFixedBar(RootOnlyBar)) == RootOnlyBar
inline std::string_view BarText(const FixedBar& bar) { return std::string_view(bar.data(), bar.size()); }

// True when `text` contains `key`.  Contains("m7(b5)", "b5") == true
inline bool Contains(std::string_view text, std::string_view key) {
  return FindShort(text, key) != std::string_view::npos;
}

// The bar operations on a bar's characters, one implementation for whole
// bars and for library lines of any length; the string forms (PlaceAtRoot,
// ApplyBass, OverlayBar) and the fixed forms below wrap them.  A whole bar's
// span has its length in its type, so that its copies and loops are of a
// known length.

// The bar placed at a pitch class: the bar read twice over from the cell
// that lands on C, at most kBarLength characters (fewer from a bar shorter
// than 18); `out` may be the bar.  Returns how many were written.
//   PlaceAtRootCells(2, <C triad>, out) == 36, p1 in cell 2
template <std::size_t Extent>
std::size_t PlaceAtRootCells(int pitchClass, std::span<const char, Extent> bar, std::span<char, kBarLength> out) {
  // Cell k of the root lands in cell (k + pitchClass) mod 12.  Only the
  // doubled bar's first two whole bars can be read.
  const std::size_t n = bar.size();
  const std::size_t skip = kBarLength - kCellWidth * static_cast<std::size_t>(pitchClass);
  if (skip >= 2 * n) return 0;
  const std::size_t take = std::min(kBarLength, 2 * n - skip);
  char doubled[2 * kBarLength];
  const std::size_t first = std::min(n, 2 * kBarLength);
  std::memcpy(doubled, bar.data(), first);
  std::memcpy(doubled + first, bar.data(), std::min(n, 2 * kBarLength - first));
  std::memcpy(out.data(), doubled + skip, take);
  return take;
}

// The labels of IntervalTemplate placed at a pitch class: those above a bass.
//   BarAboveBass(4)[12] == 'p'
const char* BarAboveBass(int bassClass);

// Relabels the tones of the bar's first kBarLength characters, in place,
// above the bass's pitch class, which becomes p1.
//   RelabelAboveBass(4, <C triad>): C m6, E p1, G m3
template <std::size_t Extent>
void RelabelAboveBass(int bassClass, std::span<char, Extent> bar) {
  const char* reference = BarAboveBass(bassClass);
  const std::size_t n = std::min(bar.size(), kBarLength);
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char keep = bar[i] == ' ' ? 0 : 0xFF;
    bar[i] = static_cast<char>((reference[i] & keep) | (' ' & ~keep));
  }
  const std::size_t at = static_cast<std::size_t>(bassClass) * kCellWidth;
  if (at < bar.size()) bar[at] = 'p';
  if (at + 1 < bar.size()) bar[at + 1] = '1';
}

// Every non-blank character of the top over the base, in place, within the
// first kBarLength characters of both.  OverlayCells(<G7>, <Ab minor over G>)
// gives G7 with b9 and b13
template <std::size_t BaseExtent, std::size_t TopExtent>
void OverlayCells(std::span<char, BaseExtent> base, std::span<const char, TopExtent> top) {
  const std::size_t n = std::min({base.size(), top.size(), kBarLength});
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char take = top[i] == ' ' ? 0 : 0xFF;
    base[i] = static_cast<char>((top[i] & take) | (base[i] & ~take));
  }
}

// PlaceAtRoot of a whole bar at a pitch class: the cells rotated.
//   PlaceAtRootFixed(2, <C triad>, out): p1 in cell 2
inline void PlaceAtRootFixed(int pitchClass, const FixedBar& bar, FixedBar& output) {
  PlaceAtRootCells(pitchClass, std::span<const char, kBarLength>(bar), std::span<char, kBarLength>(output));
}

// ApplyBass on a whole bar, in place.
//   ApplyBassFixed(<C triad>, "/E"): C m6, E p1, G m3
inline void ApplyBassFixed(FixedBar& bar, std::string_view rest) {
  const std::string_view bass = SlashBass(rest);
  if (!bass.empty()) RelabelAboveBass(NoteIndex(bass), std::span<char, kBarLength>(bar));
}

// OverlayBar on whole bars: every non-blank character of the top over the base.
//   OverlayFixed(<G7>, <Ab minor over G>) gives G7 with b9 and b13
inline void OverlayFixed(FixedBar& base, const FixedBar& top) {
  OverlayCells(std::span<char, kBarLength>(base), std::span<const char, kBarLength>(top));
}

// ChordFormula into a whole bar.  ChordFormulaFixed("m7", out): p1, m3, p5, m7
void ChordFormulaFixed(std::string_view quality, FixedBar& output);

}  // namespace quivanto

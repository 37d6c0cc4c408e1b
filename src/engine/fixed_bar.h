// Whole 36-character bars held in place, for the engine's hot path: a chord
// text resolves without a heap allocation when every bar on the way is whole.
#pragma once

#include <array>
#include <cstring>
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

// PlaceAtRoot of a whole bar at a pitch class: the cells rotated.
//   PlaceAtRootFixed(2, <C triad>, out): p1 in cell 2
void PlaceAtRootFixed(int pitchClass, const FixedBar& bar, FixedBar& output);

// ApplyBass on a whole bar, in place.
//   ApplyBassFixed(<C triad>, "/E"): C m6, E p1, G m3
void ApplyBassFixed(FixedBar& bar, std::string_view rest);

// OverlayBar on whole bars: every non-blank character of the top over the base.
//   OverlayFixed(<G7>, <Ab minor over G>) gives G7 with b9 and b13
void OverlayFixed(FixedBar& base, const FixedBar& top);

// ChordFormula into a whole bar.  ChordFormulaFixed("m7", out): p1, m3, p5, m7
void ChordFormulaFixed(std::string_view quality, FixedBar& output);

}  // namespace quivanto

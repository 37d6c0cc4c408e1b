// Laying an absolute bar out along a string: one cell per fret.
#pragma once

#include <string>
#include <string_view>

namespace quivanto {

// Cells of the bar from the start note's pitch class on, wrapping round the
// octave; `cells` cells of three characters.
//   FretRow(<A minor>, "E", 23, row): p5 at frets 0 and 12, p1 at 5 and 17
void FretRow(std::string_view bar, std::string_view startNote, int cells, std::string& output);

}  // namespace quivanto

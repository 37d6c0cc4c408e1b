// A shape as a player writes it: frets low string first, x for a muted string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quivanto {

// The frets of a shape written as words between blanks ("x 3 2 0 1 0", "8 10
// 10 9 8 8") or, without a blank, one character a string ("x32010"); x or X
// mutes a string (kMuted), a fret is a whole number 0 to 99.  `badWord` is
// the first word that is no fret, and then `frets` is empty.
//   ParseFrets("x32010").frets == {-1, 3, 2, 0, 1, 0}, ParseFrets("x 3 y").badWord == "y"
struct ParsedFrets {
  std::vector<std::int8_t> frets;
  std::string badWord;
};
ParsedFrets ParseFrets(std::string_view text);

}  // namespace quivanto

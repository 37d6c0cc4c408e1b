// Inside the lead-sheet reader a chord text is one byte a character: ASCII
// stays, the few symbols lead sheets use beyond ASCII get a byte of their own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quivanto::lead_sheet {

inline constexpr char kDelta = '\x80';        // Δ, CP932 83 A2
inline constexpr char kDegree = '\x81';       // °, CP932 81 8B
inline constexpr char kSlashedO = '\x82';     // ø, CP932 user-defined F0 40
inline constexpr char kSlashedOCap = '\x83';  // Ø, CP932 user-defined F0 80
inline constexpr char kFlat = '\x84';         // ♭, CP932 81 F3
inline constexpr char kSharp = '\x85';        // ♯, CP932 81 F2
inline constexpr char kWideBlank = '\x86';    // the ideographic space, CP932 81 40
inline constexpr char kOther = '\x87';        // any other character beyond ASCII

struct Units {
  std::string text;                  // one byte a character
  std::vector<std::size_t> offsets;  // byte offset of each character in the CP932 text, and its size at the end
};

// The characters of a CP932 text.  ToUnits("B\x81\xF3") gives "B\x84", offsets {0, 1, 3}
Units ToUnits(std::string_view cp932);

// The CP932 text of characters; kOther, whose bytes are not known here, as "?".
//   UnitsToCp932("b\x84") == "b\x81\xF3"
std::string UnitsToCp932(std::string_view units);

}  // namespace quivanto::lead_sheet

// Small text helpers the song reader and writers share; CP932 bytes.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/text.h"

namespace quivanto {

// Bytes of the character at `i`: 2 for a lead byte with its trail, else 1.
//   CharLength("\x83\x5C", 0) == 2, CharLength("a", 0) == 1
inline std::size_t CharLength(std::string_view s, std::size_t i) {
  return IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without blanks and tabs at either end.  TrimBlanks(" a b\t") == "a b"
inline std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace quivanto

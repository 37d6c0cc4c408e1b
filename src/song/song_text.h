// Small text helpers the song reader and writers share; UTF-8 bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "datafile/data_file.h"

namespace quivanto {

// Bytes of the character at `i`: the length of a well-formed UTF-8 sequence
// there, else 1, so that markup (always ASCII) is never taken into one.
//   CharLength("\xC3\xA9", 0) == 2, CharLength("\xC3[", 0) == 1, CharLength("a", 0) == 1
inline std::size_t CharLength(std::string_view s, std::size_t i) {
  return std::max<std::size_t>(1, Utf8SequenceLength(s.substr(i)));
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without blanks and tabs at either end.  TrimBlanks(" a b\t") == "a b"
inline std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace quivanto

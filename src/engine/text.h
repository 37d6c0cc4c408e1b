// Text helpers on code page 932 byte strings: one byte per column, double-byte
// characters kept whole. None of them depends on the locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quivanto {

// True for a byte that opens a double-byte CP932 character.
//   IsCp932LeadByte('\x83') == true, IsCp932LeadByte('A') == false
bool IsCp932LeadByte(unsigned char byte);

// The text with ASCII A-Z lowered; the second byte of a double-byte character
// is never touched.  AsciiLower("ScDorian") == "scdorian"
std::string AsciiLower(std::string_view text);

// One character made a capital: a-z become A-Z, every other byte stays.
//   AsciiUpper('d') == 'D', AsciiUpper('#') == '#'
char AsciiUpper(char c);

// The text without its blanks (the space character only).
//   RemoveBlanks(" C m7 ") == "Cm7"
std::string RemoveBlanks(std::string_view text);

// Replaces every occurrence of `from`, left to right, without rescanning
// what was inserted.  ReplaceAll("Conf", "on", "/") leaves "C/f"
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// Position of the first `key` at or after `from`, or npos: a plain loop,
// quicker than the library's search on the few bytes of a chord symbol.
//   FindShort("m7/G", "/") == 2, FindShort("Conf", "on", 2) == npos
inline std::size_t FindShort(std::string_view text, std::string_view key, std::size_t from = 0) {
  if (key.empty() || key.size() > text.size()) return std::string_view::npos;
  const std::size_t last = text.size() - key.size();
  for (std::size_t i = from; i <= last; ++i) {
    if (text[i] != key[0]) continue;
    std::size_t j = 1;
    while (j < key.size() && text[i + j] == key[j]) ++j;
    if (j == key.size()) return i;
  }
  return std::string_view::npos;
}

// The whole text as a number (an integer type or double); nullopt for an
// empty text, a text with anything more, or a value out of range.
//   ParseNumber<int>("24") == 24, ParseNumber<int>("12.5") == nullopt, ParseNumber<double>("0.5") == 0.5
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits a text into lines at CR LF, a lone CR or a lone LF; a break at the
// very end opens no further line.  SplitLines("a\r\nb\rc\n") == {"a","b","c"}
std::vector<std::string> SplitLines(std::string_view text);

// Position of `needle` in `haystack` at a character boundary, or npos.
//   FindAtBoundary("\x83s" "sc", "sc") == 2 (the 's' after 0x83 is a trail byte)
std::size_t FindAtBoundary(std::string_view haystack, std::string_view needle);

}  // namespace quivanto

#include "fretboard/frets_text.h"

#include "engine/text.h"
#include "fretboard/voicing.h"

namespace quivanto {

namespace {

constexpr int kHighestWritten = 99;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One word as a fret, or false.
bool ReadFret(std::string_view word, int& fret) {
  if (word == "x" || word == "X") {
    fret = kMuted;
    return true;
  }
  // Digits only: no sign, no blank, no point.
  for (char c : word) {
    if (c < '0' || c > '9') return false;
  }
  const auto n = ParseNumber<int>(word);
  if (!n || *n > kHighestWritten) return false;
  fret = *n;
  return true;
}

}  // namespace

ParsedFrets ParseFrets(std::string_view text) {
  ParsedFrets parsed;
  std::vector<std::string_view> words;
  bool blanks = false;
  for (char c : text) blanks = blanks || IsBlank(c);
  if (blanks) {
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && IsBlank(text[i])) ++i;
      const std::size_t start = i;
      while (i < text.size() && !IsBlank(text[i])) ++i;
      if (i > start) words.push_back(text.substr(start, i - start));
    }
  } else {
    for (std::size_t i = 0; i < text.size();) {
      // A character of several bytes stays whole, for the message.
      std::size_t n = 1;
      while (static_cast<unsigned char>(text[i]) >= 0x80 && i + n < text.size() &&
             (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
        ++n;
      }
      words.push_back(text.substr(i, n));
      i += n;
    }
  }
  for (std::string_view word : words) {
    int fret = 0;
    if (!ReadFret(word, fret)) {
      parsed.frets.clear();
      parsed.badWord = word;
      return parsed;
    }
    parsed.frets.push_back(static_cast<std::int8_t>(fret));
  }
  return parsed;
}

}  // namespace quivanto

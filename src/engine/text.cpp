#include "engine/text.h"

#include <algorithm>

namespace quivanto {

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (IsCp932LeadByte(c)) {
      ++i;  // the trail byte may look like a letter; leave it
    } else if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string RemoveBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::size_t pos = FindShort(text, from);
  if (pos == std::string::npos) return;
  const auto inside = [&text](std::string_view s) {
    return !s.empty() && s.data() >= text.data() && s.data() < text.data() + text.size();
  };
  if (to.size() <= from.size() && !inside(from) && !inside(to)) {
    // Shrinking or equal: written in place, behind the read position.
    std::size_t write = pos;
    std::size_t read = pos;
    while (pos != std::string::npos) {
      std::copy(text.begin() + read, text.begin() + pos, text.begin() + write);
      write += pos - read;
      std::copy(to.begin(), to.end(), text.begin() + write);
      write += to.size();
      read = pos + from.size();
      pos = FindShort(text, from, read);
    }
    std::copy(text.begin() + read, text.end(), text.begin() + write);
    text.resize(write + (text.size() - read));
    return;
  }
  // Growing: the matches are found first, then the text is widened once and
  // filled from the back, so a short text stays in its own buffer.
  std::size_t found[16];
  std::size_t count = 0;
  for (std::size_t p = pos; p != std::string::npos; p = FindShort(text, from, p + from.size())) {
    if (count == 16 || inside(from) || inside(to)) {
      count = 17;
      break;
    }
    found[count++] = p;
  }
  if (count <= 16) {
    const std::size_t oldSize = text.size();
    const std::size_t grow = to.size() - from.size();
    text.resize(oldSize + count * grow);
    std::size_t end = oldSize;  // end of the part still to move, in old positions
    for (std::size_t k = count; k-- > 0;) {
      const std::size_t tail = found[k] + from.size();
      std::copy_backward(text.begin() + tail, text.begin() + end, text.begin() + end + (k + 1) * grow);
      std::copy(to.begin(), to.end(), text.begin() + found[k] + k * grow);
      end = found[k];
    }
    return;
  }
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t last = 0;
  while (pos != std::string::npos) {
    out.append(text, last, pos - last);
    out.append(to);
    last = pos + from.size();
    pos = FindShort(text, from, last);
  }
  out.append(text, last, std::string::npos);
  text.swap(out);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::size_t FindAtBoundary(std::string_view haystack, std::string_view needle) {
  if (needle.empty()) return std::string_view::npos;
  for (std::size_t i = 0; i + needle.size() <= haystack.size();) {
    if (haystack.compare(i, needle.size(), needle) == 0) return i;
    i += IsCp932LeadByte(static_cast<unsigned char>(haystack[i])) ? 2 : 1;
  }
  return std::string_view::npos;
}

}  // namespace quivanto

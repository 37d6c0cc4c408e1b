#include <iconv.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "datafile/data_file.h"

namespace quivanto {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsAscii(std::string_view bytes) {
  for (unsigned char c : bytes) {
    if (c >= 0x80) return false;
  }
  return true;
}


// Converts with iconv; where the input holds no convertible character,
// `skip` tells how many bytes the "?" stands for.
template <typename Skip>
std::string Convert(const char* to, const char* from, std::string_view in, Skip skip) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in.size(), '?');
  std::string out;
  out.resize(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  std::size_t used = 0;
  while (srcLeft > 0) {
    char* dst = out.data() + used;
    std::size_t dstLeft = out.size() - used;
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // EILSEQ (invalid or unmappable) or EINVAL (cut short at the end).
    if (out.size() - used < 1) out.resize(out.size() * 2);
    out[used++] = '?';
    const std::size_t n = errno == EINVAL ? srcLeft : skip(std::string_view(src, srcLeft));
    src += n;
    srcLeft -= n;
  }
  iconv_close(cd);
  out.resize(used);
  return out;
}

// Latin letters CP932 has no place for travel in its user-defined area, which
// iconv maps to U+E000 onwards, so that they come back out: ø and Ø (the
// half-diminished signs, which the lead-sheet reader knows as F0 40 and F0 80)
// as its first character and the last of its first row, every other letter of
// U+00C0-U+017F at kLatinArea + (letter - kLatinFirst).  × and ÷ CP932 holds.
constexpr char32_t kLatinFirst = 0xC0, kLatinLast = 0x17F, kLatinArea = 0xE100;
constexpr char32_t kSlashedO = 0xF8, kSlashedOCap = 0xD8;
constexpr char32_t kSlashedOArea = 0xE000, kSlashedOCapArea = 0xE03F;

bool CarriedInArea(char32_t c) {
  return c >= kLatinFirst && c <= kLatinLast && c != 0xD7 && c != 0xF7 && c != kSlashedO && c != kSlashedOCap;
}

char32_t IntoArea(char32_t c) {
  if (c == kSlashedO) return kSlashedOArea;
  if (c == kSlashedOCap) return kSlashedOCapArea;
  return CarriedInArea(c) ? kLatinArea + (c - kLatinFirst) : c;
}

char32_t OutOfArea(char32_t p) {
  if (p == kSlashedOArea) return kSlashedO;
  if (p == kSlashedOCapArea) return kSlashedOCap;
  if (p < kLatinArea || p > kLatinArea + (kLatinLast - kLatinFirst)) return p;
  const char32_t c = p - kLatinArea + kLatinFirst;
  return CarriedInArea(c) ? c : p;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {  // only the BMP is carried
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The UTF-8 text with the carried letters moved into the user-defined area
// (`inward`) or back out of it, in one pass; ill-formed bytes are copied.
std::string Carry(std::string_view text, bool inward) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Utf8SequenceLength(text.substr(i));
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // Letters are two bytes long, their area places three.
    if (n != (inward ? 2u : 3u)) {
      const std::size_t step = n == 0 ? 1 : n;
      out.append(text, i, step);
      i += step;
      continue;
    }
    char32_t c = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    const char32_t to = inward ? IntoArea(c) : OutOfArea(c);
    if (to == c) {
      out.append(text, i, n);
    } else {
      AppendUtf8(out, to);
    }
    i += n;
  }
  return out;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.empty()) return 0;
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < n || b(1) < lo || b(1) > hi) return 0;
  for (std::size_t i = 2; i < n; ++i) {
    if (b(i) < 0x80 || b(i) > 0xBF) return 0;
  }
  return n;
}

bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t n = Utf8SequenceLength(bytes);
    if (n == 0) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  if (IsAscii(cp932)) return std::string(cp932);
  return Carry(Convert("UTF-8", "CP932", cp932, [](std::string_view) { return std::size_t{1}; }), false);
}

std::string Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert("CP932", "UTF-8", Carry(utf8, true), [](std::string_view rest) {
    const std::size_t n = Utf8SequenceLength(rest);
    return n == 0 ? std::size_t{1} : n;
  });
}

std::string DecodeDataText(std::string_view bytes) {
  std::string_view text = bytes;
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  if (IsValidUtf8(text)) return Utf8ToCp932(text);
  return std::string(bytes);
}

}  // namespace quivanto

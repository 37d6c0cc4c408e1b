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

// Length of the well-formed UTF-8 sequence at the start of `s`, 0 if none:
// no overlong forms, no surrogates, nothing above U+10FFFF.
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

// Letters CP932 has no place for but chord symbols use, carried in its
// user-defined area so that they come back out: ø (half-diminished) as F0 40,
// Ø as F0 80.  iconv maps that area to U+E000 onwards.
struct CarriedLetter {
  std::string_view utf8;
  std::string_view privateUse;  // UTF-8 of the user-defined character
};
constexpr CarriedLetter kCarried[] = {{"\xC3\xB8", "\xEE\x80\x80"}, {"\xC3\x98", "\xEE\x80\xBF"}};

// The UTF-8 text with the carried letters moved into the user-defined area
// (`inward`) or back out of it.
std::string Carry(std::string_view text, bool inward) {
  std::string out(text);
  for (const CarriedLetter& c : kCarried) {
    const std::string_view from = inward ? c.utf8 : c.privateUse;
    const std::string_view to = inward ? c.privateUse : c.utf8;
    for (std::size_t p = 0; (p = out.find(from, p)) != std::string::npos; p += to.size()) out.replace(p, from.size(), to);
  }
  return out;
}

}  // namespace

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

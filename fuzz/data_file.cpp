// Data-file bytes: encoding detection, conversion both ways, line splitting
// and the instruments parser.  The whole input is the file's content.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/data_file.h"
#include "engine/text.h"
#include "fretboard/instrument.h"

namespace {

using namespace quivanto;

void Require(bool ok) {
  if (!ok) std::abort();
}

// UTF-8 validity by decoding code points, a second reading of the rule.
bool ReferenceValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    std::uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
      const unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (t & 0x3F);
    }
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

// The same bytes as an instruments file: every preset kept is in range, and
// every other line that holds a word and is no comment gets one message.
void CheckInstruments(const std::vector<std::string>& lines) {
  const InstrumentList list = ParseInstruments(lines, "I");
  std::size_t entries = 0;
  for (const std::string& line : lines) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] != '#') ++entries;
  }
  Require(list.instruments.size() + list.errors.size() == entries);
  for (const Instrument& i : list.instruments) {
    Require(!i.name.empty() && i.name[0] != '#');
    Require(i.pitches.size() >= kMinStrings && i.pitches.size() <= kMaxStrings);
    Require(i.lastFret >= kMinLastFret && i.lastFret <= kMaxLastFret);
    for (int p : i.pitches) Require(p >= 0 && p + i.lastFret <= 127);
  }
  for (const std::string& e : list.errors) Require(e.rfind("I:", 0) == 0);
}

// The text with every CR LF and lone CR made an LF.
std::string NormalizeBreaks(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void CheckLines(std::string_view text) {
  const std::vector<std::string> lines = SplitLines(text);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Require(lines[i].find_first_of("\r\n") == std::string::npos);
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) joined += '\n';
  Require(joined == NormalizeBreaks(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  const std::string_view body = bytes.substr(0, kBom.size()) == kBom ? bytes.substr(kBom.size()) : bytes;

  const bool utf8 = IsValidUtf8(body);
  Require(utf8 == ReferenceValidUtf8(body));

  const std::string decoded = DecodeDataText(bytes);
  if (!utf8) Require(decoded == bytes);

  // Whatever came in, the CP932 text settles after one trip through UTF-8.
  const std::string shown = Cp932ToUtf8(decoded);
  Require(IsValidUtf8(shown));
  const std::string settled = Utf8ToCp932(shown);
  Require(Utf8ToCp932(Cp932ToUtf8(settled)) == settled);
  if (utf8) Require(settled == decoded);

  // ASCII and the letters of U+00C0-U+017F (lead bytes C3 to C5) all come back out.
  const bool latin = std::all_of(body.begin(), body.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b < 0xC0 || (b >= 0xC3 && b <= 0xC5);
  });
  if (utf8 && latin) Require(shown == body);

  if (utf8 && body.substr(0, kBom.size()) != kBom) {
    std::string withBom(kBom);
    withBom += body;
    Require(DecodeDataText(withBom) == decoded);
  }

  CheckLines(bytes);
  const DataFile file = DataFileFromBytes(bytes, "/in/Scale.txt");
  Require(file.ok == (SplitLines(decoded).size() <= kMaxDataFileLines));
  if (file.ok) Require(file.lines == SplitLines(decoded));
  if (file.ok) CheckInstruments(file.lines);
  return 0;
}

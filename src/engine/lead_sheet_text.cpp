#include "engine/lead_sheet_text.h"

#include "engine/text.h"

namespace quivanto::lead_sheet {

namespace {

struct WideSymbol {
  std::string_view cp932;
  char unit;
};

constexpr WideSymbol kWideSymbols[] = {
    {"\x83\xA2", kDelta}, {"\x81\x8B", kDegree}, {"\xF0\x40", kSlashedO}, {"\xF0\x80", kSlashedOCap},
    {"\x81\xF3", kFlat},  {"\x81\xF2", kSharp},  {"\x81\x40", kWideBlank},
};

}  // namespace

Units ToUnits(std::string_view cp932) {
  Units u;
  u.text.reserve(cp932.size());
  u.offsets.reserve(cp932.size() + 1);
  for (std::size_t i = 0; i < cp932.size();) {
    const unsigned char c = static_cast<unsigned char>(cp932[i]);
    u.offsets.push_back(i);
    if (c < 0x80) {
      u.text += static_cast<char>(c);
      ++i;
      continue;
    }
    const std::size_t n = IsCp932LeadByte(c) && i + 1 < cp932.size() ? 2 : 1;
    char unit = kOther;
    for (const WideSymbol& w : kWideSymbols) {
      if (cp932.substr(i, n) == w.cp932) unit = w.unit;
    }
    u.text += unit;
    i += n;
  }
  u.offsets.push_back(cp932.size());
  return u;
}

std::string UnitsToCp932(std::string_view units) {
  std::string out;
  for (char c : units) {
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
      continue;
    }
    std::string_view bytes = "?";
    for (const WideSymbol& w : kWideSymbols) {
      if (w.unit == c) bytes = w.cp932;
    }
    out += bytes;
  }
  return out;
}

}  // namespace quivanto::lead_sheet

// Bars written the way a reader checks them: root-relative bars as labels in
// cell order, absolute bars as note:label pairs.  Built from fixed tables so
// that no engine routine vouches for its own result.
#pragma once

#include <gtest/gtest.h>

#include "cp932.h"

#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace quivanto::testing {

inline constexpr std::string_view kLabels[12] = {"p1", "m2", "M2", "m3", "M3", "p4",
                                                 "tt", "p5", "m6", "M6", "m7", "M7"};
inline constexpr std::string_view kSharpNames[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                                     "F#", "G",  "G#", "A",  "A#", "B"};

inline std::string BlankBar() {
  std::string bar;
  for (int i = 0; i < 12; ++i) bar += "  |";
  return bar;
}

// Root-relative bar holding each label in its own cell.
//   Rel("p1 M3 p5") == "p1|  |  |  |M3|  |  |p5|  |  |  |  |"
inline std::string Rel(std::string_view labels) {
  std::string bar = BlankBar();
  std::istringstream in{std::string(labels)};
  for (std::string label; in >> label;) {
    int cell = -1;
    for (int i = 0; i < 12; ++i) {
      if (kLabels[i] == label) cell = i;
    }
    if (cell < 0) {
      ADD_FAILURE() << "no such label in the test table: " << label;
      continue;
    }
    bar.replace(3 * cell, 2, label);
  }
  return bar;
}

// Absolute bar: any two characters in the cell of a sharp note name.
//   Abs("D:p1 F#:M3 A:p5") has p1 in cell 2, M3 in cell 6, p5 in cell 9
inline std::string Abs(std::string_view cells) {
  std::string bar = BlankBar();
  std::istringstream in{std::string(cells)};
  for (std::string item; in >> item;) {
    const std::size_t colon = item.find(':');
    int cell = -1;
    for (int i = 0; i < 12; ++i) {
      if (colon != std::string::npos && kSharpNames[i] == item.substr(0, colon)) cell = i;
    }
    if (cell < 0 || item.size() != colon + 3) {
      ADD_FAILURE() << "bad note:label in the test table: " << item;
      continue;
    }
    bar.replace(3 * cell, 2, item.substr(colon + 1));
  }
  return bar;
}

// A readable, unique test name for a chord or quality text.
//   CaseName("7(#5)") == "7_Sharp5_", CaseName("") == "empty"
inline std::string CaseName(std::string_view text) {
  if (text.empty()) return "empty";
  std::string name;
  for (char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name += c;
    } else if (c == '#') {
      name += "Sharp";
    } else if (c == '+') {
      name += "Plus";
    } else if (c == '-') {
      name += "Minus";
    } else if (c == '/') {
      name += "Over";
    } else if (c == ' ') {
      name += "Blank";
    } else {
      name += '_';
    }
  }
  return name;
}

// CP932 bytes of a lead-sheet symbol as the data-file decoding gives them:
// ø and Ø, which CP932 lacks, as its user-defined characters F040 and F080.
//   SymbolBytes("Cø7") == "C\xF0\x40" "7"
inline std::string SymbolBytes(std::string_view utf8) {
  std::string text(utf8);
  for (const auto& [letter, bytes] : {std::pair<std::string_view, std::string_view>{"\u00F8", "\xEE\x80\x80"},
                                      std::pair<std::string_view, std::string_view>{"\u00D8", "\xEE\x80\xBF"}}) {
    for (std::size_t p; (p = text.find(letter)) != std::string::npos;) text.replace(p, letter.size(), bytes);
  }
  return ToCp932(text);
}

// CaseName of a lead-sheet symbol, its signs beyond ASCII spelled out.
//   SymbolCaseName("B♭ø") == "BFlatHalfDim"
inline std::string SymbolCaseName(std::string_view utf8) {
  static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
      {"\u00F8", "HalfDim"}, {"\u00D8", "HalfDimCap"}, {"\u00B0", "Degree"}, {"\u0394", "Delta"},
      {"\u266D", "Flat"}, {"\u266F", "Sharp"}, {"\uFF03", "WideSharp"}, {"\u266E", "Natural"}, {"\r", "CR"}};
  std::string text(utf8);
  for (const auto& [sign, word] : kSigns) {
    for (std::size_t p; (p = text.find(sign)) != std::string::npos;) text.replace(p, sign.size(), word);
  }
  return CaseName(text);
}

}  // namespace quivanto::testing

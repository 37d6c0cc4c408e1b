#include <gtest/gtest.h>

#include "datafile/data_file.h"

namespace quivanto {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string cp932;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeDataTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeDataTextTest, GivesCp932) { EXPECT_EQ(DecodeDataText(GetParam().bytes), GetParam().cp932); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeDataTextTest,
    ::testing::Values(
        DecodeCase{"Ascii", "scDorian\r\np1|", "scDorian\r\np1|"},
        DecodeCase{"Empty", "", ""},
        // ドリアン
        DecodeCase{"Utf8Katakana", "scDorian \xE3\x83\x89\xE3\x83\xAA\xE3\x82\xA2\xE3\x83\xB3",
                   "scDorian \x83\x68\x83\x8A\x83\x41\x83\x93"},
        DecodeCase{"BomDropped", "\xEF\xBB\xBFscIonian", "scIonian"},
        DecodeCase{"BomOnly", "\xEF\xBB\xBF", ""},
        // ～ (U+FF5E) is 0x8160 in CP932, where SHIFT_JIS would refuse it.
        DecodeCase{"FullwidthTilde", "A\xEF\xBD\x9EG", "A\x81\x60G"},
        DecodeCase{"Cp932Kept", "scDorian \x83\x68\x83\x8A\x83\x41\x83\x93",
                   "scDorian \x83\x68\x83\x8A\x83\x41\x83\x93"},
        // One stray byte makes the whole file CP932, its BOM bytes included.
        DecodeCase{"BomThenInvalidKeptWhole", "\xEF\xBB\xBF\x83\x68", "\xEF\xBB\xBF\x83\x68"},
        DecodeCase{"UnmappableBecomesQuestionMark", "a\xC3\xA9" "b\xF0\x9F\x98\x80" "c", "a?b?c"},
        // ø and Ø, the half-diminished signs, travel in the user-defined area.
        DecodeCase{"SlashedOCarried", "C\xC3\xB8" "7 C\xC3\x98", "C\xF0\x40" "7 C\xF0\x80"}),
    [](const auto& info) { return info.param.name; });

struct Utf8Case {
  const char* name;
  std::string bytes;
  bool valid;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class IsValidUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(IsValidUtf8Test, Decides) { EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(
    Cases, IsValidUtf8Test,
    ::testing::Values(Utf8Case{"Ascii", "Dm7", true}, Utf8Case{"TwoByte", "\xC3\xA9", true},
                      Utf8Case{"FourByte", "\xF0\x9F\x98\x80", true},
                      Utf8Case{"Cp932Pair", "\x83\x68", false}, Utf8Case{"Overlong", "\xC0\xAF", false},
                      Utf8Case{"OverlongThreeByte", "\xE0\x80\xAF", false},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                      Utf8Case{"AboveMax", "\xF4\x90\x80\x80", false},
                      Utf8Case{"CutShort", "\xE3\x83", false}, Utf8Case{"LoneTrail", "\x80", false}),
    [](const auto& info) { return info.param.name; });

TEST(Cp932ToUtf8Test, ConvertsAndMarksBadBytes) {
  EXPECT_EQ(Cp932ToUtf8("Quivanto - [Error]1\225\266\216\232\226\332"), "Quivanto - [Error]1文字目");
  EXPECT_EQ(Cp932ToUtf8("A\x81\x60G"), "A～G");
  EXPECT_EQ(Cp932ToUtf8("a\xA0" "b"), "a?b");
  EXPECT_EQ(Cp932ToUtf8("ab\x83"), "ab?");  // a lead byte cut off at the end
}

TEST(CarriedLettersTest, ComeBackOutAsTyped) {
  for (const std::string text : {"C\xC3\xB8", "C\xC3\xB8" "7/E", "\xC3\x98\xC3\xB8\xC3\xB8", "\xE3\x83\x89\xC3\xB8"}) {
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text);
  }
  // The user-defined area's first character is ø whether it came as UTF-8 or as CP932.
  EXPECT_EQ(Utf8ToCp932("\xEE\x80\x80"), "\xF0\x40");
  EXPECT_EQ(Cp932ToUtf8("\xF0\x41"), "\xEE\x80\x81");  // its neighbours are what they always were
}

TEST(Utf8ToCp932Test, ConvertsAndMarksBadBytes) {
  EXPECT_EQ(Utf8ToCp932("ドリアン"), "\x83\x68\x83\x8A\x83\x41\x83\x93");
  EXPECT_EQ(Utf8ToCp932("a\xFF" "b"), "a?b");
  EXPECT_EQ(Utf8ToCp932("a\xE3\x83"), "a?");
}

}  // namespace
}  // namespace quivanto

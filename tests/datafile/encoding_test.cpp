#include <gtest/gtest.h>

#include <set>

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
        DecodeCase{"UnmappableBecomesQuestionMark", "a\xE1\xBA\xA1" "b\xF0\x9F\x98\x80" "c", "a?b?c"},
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

struct LatinCase {
  const char* name;
  std::string utf8;
  std::string cp932;
  std::string back;  // the UTF-8 that comes out again
};

void PrintTo(const LatinCase& c, std::ostream* os) { *os << c.name; }

class LatinLettersTest : public ::testing::TestWithParam<LatinCase> {};

TEST_P(LatinLettersTest, TravelThroughCp932) {
  EXPECT_EQ(Utf8ToCp932(GetParam().utf8), GetParam().cp932);
  EXPECT_EQ(Cp932ToUtf8(GetParam().cp932), GetParam().back);
}

// Each letter has a place of its own that never moves: texts written with
// one version are read by the next.
INSTANTIATE_TEST_SUITE_P(
    Cases, LatinLettersTest,
    ::testing::Values(LatinCase{"EAcute", "caf\xC3\xA9", "caf\xF1\xAE", "caf\xC3\xA9"},
                      LatinCase{"UUmlautCapital", "\xC3\x9C" "ber", "\xF1\xA1" "ber", "\xC3\x9C" "ber"},
                      LatinCase{"NTilde", "a\xC3\xB1o", "a\xF1\xB6o", "a\xC3\xB1o"},
                      LatinCase{"CCedilla", "\xC3\xA7" "a", "\xF1\xAC" "a", "\xC3\xA7" "a"},
                      LatinCase{"ARing", "\xC3\xA5r", "\xF1\xAAr", "\xC3\xA5r"},
                      LatinCase{"SlashedO", "C\xC3\xB8" "7", "C\xF0\x40" "7", "C\xC3\xB8" "7"},
                      LatinCase{"SlashedOCapital", "C\xC3\x98", "C\xF0\x80", "C\xC3\x98"},
                      // Its second byte is '[': only a reader of CP932 pairs may see a chord there.
                      LatinCase{"OeLigature", "s\xC5\x93ur", "s\xF2\x5Bur", "s\xC5\x93ur"},
                      LatinCase{"LStroke", "\xC5\x82" "za", "\xF2\x4A" "za", "\xC5\x82" "za"},
                      LatinCase{"ODoubleAcute", "\xC5\x91r", "\xF2\x59r", "\xC5\x91r"},
                      LatinCase{"FirstOfTheRange", "\xC3\x80", "\xF1\x85", "\xC3\x80"},
                      LatinCase{"LastOfTheRange", "\xC5\xBF", "\xF2\x88", "\xC5\xBF"},
                      // × and ÷ are CP932's own.
                      LatinCase{"TimesAndDivideAreCp932s", "\xC3\x97\xC3\xB7", "\x81\x7E\x81\x80",
                                "\xC3\x97\xC3\xB7"},
                      LatinCase{"BesideKana", "\xE3\x83\x89\xC3\xA9\xE3\x83\x89", "\x83\x68\xF1\xAE\x83\x68",
                                "\xE3\x83\x89\xC3\xA9\xE3\x83\x89"},
                      // Beyond U+017F nothing is carried: ạ (U+1EA1), ư (U+01B0), an emoji.
                      LatinCase{"DotBelowLost", "Ng\xE1\xBA\xA1" "c", "Ng?c", "Ng?c"},
                      LatinCase{"HornLost", "\xC6\xB0", "?", "?"},
                      LatinCase{"EmojiLost", "\xC3\xA9\xF0\x9F\x98\x80\xC3\xA9", "\xF1\xAE?\xF1\xAE", "\xC3\xA9?\xC3\xA9"},
                      // The places where × ÷ ø Ø would stand in the run are no letters.
                      LatinCase{"UnusedPlacesStayPrivate", "\xEE\x84\x97\xEE\x84\xB8", "\xF1\x9C\xF1\xBD",
                                "\xEE\x84\x97\xEE\x84\xB8"}),
    [](const auto& info) { return info.param.name; });

TEST(LatinLettersTest, EveryLetterOfTheRangeComesBackOutInAPlaceOfItsOwn) {
  std::set<std::string> places;
  for (char32_t c = 0xC0; c <= 0x17F; ++c) {
    const std::string utf8{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    const std::string cp932 = Utf8ToCp932(utf8);
    EXPECT_EQ(cp932.size(), 2u) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(Cp932ToUtf8(cp932), utf8) << std::hex << static_cast<unsigned>(c);
    places.insert(cp932);
  }
  EXPECT_EQ(places.size(), 0x180u - 0xC0u);
}

TEST(Utf8ToCp932Test, ConvertsAndMarksBadBytes) {
  EXPECT_EQ(Utf8ToCp932("ドリアン"), "\x83\x68\x83\x8A\x83\x41\x83\x93");
  EXPECT_EQ(Utf8ToCp932("a\xFF" "b"), "a?b");
  EXPECT_EQ(Utf8ToCp932("a\xE3\x83"), "a?");
}

}  // namespace
}  // namespace quivanto

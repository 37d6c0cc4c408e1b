/*
 * Pins down the small text helpers at byte level, with literal inputs and results so that no
 * helper is used to check another. Lowering and boundary search have to step over CP932
 * double-byte characters, whose second byte can look like an ASCII letter; the last test checks
 * the lead-byte ranges that tell such characters apart. The rest cover line splitting, number
 * parsing, blank removal and replacement, mostly at their edges.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"

namespace quivanto {
namespace {

struct SplitCase {
  std::string name;
  std::string text;
  std::vector<std::string> lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, BreaksAtEveryKindOfLineEnd) {
  EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

// A break ends a line and does not open a new one, so "a\n" is one line, "\n" is one empty line
// and "" is none. CR followed by LF counts once, but only in that order: in "a\r\r\nb" the first
// CR ends a, and the pair then ends an empty line.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitLinesTest,
    ::testing::Values(
        SplitCase{"crlf", "a\r\nb", {"a", "b"}}, SplitCase{"lone_cr", "a\rb", {"a", "b"}},
        SplitCase{"lone_lf", "a\nb", {"a", "b"}}, SplitCase{"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        SplitCase{"trailing_lf", "a\n", {"a"}}, SplitCase{"trailing_crlf", "a\r\n", {"a"}},
        SplitCase{"trailing_cr", "a\r", {"a"}}, SplitCase{"empty", "", {}},
        SplitCase{"only_break", "\n", {""}}, SplitCase{"two_breaks", "\r\n\r\n", {"", ""}},
        SplitCase{"lf_then_cr_is_two_breaks", "a\n\rb", {"a", "", "b"}},
        SplitCase{"cr_cr_lf", "a\r\r\nb", {"a", "", "b"}},
        SplitCase{"blank_line_kept", "a\n\nb\n", {"a", "", "b"}},
        SplitCase{"not_trimmed", " a \t\n", {" a \t"}},
        SplitCase{"double_byte_kept", "\x83\x41\n\x92\xb7", {"\x83\x41", "\x92\xb7"}}),
    [](const auto& info) { return info.param.name; });

// 0xA0 and 0xDF lie just outside the lead ranges 0x81-0x9F and 0xE0-0xFC, so the letter after them
// is a character of its own and is lowered.
TEST(AsciiLowerTest, LowersAsciiLettersOnly) {
  EXPECT_EQ(AsciiLower("ScDORIAN #5-_"), "scdorian #5-_");
  // 0x83 'S' is one character, ゴ: its trail byte stays.
  EXPECT_EQ(AsciiLower("SC\x83SX"), "sc\x83Sx");
  // Bytes above 0x7F that open no character are single bytes.
  EXPECT_EQ(AsciiLower("\xA0X\xDFY"), "\xA0x\xDFy");
  // A lead byte cut off at the end reads nothing beyond.
  EXPECT_EQ(AsciiLower("A\x83"), "a\x83");
}

// '\xE0' is negative where char is signed; it must come back unchanged.
TEST(AsciiUpperTest, RaisesAsciiLettersOnly) {
  EXPECT_EQ(AsciiUpper('d'), 'D');
  EXPECT_EQ(AsciiUpper('D'), 'D');
  EXPECT_EQ(AsciiUpper('#'), '#');
  EXPECT_EQ(AsciiUpper('\xE0'), '\xE0');
}

// "0.5" and "12x" fail as int because characters are left over. "99999999999" is too big for a
// 32-bit int but fits a double, while "1e400" is beyond the range of double as well. Leading
// blanks and a plus sign are refused, a minus sign is accepted.
TEST(ParseNumberTest, TakesTheWholeTextOrNothing) {
  const struct {
    const char* text;
    std::optional<int> whole;
    std::optional<double> decimal;
  } cases[] = {
      {"24", 24, 24.0},           {"-1", -1, -1.0},       {"0.5", std::nullopt, 0.5},
      {"", std::nullopt, std::nullopt},  {" 2", std::nullopt, std::nullopt}, {"2 ", std::nullopt, std::nullopt},
      {"+2", std::nullopt, std::nullopt}, {"12x", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, 99999999999.0}, {"1e400", std::nullopt, std::nullopt},
  };
  // Comparing optionals keeps a refused text distinct from a parsed zero.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNumber<int>(c.text), c.whole) << "'" << c.text << "'";
    EXPECT_EQ(ParseNumber<double>(c.text), c.decimal) << "'" << c.text << "'";
  }
}

TEST(RemoveBlanksTest, RemovesSpacesOnly) {
  EXPECT_EQ(RemoveBlanks(" C m7 "), "Cm7");
  EXPECT_EQ(RemoveBlanks("C\tm7"), "C\tm7");
  EXPECT_EQ(RemoveBlanks("   "), "");
}

// The search resumes behind the inserted text: in "aaa" the first two letters become b and the
// single a left over no longer matches, giving "ba". An empty search text matches nothing and
// leaves the string as it was.
TEST(ReplaceAllTest, ReplacesEveryOccurrenceWithoutRescanning) {
  struct Case {
    const char *text, *from, *to, *expected;
  } cases[] = {
      {"Conf", "on", "/", "C/f"},
      {"9,9", "9", "n9", "n9,n9"},  // the inserted 9 is not replaced again
      {"#n9", "#n", "#", "#9"},
      {"aaa", "aa", "b", "ba"},
      {"abc", "x", "y", "abc"},
      {"abc", "", "y", "abc"},
      {"", "a", "b", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    ReplaceAll(text, c.from, c.to);
    EXPECT_EQ(text, c.expected) << c.text << " " << c.from << " -> " << c.to;
  }
}

// Results are byte offsets, so the first case gives 2 although sc starts at the second character.
// A plain search would find sc at 1 in the second case, inside the double-byte character. An empty
// key gives npos here, unlike std::string_view::find, which gives 0.
TEST(FindAtBoundaryTest, MatchesOnlyAtCharacterStarts) {
  EXPECT_EQ(FindAtBoundary("\x83s" "sc", "sc"), 2u);
  EXPECT_EQ(FindAtBoundary("\x83s" "c", "sc"), std::string_view::npos);
  EXPECT_EQ(FindAtBoundary("xsc", "sc"), 1u);
  EXPECT_EQ(FindAtBoundary("s", "sc"), std::string_view::npos);
  EXPECT_EQ(FindAtBoundary("sc", ""), std::string_view::npos);
  EXPECT_EQ(FindAtBoundary("\x83", "\x83"), 0u);
}

// The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
// end.
TEST(IsCp932LeadByteTest, LeadRangesOnly) {
  for (int b = 0; b < 256; ++b) {
    const bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsCp932LeadByte(static_cast<unsigned char>(b)), expected) << "byte " << b;
  }
}

}  // namespace
}  // namespace quivanto

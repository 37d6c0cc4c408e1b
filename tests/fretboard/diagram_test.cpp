/*
 * Pins down the text of the chord diagram and the checks around it. A chord text first has to pass
 * the first-letter test, then a bar and a tuning become six rows of three-character cells, and
 * LogEntry stacks the typed text, the rows and the ruler. The rows, the blank row and the ruler
 * must share one cell width, or the columns no longer line up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp932.h"
#include "fretboard/diagram.h"
#include "fretboard/fret_row.h"
#include "fretboard/instrument.h"
#include "test_bars.h"

namespace quivanto {
namespace {

using testing::Abs;
using testing::ToCp932;

TEST(FirstLetterTest, OnlyAToGInEitherCasePass) {
  // Running over the byte values 0 to 255 also covers those that are negative where char is
  // signed.
  for (int b = 0; b < 256; ++b) {
    const std::string text(1, static_cast<char>(b));
    const bool expected = (b >= 'A' && b <= 'G') || (b >= 'a' && b <= 'g');
    EXPECT_EQ(PassesFirstLetter(text + "m7"), expected) << "first byte " << b;
  }
  EXPECT_FALSE(PassesFirstLetter(""));
  EXPECT_FALSE(PassesFirstLetter(" C"));
  EXPECT_FALSE(PassesFirstLetter(ToCp932("Ｃ")));  // a double-byte capital is no note letter
  EXPECT_TRUE(PassesFirstLetter("g"));
}

TEST(FirstLetterTest, MessageNamesAToG) {
  EXPECT_EQ(kFirstLetterError, ToCp932("Quivanto - [Error]1文字目はA～Gにしてください"));
}

TEST(DiagramTest, EmptyRowIsTwentyThreeBlankCells) {
  const std::string row = EmptyRow();
  // 23 cells of three characters, for frets 0 to 22, make 69.
  EXPECT_EQ(row.size(), 69u);
  for (int k = 0; k < 23; ++k) EXPECT_EQ(row.substr(3 * k, 3), "  |") << "cell " << k;
}

// The ruler under the window's rows and in its log.
const std::string kWindowRuler = " 0  1     3     5     7     9       12       15    17    19    21";

TEST(DiagramTest, RulerNumbersStandUnderTheirFrets) {
  const std::string ruler = FretRuler(kStandardLastFret, false);
  EXPECT_EQ(ruler, kWindowRuler);
  // The last number, 21, starts at 3 * 21 = 63 and takes two characters. The ruler stops there,
  // four short of a 69-character row.
  EXPECT_EQ(ruler.size(), 65u);
  for (int fret : {0, 1, 3, 5, 7, 9, 12, 15, 17, 19, 21}) {
    const std::string number = std::to_string(fret);
    const std::string cell(ruler.substr(3 * fret, 2));
    // A single digit is right-aligned in the two label columns, so fret 5 reads " 5" at columns 15
    // and 16.
    EXPECT_EQ(cell, number.size() == 1 ? " " + number : number) << "fret " << fret;
  }
}

TEST(DiagramTest, RowsFollowTheTuningStringOneFirst) {
  const Tuning tuning = StandardTuning();
  EXPECT_EQ(tuning, (Tuning{"E", "B", "G", "D", "A", "E"}));
  const std::string aMinor = Abs("C:m3 E:p5 A:p1");
  const Rows rows = DiagramRows(aMinor, tuning);
  for (int s = 0; s < kStrings; ++s) {
    std::string expected;
    FretRow(aMinor, tuning[s], kFrets, expected);
    EXPECT_EQ(rows[s], expected) << "string " << s + 1;
    EXPECT_EQ(rows[s].size(), 69u);
  }
  // Row 0 is string 1, so the A string, string 5, is row 4.
  EXPECT_EQ(rows[4].substr(0, 3), "p1|");  // open A
  EXPECT_EQ(rows[0].substr(0, 3), "p5|");  // open E
}

TEST(DiagramTest, LogEntryIsChordRowsAndRuler) {
  const Rows rows = DiagramRows(Abs("C:p1 E:M3 G:p5"), {"D", "A", "F#", "D", "A", "D"});
  const std::vector<std::string> entry = LogEntry("C m7", rows);
  // One chord line, six rows and one ruler line.
  ASSERT_EQ(entry.size(), 8u);
  EXPECT_EQ(entry[0], "C m7");  // the text as typed, blanks kept
  for (int s = 0; s < kStrings; ++s) EXPECT_EQ(entry[1 + s], rows[s]) << "string " << s + 1;
  EXPECT_EQ(entry[7], kWindowRuler);
}

TEST(DiagramTest, LogEntryOfAFailedTextHasBlankRows) {
  Rows blank;
  blank.fill(EmptyRow());
  const std::vector<std::string> entry = LogEntry("H7", blank);
  ASSERT_EQ(entry.size(), 8u);
  EXPECT_EQ(entry[0], "H7");
  EXPECT_EQ(entry[6], EmptyRow());
}

// The note index is 12 - position, taken round the octave: position 3 gives 9, which is A, and
// both 0 and 12 give C.
TEST(LowNoteTest, PositionSelectsTwelveMinusPosition) {
  const char* expected[13] = {"C", "B", "A#", "A", "G#", "G", "F#", "F", "E", "D#", "D", "C#", "C"};
  for (int position = 0; position <= 12; ++position) {
    EXPECT_EQ(LowNoteForPosition(position), expected[position]) << "position " << position;
  }
}

}  // namespace
}  // namespace quivanto

// The instruments file, the rows of any string count, the ruler and the mirror.
#include "fretboard/instrument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quivanto {
namespace {

// Twelve cells starting at C: p1 in cell 0, M3 in cell 4 and p5 in cell 7.
constexpr std::string_view kCMajor = "p1|  |  |  |M3|  |  |p5|  |  |  |  |";

// One instruments file as lines, with the presets and the error messages it must give. Both lists
// are in file order, and both are compared in full, so an extra message fails a case as much as a
// missing one.
struct ParseCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<Instrument> instruments;
  std::vector<std::string> errors;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// Turns a preset into one line, such as "guitar 40 45 50 55 59 64 / 22", so that lists can be
// compared and read in a failure message. A field that is left out here is not tested.
std::string Describe(const Instrument& i) {
  std::string text = i.name;
  for (int p : i.pitches) text += " " + std::to_string(p);
  return text + " / " + std::to_string(i.lastFret) + (i.inversions ? " inversions" : "");
}

class ParseInstrumentsTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseInstrumentsTest, KeepsGoodLinesAndNamesBadOnes) {
  const ParseCase& c = GetParam();
  // The file name serves as the prefix of the messages. The lines come straight from the case, so
  // no file is needed.
  const InstrumentList list = ParseInstruments(c.lines, "Instruments.txt");
  std::vector<std::string> got, want;
  for (const Instrument& i : list.instruments) got.push_back(Describe(i));
  for (const Instrument& i : c.instruments) want.push_back(Describe(i));
  EXPECT_EQ(got, want);
  // A bad line costs only itself: its message is added, and the lines after it are still parsed
  // and keep their own line numbers, counted from 1.
  EXPECT_EQ(list.errors, c.errors);
}

// Follows the prefix when a line has the wrong number of words. It is checked before the words
// themselves, so "only inversions" gets this message and not one about a pitch.
const std::string kCount = "expected a name, 4 to 8 pitches such as E2, and the last fret";

// Pitches are MIDI numbers, 12 * (octave + 1) plus the semitone above C: E2 is 36 + 4 = 40. The
// octave belongs to the letter, so Cb4 is 60 - 1 = 59 and B#3 is 59 + 1 = 60. The last word is
// taken as the last fret, unless it is inversions, and the words between are pitches, which is why
// a line without a fret complains about 'E4'. The highest string must stay within 127 at its last
// fret: G8 is 115 and 115 + 12 just fits, while G9 with 12 frets does not.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseInstrumentsTest,
    ::testing::Values(
        ParseCase{"GoodLines",
                  {"guitar E2 A2 D3 G3 B3 E4 22", "ukulele\tG4 C4 E4 A4\t15", "  bass  E1 A1 D2 G2  20  "},
                  {{"guitar", {40, 45, 50, 55, 59, 64}, 22},
                   {"ukulele", {67, 60, 64, 69}, 15},
                   {"bass", {28, 33, 38, 43}, 20}},
                  {}},
        ParseCase{"CommentsAndBlankLinesAreSkipped",
                  {"# name pitches fret", "", "   ", "  # indented comment", "#bass E1 A1 D2 G2 20",
                   "mandolin G3 D4 A4 E5 17"},
                  {{"mandolin", {55, 62, 69, 76}, 17}},
                  {}},
        ParseCase{"SharpsFlatsAndOctaveEdges",
                  {"low F#1 Bb0 Cb4 B#3 C-1 24", "eight B0 E1 A1 D2 G2 C3 F3 A#3 12"},
                  {{"low", {30, 22, 59, 60, 0}, 24}, {"eight", {23, 28, 33, 38, 43, 48, 53, 58}, 12}},
                  {}},
        ParseCase{"BadLinesAreNamedAndSkipped",
                  {"three E2 A2 D3 22", "nine B0 E1 A1 D2 G2 C3 F3 A#3 D4 24", "nofret E2 A2 D3 G3 B3 E4",
                   "guitar E2 A2 D3 G3 B3 E4 22", "typo E2 A2 H3 G3 22", "bare E A D G 20"},
                  {{"guitar", {40, 45, 50, 55, 59, 64}, 22}},
                  {"Instruments.txt:1: " + kCount, "Instruments.txt:2: " + kCount,
                   "Instruments.txt:3: last fret 'E4' is not a number from 12 to 24",
                   "Instruments.txt:5: 'H3' is not a pitch from C-1 to G9 (such as E2 or F#1)",
                   "Instruments.txt:6: 'E' is not a pitch from C-1 to G9 (such as E2 or F#1)"}},
        ParseCase{"InversionsAfterTheLastFret",
                  {"ukulele G4 C4 E4 A4 15 inversions", "late G4 C4 E4 inversions A4 15", "only inversions"},
                  {{"ukulele", {67, 60, 64, 69}, 15, true}},
                  {"Instruments.txt:2: 'inversions' is not a pitch from C-1 to G9 (such as E2 or F#1)",
                   "Instruments.txt:3: " + kCount}},
        // Each word is read whole and as written: no second spelling of a
        // number, a word or a name already taken.
        ParseCase{"StrictSpellings",
                  {"guitar E2 A2 D3 G3 B3 E4 22", "Guitar D2 A2 D3 G3 B3 E4 22", "minus E-0 A2 D3 G3 22",
                   "padded E02 A2 D3 G3 22", "zero E2 A2 D3 G3 022", "plus E2 A2 D3 G3 +22",
                   "upper G4 C4 E4 A4 15 INVERSIONS", "mixed G4 C4 E4 A4 15 Inversions", "guitar E2 A2 D3 G3 22",
                   "octaves C-1 E0 C8 G8 12"},
                  {{"guitar", {40, 45, 50, 55, 59, 64}, 22}, {"octaves", {0, 16, 108, 115}, 12}},
                  {"Instruments.txt:2: 'Guitar' is already the name of the preset on line 1 (names ignore letter case)",
                   "Instruments.txt:3: 'E-0' is not a pitch from C-1 to G9 (such as E2 or F#1)",
                   "Instruments.txt:4: 'E02' is not a pitch from C-1 to G9 (such as E2 or F#1)",
                   "Instruments.txt:5: last fret '022' is not a number from 12 to 24",
                   "Instruments.txt:6: last fret '+22' is not a number from 12 to 24",
                   "Instruments.txt:7: 'INVERSIONS' is written inversions, in lower case",
                   "Instruments.txt:8: 'Inversions' is written inversions, in lower case",
                   "Instruments.txt:9: 'guitar' is already the name of the preset on line 1 (names ignore letter case)"}},
        ParseCase{"LastFretOutOfRange",
                  {"a E2 A2 D3 G3 11", "b E2 A2 D3 G3 25", "c E2 A2 D3 G3 0", "d E2 A2 D3 G3 99", "e E2 A2 D3 G3 12",
                   "f E2 A2 D3 G3 24"},
                  {{"e", {40, 45, 50, 55}, 12}, {"f", {40, 45, 50, 55}, 24}},
                  {"Instruments.txt:1: last fret '11' is not a number from 12 to 24",
                   "Instruments.txt:2: last fret '25' is not a number from 12 to 24",
                   "Instruments.txt:3: last fret '0' is not a number from 12 to 24",
                   "Instruments.txt:4: last fret '99' is not a number from 12 to 24"}},
        ParseCase{"BeyondTheMidiRange",
                  {"high E2 A2 D3 G#9 12", "top C6 E6 G6 G9 12", "edge C6 E6 G6 G8 12", "under Cb-1 E2 A2 D3 12"},
                  {{"edge", {84, 88, 91, 115}, 12}},
                  {"Instruments.txt:1: 'G#9' is not a pitch from C-1 to G9 (such as E2 or F#1)",
                   "Instruments.txt:2: the highest string's last fret lies beyond the MIDI range (127)",
                   "Instruments.txt:4: 'Cb-1' is not a pitch from C-1 to G9 (such as E2 or F#1)"}}),
    [](const auto& info) { return info.param.name; });

TEST(FindInstrumentTest, IgnoresAsciiCase) {
  const std::vector<Instrument> presets = ParseInstruments({"ukulele G4 C4 E4 A4 15", "Bass E1 A1 D2 G2 20"}, "I").instruments;
  // Stops here if a line was refused, since the checks below index both presets.
  ASSERT_EQ(presets.size(), 2u);
  // The result points into the list that was passed in, so it is good only as long as that list
  // lives and is not changed.
  EXPECT_EQ(FindInstrument(presets, "UKULELE"), &presets[0]);
  EXPECT_EQ(FindInstrument(presets, "bass"), &presets[1]);
  EXPECT_EQ(FindInstrument(presets, "banjo"), nullptr);
  // An empty name matches no preset and is not taken for the first one.
  EXPECT_EQ(FindInstrument(presets, ""), nullptr);
}

// The label a C major bar gives a pitch class, worked out here from the
// intervals rather than read from the bar.
std::string CMajorLabel(int pitchClass) {
  // Expects a pitch class from 0 to 11. The caller reduces it first, because 12 would fall through
  // to blanks instead of p1.
  switch (pitchClass) {
    case 0: return "p1";
    case 4: return "M3";
    case 7: return "p5";
    // Two blanks keep an unlabelled cell as wide as a labelled one.
    default: return "  ";
  }
}

TEST(InstrumentRowsTest, OneRowPerOpenNoteOverEveryFret) {
  // The notes and their pitch classes are parallel lists, string 1 first. Giving both keeps the
  // expected rows independent of how note names are read. X is unknown and counts as C (0), and a3
  // is A sharp (10).
  const struct {
    const char* name;
    std::vector<std::string> notes;  // string 1 first
    std::vector<int> pitchClasses;
    int lastFret;
  } cases[] = {
      {"FourStrings", {"A", "E", "C", "G"}, {9, 4, 0, 7}, 15},
      {"SevenStrings", {"E", "B", "G", "D", "A", "E", "B"}, {4, 11, 7, 2, 9, 4, 11}, 24},
      {"EightStrings", {"E", "B", "G", "D", "A", "E", "B", "F#"}, {4, 11, 7, 2, 9, 4, 11, 6}, 12},
      {"FlatsAndUnknownNames", {"Bb", "eb", "X", "a3"}, {10, 3, 0, 10}, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> rows = InstrumentRows(kCMajor, c.notes, c.lastFret, false);
    // The loop below uses the same index for the rows and the pitch classes, so the counts must
    // match first.
    ASSERT_EQ(rows.size(), c.notes.size());
    for (std::size_t s = 0; s < rows.size(); ++s) {
      std::string want;
      // The last fret is included, so a row has lastFret + 1 cells, 16 for fret 15. On the A
      // string, class 9, fret 3 gives (9 + 3) % 12 = 0, which is p1.
      for (int f = 0; f <= c.lastFret; ++f) want += CMajorLabel((c.pitchClasses[s] + f) % 12) + "|";
      EXPECT_EQ(rows[s], want) << "string " << s + 1;
    }
  }
}

TEST(InstrumentRowsTest, LeftHandedRowsAreTheMirror) {
  const std::vector<std::string> notes = {"G", "D", "A", "E"};
  const std::vector<std::string> right = InstrumentRows(kCMajor, notes, 20, false);
  const std::vector<std::string> left = InstrumentRows(kCMajor, notes, 20, true);
  ASSERT_EQ(left.size(), right.size());
  // Only the cells within a row turn round. The strings keep their order, so row s is still the
  // same string.
  for (std::size_t s = 0; s < left.size(); ++s) EXPECT_EQ(left[s], MirrorRow(right[s]));
  // Fret 0 of the G string is a p5, now at the right end.
  EXPECT_EQ(left[0].substr(left[0].size() - 3), "|p5");
}

// The cells are reversed, not the characters: turning the whole text round would give 3M and 1p.
TEST(MirrorRowTest, ReversesCellsAndKeepsLabelsReadable) {
  EXPECT_EQ(MirrorRow("p1|  |M3|"), "|M3|  |p1");
  EXPECT_EQ(MirrorRow("m7|"), "|m7");
  EXPECT_EQ(MirrorRow(""), "");
}

// Marks beyond the last fret are left out, so a ruler for 20 frets ends at 19. No blanks follow
// the last number, whichever fret it is.
TEST(FretRulerTest, MarksEndUnderTheLabelsSecondColumn) {
  const struct {
    const char* name;
    int lastFret;
    bool leftHanded;
    std::string ruler;
  } cases[] = {
      {"StandardIsTheWindowsRuler", 22, false, " 0  1     3     5     7     9       12       15    17    19    21"},
      {"Twelve", 12, false, " 0  1     3     5     7     9       12"},
      {"Fifteen", 15, false, " 0  1     3     5     7     9       12       15"},
      {"Twenty", 20, false, " 0  1     3     5     7     9       12       15    17    19"},
      {"TwentyFour", 24, false, " 0  1     3     5     7     9       12       15    17    19    21       24"},
      {"LeftHanded", 22, true, "    21    19    17    15       12        9     7     5     3     1  0"},
      {"LeftHandedTwentyFour", 24, true,
       " 24       21    19    17    15       12        9     7     5     3     1  0"},
      {"LeftHandedTwelve", 12, true, " 12        9     7     5     3     1  0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FretRuler(c.lastFret, c.leftHanded), c.ruler);
  }
}

// Each number sits under its own cell's label, whichever way the rows run.
TEST(FretRulerTest, NumbersStandUnderTheirCells) {
  for (const bool left : {false, true}) {
    for (int last = kMinLastFret; last <= kMaxLastFret; ++last) {
      SCOPED_TRACE(std::to_string(last) + (left ? " left" : " right"));
      const std::string ruler = FretRuler(last, left);
      // The ruler must not be wider than the row above it, which has last + 1 cells of three
      // characters.
      EXPECT_LE(ruler.size(), 3u * (last + 1));
      for (int fret : {0, 1, 3, 5, 7, 9, 12, 15, 17, 19, 21, 24}) {
        // A shorter neck has no such cell, and for a left-handed row last - fret would be
        // negative.
        if (fret > last) continue;
        const std::string number = std::to_string(fret);
        // Column where the fret's cell begins. Left-handed rows count from the other end, so fret
        // 0 is in the last cell.
        const std::size_t cell = 3u * static_cast<std::size_t>(left ? last - fret : fret);
        // Last column of the label. Right-handed cells are label then |, so it is the second
        // column of the cell. Mirrored cells are | then label, so it is the third.
        const std::size_t labelEnd = cell + (left ? 2 : 1);
        // Counts back from the label's end, so one and two digits both end there. Left-handed with
        // last fret 22, fret 21 is in cell 1: the cell starts at column 3, the label ends at 5 and
        // "21" starts at 4.
        EXPECT_EQ(ruler.substr(labelEnd + 1 - number.size(), number.size()), number) << "fret " << fret;
      }
    }
  }
}

}  // namespace
}  // namespace quivanto

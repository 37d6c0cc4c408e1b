/*
 * Checks two things against tables of expected bars: marking and clearing one interval cell, and
 * turning the text of a chord quality into a bar of intervals above the root. Rel builds a bar
 * from a short list of labels, so a row reads "p1 M3 p5" instead of the padded text. The calls
 * write their result into a string that is filled with "stale" first, which exposes a call that
 * returns without writing or that appends to old text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/harmony.h"
#include "test_bars.h"

namespace quivanto {
namespace {

using testing::CaseName;
using testing::Rel;

// marked and cleared are both results for the same starting bar; clearing does not start from the
// marked one.
struct EditCase {
  std::string name;
  std::string label;
  std::string bar;
  std::string marked;
  std::string cleared;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class IntervalEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(IntervalEditTest, MarksAndClearsOneCell) {
  const auto& c = GetParam();
  std::string out = "stale";
  MarkInterval(c.label, c.bar, out);
  EXPECT_EQ(out, c.marked);
  // Needed because marked and cleared are equal in several rows: with the first result still in
  // place, a ClearInterval that wrote nothing would pass them.
  out = "stale";
  ClearInterval(c.label, c.bar, out);
  EXPECT_EQ(out, c.cleared);
}

// A cell is two characters and a separator, and the label's place in the template gives the cell.
// M2 is cell 2, so it covers characters 6 and 7: a bar of six characters is left alone, and one of
// seven has just its last character written or blanked. The template's text is what gets written,
// so "m" puts down a full m2.
INSTANTIATE_TEST_SUITE_P(
    Labels, IntervalEditTest,
    ::testing::Values(
        EditCase{"root", "p1", Rel("M3 p5"), Rel("p1 M3 p5"), Rel("M3 p5")},
        EditCase{"last_cell", "M7", Rel("p1 M7"), Rel("p1 M7"), Rel("p1")},
        EditCase{"tritone", "tt", Rel("p1"), Rel("p1 tt"), Rel("p1")},
        EditCase{"case_matters", "m3", Rel("p1 M3"), Rel("p1 m3 M3"), Rel("p1 M3")},
        // Texts that do not start a cell of the template change nothing.
        EditCase{"straddles_separator", "|m", Rel("p1 m2"), Rel("p1 m2"), Rel("p1 m2")},
        EditCase{"not_in_template", "M1", Rel("p1"), Rel("p1"), Rel("p1")},
        EditCase{"empty_label", "", Rel("p1"), Rel("p1"), Rel("p1")},
        // The first occurrence decides: "m" first stands in cell 1.
        EditCase{"prefix_of_a_label", "m", Rel("p1"), Rel("p1 m2"), Rel("p1")},
        // Short bars keep their length; nothing is written past the end.
        EditCase{"short_bar", "M2", "p1|  |", "p1|  |", "p1|  |"},
        EditCase{"bar_ends_inside_cell", "M2", "p1|  |M", "p1|  |M", "p1|  | "},
        EditCase{"empty_bar", "p1", "", "", ""}),
    [](const auto& info) { return info.param.name; });

struct FormulaCase {
  // Also the source of the test's name. GoogleTest takes only letters, digits and underscores
  // there, so texts such as 7(#5) go through CaseName.
  std::string quality;
  std::string labels;  // in cell order
};

// The brackets keep the empty quality visible in the output.
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << "[" << c.quality << "]"; }

class ChordFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(ChordFormulaTest, GivesRootRelativeBar) {
  std::string out = "stale";
  ChordFormula(GetParam().quality, out);
  EXPECT_EQ(out, Rel(GetParam().labels)) << "quality " << GetParam().quality;
}

// The start is p1 M3 p5, and unknown text leaves it so. A 9, 11 or 13 adds its tone but no
// seventh. A leading "-" means minor, so "-5" keeps p5, while "7-5" lowers it to tt. "6/9" ends at
// the slash and equals "6"; "69" also adds M2. In "mM7(b5,#9,b13)omit1/C", mM7 gives p1 m3 p5 M7,
// b5 turns p5 into tt, #9 falls on the m3 already there, b13 adds m6, and omit1 removes p1.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ChordFormulaTest,
    ::testing::Values(
        FormulaCase{"", "p1 M3 p5"}, FormulaCase{"M", "p1 M3 p5"}, FormulaCase{"m", "p1 m3 p5"},
        FormulaCase{"7", "p1 M3 p5 m7"}, FormulaCase{"M7", "p1 M3 p5 M7"},
        FormulaCase{"m7", "p1 m3 p5 m7"}, FormulaCase{"mM7", "p1 m3 p5 M7"},
        FormulaCase{"6", "p1 M3 p5 M6"}, FormulaCase{"6/9", "p1 M3 p5 M6"},
        FormulaCase{"m6", "p1 m3 p5 M6"}, FormulaCase{"69", "p1 M2 M3 p5 M6"},
        FormulaCase{"m7b5", "p1 m3 tt m7"}, FormulaCase{"m7-5", "p1 m3 tt m7"},
        FormulaCase{"m(b5)", "p1 m3 tt"}, FormulaCase{"-7", "p1 m3 p5 m7"},
        FormulaCase{"-5", "p1 m3 p5"}, FormulaCase{"7-5", "p1 M3 tt m7"},
        FormulaCase{"-", "p1 m3 p5"}, FormulaCase{"7(-9)", "p1 m2 M3 p5 m7"},
        FormulaCase{"+", "p1 M3 p5"}, FormulaCase{"+5", "p1 M3 m6"},
        FormulaCase{"7(#5)", "p1 M3 m6 m7"}, FormulaCase{"7(+9)", "p1 m3 M3 p5 m7"},
        FormulaCase{"aug", "p1 M3 m6"}, FormulaCase{"aug7", "p1 M3 m6"},
        FormulaCase{"dim", "p1 m3 tt M6"}, FormulaCase{"dim7", "p1 m3 tt M6"},
        FormulaCase{"sus4", "p1 p4 p5"}, FormulaCase{"7sus4", "p1 p4 p5 m7"},
        FormulaCase{"msus4", "p1 m3 p5"}, FormulaCase{"sus2", "p1 M3 p5"},
        FormulaCase{"sus4omit5", "p1 p4"}, FormulaCase{"sus4omit3", "p1 p4 p5"},
        FormulaCase{"9", "p1 M2 M3 p5"}, FormulaCase{"(9)", "p1 M2 M3 p5"},
        FormulaCase{"add9", "p1 M2 M3 p5"}, FormulaCase{"add9th", "p1 M2 M3 p5"},
        FormulaCase{"9th", "p1 M2 M3 p5"}, FormulaCase{"M9", "p1 M2 M3 p5"},
        FormulaCase{"7(9)", "p1 M2 M3 p5 m7"}, FormulaCase{"m9", "p1 M2 m3 p5"},
        FormulaCase{"7(9,11,13)", "p1 M2 M3 p4 p5 M6 m7"},
        FormulaCase{"7(b9,#9)", "p1 m2 m3 M3 p5 m7"}, FormulaCase{"7(#11)", "p1 M3 tt p5 m7"},
        FormulaCase{"7(b9,#11)", "p1 m2 M3 tt p5 m7"}, FormulaCase{"M7(#11)", "p1 M3 tt p5 M7"},
        FormulaCase{"11", "p1 M3 p4 p5"}, FormulaCase{"m7(9,11)", "p1 M2 m3 p4 p5 m7"},
        FormulaCase{"m(b11)", "p1 m3 M3 p5"}, FormulaCase{"13", "p1 M3 p5 M6"},
        FormulaCase{"7(13)", "p1 M3 p5 M6 m7"}, FormulaCase{"7(b13)", "p1 M3 p5 m6 m7"},
        FormulaCase{"(#13)", "p1 M3 p5 m7"}, FormulaCase{"omit1", "M3 p5"},
        FormulaCase{"omit5", "p1 M3"}, FormulaCase{"OMIT5", "p1 M3"}, FormulaCase{"omit3", "p1 p5"},
        FormulaCase{"m7omit3", "p1 p5 m7"}, FormulaCase{"omit11", "p1 M3 p4 p5"},
        FormulaCase{"7omit", "p1 M3 p5 m7"},
        FormulaCase{"mM7(b5,#9,b13)omit1/C", "m3 tt m6 M7"}, FormulaCase{"7onE", "p1 M3 p5 m7"},
        FormulaCase{"Dim", "p1 M3 p5"}, FormulaCase{"SUS4", "p1 M3 p5"}),
    [](const auto& info) { return CaseName(info.param.quality); });

// Altered tensions give the same bar in either order, with or without brackets. Numbers are read
// whole: "10" and "12" add nothing, and "omit13" adds the M6 of 13 without removing root or third.
// In "7(b6)" the 6 still counts as a plain sixth, so M6 joins p1 M3 p5 m7. For "augomit3", aug
// first gives p1 M3 m6, then the third goes.
INSTANTIATE_TEST_SUITE_P(
    FurtherEdges, ChordFormulaTest,
    ::testing::Values(
        FormulaCase{"/E", "p1 M3 p5"},                     // only a slash part
        FormulaCase{"7(b9)#11", "p1 m2 M3 tt p5 m7"},      // brackets are no keys
        FormulaCase{"7b9#11", "p1 m2 M3 tt p5 m7"}, FormulaCase{"7#11b9", "p1 m2 M3 tt p5 m7"},
        FormulaCase{"7(b6)", "p1 M3 p5 M6 m7"},            // "-"/"b" lowers nothing but 5 and tensions
        FormulaCase{"dimomit1", "m3 tt M6"},               // omission runs after dim
        FormulaCase{"augomit3", "p1 m6"}, FormulaCase{"mdim", "p1 m3 tt M6"},
        FormulaCase{"omit", "p1 M3 p5"}, FormulaCase{"omit13", "p1 M3 p5 M6"},
        FormulaCase{"Omit1", "M3 p5"},
        FormulaCase{"2", "p1 M3 p5"}, FormulaCase{"10", "p1 M3 p5"}, FormulaCase{"12", "p1 M3 p5"},
        FormulaCase{"\x83\x81", "p1 M3 p5"}),  // a double-byte character is no key
    [](const auto& info) { return CaseName(info.param.quality); });

// "maj" and "Maj" read as "M" before anything else is decided, so the common
// spelling of a major seventh is one.
INSTANTIATE_TEST_SUITE_P(
    MajorSpelling, ChordFormulaTest,
    ::testing::Values(FormulaCase{"maj7", "p1 M3 p5 M7"}, FormulaCase{"Maj7", "p1 M3 p5 M7"},
                      FormulaCase{"mmaj7", "p1 m3 p5 M7"}, FormulaCase{"m(maj7)", "p1 m3 p5 M7"},
                      FormulaCase{"mMaj7", "p1 m3 p5 M7"}, FormulaCase{"maj", "p1 M3 p5"},
                      FormulaCase{"Maj", "p1 M3 p5"}, FormulaCase{"maj9", "p1 M2 M3 p5"},
                      FormulaCase{"maj7(9)", "p1 M2 M3 p5 M7"},
                      FormulaCase{"maj7sus4", "p1 p4 p5 M7"}, FormulaCase{"maj7/E", "p1 M3 p5 M7"}),
    [](const auto& info) { return CaseName(info.param.quality); });

}  // namespace
}  // namespace quivanto

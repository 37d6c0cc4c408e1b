/*
 * Runs library texts and typed requests through LookUpScale and compares the bar it writes, the
 * status it shows and how often it stops the timer. Each table row becomes a LookupCase: its text
 * goes through ScaleLibrary::FromText, the request is looked up in the result, and a fresh
 * RecordedEffects collects the side effects, so no row depends on another. The later tests leave
 * LookUpScale aside and check the library alone: how text becomes numbered lines, what a line
 * number past the end gives, and which lines count as titles.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "cp932.h"
#include "engine/harmony.h"
#include "engine/scale_library.h"
#include "fake_effects.h"
#include "test_bars.h"

namespace quivanto {
namespace {

using testing::kExampleLibrary;
using testing::RecordedEffects;
using testing::Rel;
using testing::ToCp932;

// Rel puts each label in its own three-character cell, so this is "p1|  |M2|  |M3|p4|  |p5|  |M6|
// |M7|". The lookup hands back a library line unchanged, so these strings must match the bars in
// kExampleLibrary byte for byte, blanks and final bar sign included.
const std::string kIonian = Rel("p1 M2 M3 p4 p5 M6 M7");
const std::string kDorian = Rel("p1 M2 m3 p4 p5 M6 m7");

// Takes the whole title line as the library spells it, not the request: "SCDORIAN" is still
// expected to report scDorian, and text around the key stays in the title.
std::string Found(std::string_view title) { return testing::FoundStatus(title); }
const std::string& kPrompt = testing::kPromptStatus;
const std::string& kUndefined = testing::kUndefinedStatus;

// The first three strings after the name order are the inputs and then the expected bar; status is
// the text expected to be showing once the lookup has returned.
struct LookupCase {
  std::string name;
  std::string library;
  std::string request;
  std::string bar;
  std::string status;
};

// GoogleTest finds this overload by argument type and uses it to name the row in a failure;
// without it the struct would be dumped as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class LookUpScaleTest : public ::testing::TestWithParam<LookupCase> {};

// The output starts as "stale" so that a lookup which forgets to write it fails, even in rows
// expecting an empty string. The timer count must be exactly one whether the scale was found, was
// undefined or was only prompted for.
TEST_P(LookUpScaleTest, GivesBarAndStatusAndStopsTheTimer) {
  const auto& c = GetParam();
  const ScaleLibrary library = ScaleLibrary::FromText(c.library);
  RecordedEffects effects;
  std::string out = "stale";
  LookUpScale(c.request, out, library, effects);
  EXPECT_EQ(out, c.bar);
  EXPECT_EQ(effects.Status(), c.status);
  EXPECT_EQ(effects.timerOffs, 1);
}

const std::string kEx(kExampleLibrary);

// The bare sc rows expect the first entry's bar together with the prompt, so a filled bar alone
// does not mean that a named scale was found. The part from the slash on is dropped before the
// search: "sc/E" behaves as the bare "sc", not as an undefined name.
INSTANTIATE_TEST_SUITE_P(
    ExampleLibrary, LookUpScaleTest,
    ::testing::Values(
        LookupCase{"found", kEx, "scDorian", kDorian, Found("scDorian")},
        LookupCase{"upper_case", kEx, "SCDORIAN", kDorian, Found("scDorian")},
        LookupCase{"lower_case", kEx, "scdorian", kDorian, Found("scDorian")},
        LookupCase{"mixed_case", kEx, "ScDoRiAn", kDorian, Found("scDorian")},
        LookupCase{"slash_part_dropped", kEx, "scDorian/Bb", kDorian, Found("scDorian")},
        LookupCase{"first_entry", kEx, "scIonian", kIonian, Found("scIonian")},
        LookupCase{"bare_sc", kEx, "sc", kIonian, kPrompt},
        LookupCase{"bare_SC", kEx, "SC", kIonian, kPrompt},
        LookupCase{"bare_sc_with_bass", kEx, "sc/E", kIonian, kPrompt},
        // Not in the library: an empty bar rather than a stray line.
        LookupCase{"undefined", kEx, "scLydian", std::string(EmptyBar), kUndefined},
        LookupCase{"undefined_with_bass", kEx, "scLydian/E", std::string(EmptyBar), kUndefined},
        LookupCase{"only_in_comment", kEx, "scTheFormat", std::string(EmptyBar), kUndefined},
        // Halfway typed: no whole name matches, the first line holding it does.
        LookupCase{"typed_halfway", kEx, "scDor", kDorian, Found("scDorian")},
        LookupCase{"typed_halfway_any_case", kEx, "scio", kIonian, Found("scIonian")}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    OtherLibraries, LookUpScaleTest,
    ::testing::Values(
        LookupCase{"empty_library", "", "scDorian", std::string(EmptyBar), kUndefined},
        LookupCase{"empty_library_bare_sc", "", "sc", std::string(EmptyBar), kUndefined},
        LookupCase{"no_sc_anywhere_bare_sc", "Dorian\nbar\n", "sc", std::string(EmptyBar), kUndefined},
        LookupCase{"title_on_last_line", "scDorian\nx\nscLocrian", "scLocrian", "", Found("scLocrian")},
        LookupCase{"text_around_key", "Dorian mode, scDorian (minor)\n" + kDorian + "\n", "scDorian",
                   kDorian, Found("Dorian mode, scDorian (minor)")},
        LookupCase{"malformed_bar_verbatim", "scOdd\np1|M2\n", "scodd", "p1|M2", Found("scOdd")},
        // A whole name wins over a longer name that begins with it higher up.
        LookupCase{"exact_name_below_longer", "scMajorPentatonic\nPENT\nscMajor\nMAJOR\n", "scMajor",
                   "MAJOR", Found("scMajor")},
        LookupCase{"longer_name_still_found", "scMajorPentatonic\nPENT\nscMajor\nMAJOR\n",
                   "scMajorPentatonic", "PENT", Found("scMajorPentatonic")},
        LookupCase{"key_before_separator", "scMajor7th\nM7\nscMajor(Ionian)\nMAJOR\n", "scmajor", "MAJOR",
                   Found("scMajor(Ionian)")},
        LookupCase{"name_chars_continue_a_name", "scA#\nX\nscA_b\nY\nscA-\nZ\nscA\nW\n", "scA", "W",
                   Found("scA")},
        LookupCase{"double_byte_ends_a_name", "scMajorX\nX\nscMajor" + ToCp932("長音階") + "\nMAJOR\n",
                   "scMajor", "MAJOR", Found("scMajor" + ToCp932("長音階"))},
        LookupCase{"bare_sc_first_occurrence", "Blues scale: scBlues\nBLUES\nscIonian\nION\n", "sc",
                   "BLUES", kPrompt}),
    [](const auto& info) { return info.param.name; });

// CP932 trail bytes overlap ASCII: "ピ" is 0x83 's', "ゴ" is 0x83 'S'.
INSTANTIATE_TEST_SUITE_P(
    CharacterBoundaries, LookUpScaleTest,
    ::testing::Values(
        // "ピ" followed by cDorian holds the bytes s, c at no character start.
        LookupCase{"trail_byte_s_then_c", ToCp932("ピcDorian") + "\nWRONG\nscDorian\nRIGHT\n", "scDorian",
                   "RIGHT", Found("scDorian")},
        LookupCase{"trail_byte_only", ToCp932("ピcDorian") + "\nWRONG\n", "scDorian", std::string(EmptyBar),
                   kUndefined},
        LookupCase{"trail_byte_bare_sc", ToCp932("ピc") + "\nWRONG\nsc\nRIGHT\n", "sc", "RIGHT", kPrompt},
        // Lowering the request or the library must not turn ゴ into ピ.
        LookupCase{"trail_byte_not_lowered", "sc" + ToCp932("ピ") + "\nPI\nsc" + ToCp932("ゴ") + "\nGO\n",
                   "SC" + ToCp932("ゴ"), "GO", Found("sc" + ToCp932("ゴ"))},
        LookupCase{"trail_byte_not_lowered_halfway",
                   "sc" + ToCp932("ピアノ") + "\nPI\nsc" + ToCp932("ゴスペル") + "\nGO\n",
                   "sc" + ToCp932("ゴ"), "GO", Found("sc" + ToCp932("ゴスペル"))}),
    [](const auto& info) { return info.param.name; });

// Other statuses may come earlier, but the undefined message has to be the one left showing. The
// ASSERT stops the test first if nothing was recorded, since back() on an empty vector is
// undefined behaviour.
TEST(LookUpScaleTest, ErrorIsTheLastWordAfterTheTimerGoesOff) {
  const ScaleLibrary library = ScaleLibrary::FromText(kExampleLibrary);
  RecordedEffects effects;
  std::string out;
  LookUpScale("scLydian", out, library, effects);
  ASSERT_FALSE(effects.statuses.empty());
  EXPECT_EQ(effects.statuses.back(), kUndefined);
  EXPECT_EQ(effects.timerOffs, 1);
}

// A default-constructed library must act like one loaded from empty text: the old output is
// replaced by EmptyBar and the scale is reported as undefined.
TEST(LookUpScaleTest, UnloadedLibraryHoldsNoScale) {
  const ScaleLibrary library;
  RecordedEffects effects;
  std::string out = "stale";
  LookUpScale("scIonian", out, library, effects);
  EXPECT_EQ(out, EmptyBar);
  EXPECT_EQ(effects.Status(), kUndefined);
}

struct LoadCase {
  std::string name;
  std::string text;
  std::vector<std::string> lines;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class ScaleLibraryLoadTest : public ::testing::TestWithParam<LoadCase> {};

// Compares the whole vector, so an extra or missing line fails as well as a wrong one.
TEST_P(ScaleLibraryLoadTest, SplitsLinesAndBlanksComments) {
  EXPECT_EQ(ScaleLibrary::FromText(GetParam().text).Lines(), GetParam().lines);
}

// A comment line is blanked, not removed, so the lines after it keep their numbers:
// "a\r\n>b\rc\nd" gives a, "", c, d with c still at index 2. Only a > in the very first column
// marks a comment, and a break at the end of the text adds no further line.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScaleLibraryLoadTest,
    ::testing::Values(
        LoadCase{"comment_keeps_its_place", ">c\nscA\nbar\n", {"", "scA", "bar"}},
        LoadCase{"blank_before_marker_is_no_comment", " >c\n", {" >c"}},
        LoadCase{"marker_later_in_line", "a>b\n", {"a>b"}},
        LoadCase{"lone_marker", ">", {""}},
        LoadCase{"mixed_breaks", "a\r\n>b\rc\nd", {"a", "", "c", "d"}},
        LoadCase{"empty_text", "", {}}),
    [](const auto& info) { return info.param.name; });

// Two lines have the indexes 0 and 1, so 2 is the first one past the end. kNotFound is passed as
// an index too and must give an empty line instead of reading out of range.
TEST(ScaleLibraryTest, LineBeyondTheEndIsEmpty) {
  const ScaleLibrary library = ScaleLibrary::FromText("a\nb\n");
  EXPECT_EQ(library.Line(1), "b");
  EXPECT_EQ(library.Line(2), "");
  EXPECT_EQ(library.Line(ScaleMatch::kNotFound), "");
}

// Case does not matter, and the sc may stand anywhere in the line. It fails to make a title when a
// blank or the line end follows, when the line was blanked as a comment, or when its s is really
// the trail byte of ピ, as in the last line.
TEST(ScaleLibraryTest, TitleLinesHoldScFollowedByANameCharacter) {
  const ScaleLibrary library = ScaleLibrary::FromText(
      "scDorian\n"
      "Blues: SCBLUES\n"
      "sc alone\n"
      "disc\n"  // a word that happens to end in sc
      ">scHidden\n" +
      ToCp932("ピc") + "x\n");
  const bool expected[] = {true, true, false, false, false, false};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(library.IsTitleLine(i), expected[i]) << "line " << i << ": " << library.Line(i);
  }
  // An index past the six lines is answered with false, just as Line answers it with an empty
  // text.
  EXPECT_FALSE(library.IsTitleLine(99));
}

}  // namespace
}  // namespace quivanto

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harmony.h"
#include "fretboard/voicing.h"
#include "fretboard/voicing_forms.h"
#include "voicing_rules.h"

namespace quivanto {
namespace {

using testing::Bar;
using testing::ShapeOf;

const std::vector<int> kGuitar = {40, 45, 50, 55, 59, 64};
const std::vector<int> kHalfStepDown = {39, 44, 49, 54, 58, 63};
const std::vector<int> kOpenG = {38, 43, 50, 55, 59, 62};
const std::vector<int> kUkulele = {67, 60, 64, 69};
const std::vector<int> kDropD = {38, 45, 50, 55, 59, 64};
const std::vector<int> kSevenStrings = {35, 40, 45, 50, 55, 59, 64};
const std::vector<int> kBaritone = {50, 55, 59, 64};

// A typo in the table would be a form of no chord: each must be a voicing of
// the chord it names, where it is written, and count as a form there.
TEST(ChordFormsTest, EachFormIsAVoicingOfItsChord) {
  ASSERT_FALSE(ChordForms().empty());
  for (const ChordForm& form : ChordForms()) {
    const std::span<const int> tuning = FormTuning(form.tuning);
    ASSERT_FALSE(tuning.empty()) << form.tuning;
    const std::string chord(form.chord);
    const std::string bar = Bar(chord);
    const bool ukulele = form.tuning == "ukulele";
    const VoicingQuery query{bar, ChordFifth(chord), tuning, ukulele ? 15 : kStandardLastFret, ukulele};
    const std::vector<std::int8_t> frets = ShapeOf(form.frets);
    EXPECT_EQ(BrokenRule(frets, query), 0) << chord << " " << form.frets;
    EXPECT_EQ(VoicingTerms(frets, query)[kTermForm], 1) << chord << " " << form.frets;
  }
}

struct FormCase {
  std::string name;
  std::string chord;
  std::vector<int> pitches;
  std::string frets;
  bool form;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class FormTermTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormTermTest, CountsAFormMovedAlongTheNeck) {
  const auto& c = GetParam();
  const std::string bar = Bar(c.chord);
  const bool ukulele = c.pitches.size() == 4;
  const VoicingQuery query{bar, ChordFifth(c.chord), c.pitches, ukulele ? 15 : kStandardLastFret, ukulele};
  ASSERT_EQ(BrokenRule(ShapeOf(c.frets), query), 0) << "not a voicing: the case tests nothing";
  EXPECT_EQ(VoicingTerms(ShapeOf(c.frets), query)[kTermForm], c.form ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FormTermTest,
    ::testing::Values(
        // The open forms where they are, and moved up with a barre for the nut.
        FormCase{"open_C", "C", kGuitar, "x 3 2 0 1 0", true},
        FormCase{"A_form_at_3", "C", kGuitar, "x 3 5 5 5 3", true},
        FormCase{"E_form_at_8", "C", kGuitar, "8 10 10 9 8 8", true},
        FormCase{"C_form_at_2", "D", kGuitar, "x 5 4 2 3 2", true},
        FormCase{"E_minor_form_at_3", "Gm", kGuitar, "3 5 5 3 3 3", true},
        FormCase{"A7_form_at_5", "D7", kGuitar, "x 5 7 5 7 5", true},
        FormCase{"m7b5_at_2", "Bm7b5", kGuitar, "x 2 3 2 3 x", true},
        FormCase{"m7b5_at_5", "Dm7b5", kGuitar, "x 5 6 5 6 x", true},
        FormCase{"seventh_shell_at_8", "C7", kGuitar, "8 x 8 9 8 x", true},
        FormCase{"dim_at_4", "C#dim", kGuitar, "x 4 5 3 5 x", true},
        // The same frets on a guitar tuned down a half step: A's A form.
        FormCase{"tuned_down", "A", kHalfStepDown, "x 1 3 3 3 1", true},
        FormCase{"ukulele_A_form_is_Bb", "Bb", kUkulele, "3 2 1 1", true},
        FormCase{"ukulele_Am_form_is_Bm", "Bm", kUkulele, "4 2 2 2", true},
        // Only the strings a form sounds need its tuning; six strings of seven will do.
        FormCase{"drop_D_keeps_the_C_form", "C", kDropD, "x 3 2 0 1 0", true},
        FormCase{"seven_strings_A_form_on_the_top_six", "C", kSevenStrings, "x x 3 5 5 5 3", true},
        FormCase{"baritone_ukulele_C_form_is_G", "G", kBaritone, "0 0 0 3", true},
        // A form of the chord above a bass of its own.
        FormCase{"Am_over_G", "Am/G", kGuitar, "3 0 2 2 1 0", true},
        FormCase{"G_over_F_sharp", "G/F#", kGuitar, "2 2 0 0 0 3", true},
        FormCase{"C_over_G", "C/G", kGuitar, "3 3 2 0 1 0", true},
        // A late form of the table above a bass that many earlier forms' tones fit.
        FormCase{"ninth_form_over_its_fifth", "C7(9)/G", kGuitar, "3 3 2 3 3 3", true},
        FormCase{"ninth_form_over_a_bass_apart", "C7(9)/F#", kGuitar, "2 3 2 3 3 3", true},
        // Not forms: a string added or left out, a fragment, the wrong tuning.
        FormCase{"C_with_G_on_top", "C", kGuitar, "x 3 2 0 1 3", false},
        FormCase{"A_form_without_its_top", "C", kGuitar, "x 3 5 5 5 x", false},
        FormCase{"E_form_without_its_bass", "F", kGuitar, "x x 3 2 1 1", false},
        FormCase{"Gm_at_the_nut", "Gm", kGuitar, "3 1 0 0 3 3", false},
        FormCase{"Am_over_G_on_four_strings", "Am/G", kGuitar, "x x 5 5 5 5", false},
        // The bass is no tone of A minor nor of G major: not the Am7 or GM7 forms over it.
        FormCase{"Am7_form_over_G", "Am/G", kGuitar, "3 0 2 0 1 0", false},
        FormCase{"GM7_form_over_F_sharp", "G/F#", kGuitar, "2 2 0 0 0 2", false},
        FormCase{"open_G_tuning_barre", "A", kOpenG, "x 2 2 2 2 2", false},
        FormCase{"drop_D_G_with_its_low_D_at_5", "G", kDropD, "5 2 0 0 0 3", false},
        FormCase{"ukulele_C_not_a_form", "C", kUkulele, "0 4 3 3", false}),
    [](const auto& info) { return info.param.name; });

TEST(FormsOfTest, NoFormOutsideTheFrets) {
  // C major masks, C = bit 0: the A form reaches C at 3 and 15, not at 27.
  constexpr unsigned kC = 1u << 0 | 1u << 4 | 1u << 7;
  const FormsOf upTo12(kC, kC, 1u, 0, kGuitar, 12);
  EXPECT_TRUE(upTo12.Holds(ShapeOf("x 3 5 5 5 3")));
  EXPECT_FALSE(upTo12.Holds(ShapeOf("x 15 17 17 17 15")));
  const FormsOf upTo22(kC, kC, 1u, 0, kGuitar, 22);
  EXPECT_TRUE(upTo22.Holds(ShapeOf("x 15 17 17 17 15")));
  EXPECT_FALSE(upTo22.Holds(ShapeOf("x 3 5 5 5")));  // frets for another string count
  // On seven strings the form lies on the six its tuning matches, not on the six lowest.
  const FormsOf seven(kC, kC, 1u, 0, kSevenStrings, 22);
  EXPECT_TRUE(seven.Holds(ShapeOf("x x 3 5 5 5 3")));
  EXPECT_FALSE(seven.Holds(ShapeOf("x 3 5 5 5 3 x")));
}

}  // namespace
}  // namespace quivanto

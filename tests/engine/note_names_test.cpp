#include <gtest/gtest.h>

#include <string>

#include "engine/interval_bar.h"
#include "test_bars.h"

namespace quivanto {
namespace {

using testing::Abs;
using testing::Rel;

struct NoteIndexCase {
  std::string name;  // test name
  std::string text;
  int pitchClass;
};

void PrintTo(const NoteIndexCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class NoteIndexTest : public ::testing::TestWithParam<NoteIndexCase> {};

TEST_P(NoteIndexTest, GivesPitchClass) { EXPECT_EQ(NoteIndex(GetParam().text), GetParam().pitchClass); }

INSTANTIATE_TEST_SUITE_P(
    AllSpellings, NoteIndexTest,
    ::testing::Values(
        // The 21 accepted names.
        NoteIndexCase{"C", "C", 0}, NoteIndexCase{"Bsharp", "B#", 0}, NoteIndexCase{"Csharp", "C#", 1},
        NoteIndexCase{"Db", "Db", 1}, NoteIndexCase{"D", "D", 2}, NoteIndexCase{"Dsharp", "D#", 3},
        NoteIndexCase{"Eb", "Eb", 3}, NoteIndexCase{"E", "E", 4}, NoteIndexCase{"Fb", "Fb", 4},
        NoteIndexCase{"F", "F", 5}, NoteIndexCase{"Esharp", "E#", 5}, NoteIndexCase{"Fsharp", "F#", 6},
        NoteIndexCase{"Gb", "Gb", 6}, NoteIndexCase{"G", "G", 7}, NoteIndexCase{"Gsharp", "G#", 8},
        NoteIndexCase{"Ab", "Ab", 8}, NoteIndexCase{"A", "A", 9}, NoteIndexCase{"Asharp", "A#", 10},
        NoteIndexCase{"Bb", "Bb", 10}, NoteIndexCase{"B", "B", 11}, NoteIndexCase{"Cb", "Cb", 11},
        // Folding: either letter case, "B" as flat, "3" as sharp.
        NoteIndexCase{"lower_c", "c", 0}, NoteIndexCase{"lower_cb", "cb", 11},
        NoteIndexCase{"capital_CB", "CB", 11}, NoteIndexCase{"lower_c3", "c3", 1},
        NoteIndexCase{"capital_C3", "C3", 1}, NoteIndexCase{"lower_e3", "e3", 5},
        NoteIndexCase{"lower_eb", "eb", 3}, NoteIndexCase{"capital_EB", "EB", 3},
        NoteIndexCase{"lower_fb", "fb", 4}, NoteIndexCase{"lower_bb", "bb", 10},
        NoteIndexCase{"lower_b3", "b3", 0}, NoteIndexCase{"mixed_eB", "eB", 3},
        // Anything that is not exactly a note name counts as C.
        NoteIndexCase{"H", "H", 0}, NoteIndexCase{"zero", "0", 0}, NoteIndexCase{"empty", "", 0},
        NoteIndexCase{"chord_Db7", "Db7", 0}, NoteIndexCase{"double_sharp", "C##", 0},
        NoteIndexCase{"double_flat", "Cbb", 0}, NoteIndexCase{"leading_blank", " C", 0},
        NoteIndexCase{"trailing_blank", "E ", 0}, NoteIndexCase{"lone_sharp", "#", 0},
        NoteIndexCase{"sharp_first", "#C", 0}, NoteIndexCase{"double_byte", "\x83\x41", 0},
        NoteIndexCase{"D_then_double_byte", "D\x83", 0}),
    [](const auto& info) { return info.param.name; });

TEST(NoteNameTest, GivesSharpNameOfEveryPitchClass) {
  const char* expected[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  for (int pc = 0; pc < 12; ++pc) {
    std::string name = "junk";
    NoteName(pc, name);
    EXPECT_EQ(name, expected[pc]) << "pitch class " << pc;
    EXPECT_EQ(NoteIndex(name), pc) << "round trip of " << name;
  }
}

TEST(NoteNameTest, OutsideTheOctaveLeavesTheOutputAlone) {
  for (int pc : {12, -1, 100, -12}) {
    std::string name = "Eb";
    NoteName(pc, name);
    EXPECT_EQ(name, "Eb") << "pitch class " << pc;
  }
  std::string fresh;
  NoteName(12, fresh);
  EXPECT_EQ(fresh, "");
  EXPECT_EQ(NoteIndex(fresh), 0);  // 12 mod 12
}

struct PlaceCase {
  std::string name;
  std::string root;
  std::string bar;
  std::string expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class PlaceAtRootTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceAtRootTest, GivesAbsoluteBar) {
  const auto& c = GetParam();
  std::string out = "stale";
  PlaceAtRoot(c.root, c.bar, out);
  EXPECT_EQ(out, c.expected);
}

const std::string kMajorTriad = Rel("p1 M3 p5");
const std::string k39 = "p1|m2|M2|m3|M3|p4|tt|p5|m6|M6|m7|M7|xy|";
const std::string kShortScale = "p1|M2|";

INSTANTIATE_TEST_SUITE_P(
    Roots, PlaceAtRootTest,
    ::testing::Values(
        PlaceCase{"C_unchanged", "C", kMajorTriad, kMajorTriad},
        PlaceCase{"D", "D", kMajorTriad, Abs("D:p1 F#:M3 A:p5")},
        PlaceCase{"B_wraps", "B", kMajorTriad, Abs("D#:M3 F#:p5 B:p1")},
        PlaceCase{"lower_csharp_one_cell", "c#", kMajorTriad, Abs("C#:p1 F:M3 G#:p5")},
        PlaceCase{"Cb_eleven_cells", "Cb", kMajorTriad, Abs("D#:M3 F#:p5 B:p1")},
        PlaceCase{"unknown_H_is_C", "H", kMajorTriad, kMajorTriad},
        PlaceCase{"empty_root_is_C", "", kMajorTriad, kMajorTriad},
        PlaceCase{"other_cell_contents", "G", std::string(ModeNameBar),
                  "Ly|  |Mi|  |Ae|  |Lo|Io|  |Do|  |Ph|"},
        // Root "0" is taken before any folding: any text passes as it is.
        PlaceCase{"zero_keeps_bar", "0", kMajorTriad, kMajorTriad},
        PlaceCase{"zero_keeps_short_text", "0", "abc", "abc"},
        PlaceCase{"zero_keeps_long_text", "0", k39, k39},
        PlaceCase{"zero_keeps_empty", "0", "", ""},
        // Wrong lengths: the cut of the doubled text, as far as it reaches.
        PlaceCase{"nine_chars_at_C_empty", "C", "p1|M3|p5|", ""},
        PlaceCase{"thirtynine_chars_at_C", "C", k39, "xy|p1|m2|M2|m3|M3|p4|tt|p5|m6|M6|m7|"},
        PlaceCase{"six_chars_at_B", "B", kShortScale, "M2|p1|M2|"},
        PlaceCase{"six_chars_at_Bb", "Bb", kShortScale, kShortScale},
        PlaceCase{"six_chars_at_Ab_empty", "Ab", kShortScale, ""},
        PlaceCase{"twentyone_chars_at_E", "E", "p1|  |  |  |M3|  |  |", "  |  |  |M3|  |  |"},
        PlaceCase{"empty_bar", "D", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(IsNoteLetterTest, OnlyAToGInEitherCase) {
  for (int c = 0; c < 256; ++c) {
    const bool expected = (c >= 'A' && c <= 'G') || (c >= 'a' && c <= 'g');
    EXPECT_EQ(IsNoteLetter(static_cast<char>(c)), expected) << "byte " << c;
  }
}

// Up, down, past the octave, and a bar of another length left as it is.
TEST(RotateBarTest, MovesEveryCellAndWraps) {
  const std::string c = Abs("C:p1 E:M3 G:p5");
  EXPECT_EQ(RotateBar(c, 2), Abs("D:p1 F#:M3 A:p5"));
  EXPECT_EQ(RotateBar(c, -1), Abs("B:p1 D#:M3 F#:p5"));
  EXPECT_EQ(RotateBar(c, 14), RotateBar(c, 2));
  EXPECT_EQ(RotateBar(c, -12), c);
  EXPECT_EQ(RotateBar("p1|M2|", 3), "p1|M2|");
}

}  // namespace
}  // namespace quivanto

/*
 * Checks the two semitone shifts, one for a bare note name and one for the root at the head of a
 * chord text. Key 38 raises and key 40 lowers. ShiftNote answers with a natural or sharp name even
 * for other keys, while TransposeRoot leaves the text as typed for them and never moves the suffix
 * or the slash bass. Tables drive both, and two plain tests chain calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/harmony.h"
#include "test_bars.h"

namespace quivanto {
namespace {

using testing::CaseName;

struct ShiftCase {
  std::string note;
  std::uint16_t key;
  std::string expected;
};

void PrintTo(const ShiftCase& c, std::ostream* os) { *os << "[" << c.note << "]"; }

class ShiftNoteTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftNoteTest, MovesASemitoneAsSharpName) {
  // The old content must be replaced: a shift that appended would give "staleB".
  std::string out = "stale";
  ShiftNote(GetParam().note, GetParam().key, out);
  EXPECT_EQ(out, GetParam().expected);
}

// Unknown and empty names count as C, so H up gives C# and "" down wraps to B. Cb is B, so up
// wraps to C.
INSTANTIATE_TEST_SUITE_P(
    Notes, ShiftNoteTest,
    ::testing::Values(ShiftCase{"Bb", 38, "B"}, ShiftCase{"Bb", 40, "A"}, ShiftCase{"B", 38, "C"},
                      ShiftCase{"C", 40, "B"}, ShiftCase{"eb", 38, "E"}, ShiftCase{"E", 40, "D#"},
                      ShiftCase{"Db", 13, "C#"},  // any other key: the same note, sharp name
                      ShiftCase{"H", 38, "C#"}, ShiftCase{"", 40, "B"}, ShiftCase{"Cb", 38, "C"},
                      ShiftCase{"B#", 40, "B"}, ShiftCase{"Ab", 39, "G#"}),
    [](const auto& info) {
      return CaseName(info.param.note) + "_key" + std::to_string(info.param.key);
    });

struct TransposeCase {
  std::string chord;
  std::uint16_t key;
  std::string expected;
};

void PrintTo(const TransposeCase& c, std::ostream* os) { *os << "[" << c.chord << "]"; }

class TransposeRootTest : public ::testing::TestWithParam<TransposeCase> {};

TEST_P(TransposeRootTest, MovesOnlyTheRoot) {
  std::string out = "stale";
  TransposeRoot(GetParam().chord, GetParam().key, out);
  EXPECT_EQ(out, GetParam().expected);
}

// Only a small b is a flat: db up is D, but in DB the capital B belongs to the suffix, giving D#B.
// A moved root drops the blank after it (Eb m7 to Em7), while keys 13 and 0 keep it.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TransposeRootTest,
    ::testing::Values(
        TransposeCase{"Bb7", 38, "B7"}, TransposeCase{"Bb7", 40, "A7"}, TransposeCase{"B/F#", 38, "C/F#"},
        TransposeCase{"C", 40, "B"}, TransposeCase{"G#", 38, "A"}, TransposeCase{"A", 38, "A#"},
        TransposeCase{"Eb m7", 38, "Em7"}, TransposeCase{"Eb m7", 13, "Eb m7"},
        TransposeCase{"Eb m7", 0, "Eb m7"}, TransposeCase{"dm7", 38, "D#m7"}, TransposeCase{"db", 38, "D"},
        TransposeCase{"Cb", 38, "C"}, TransposeCase{"B#", 40, "B"}, TransposeCase{"E#", 38, "F#"},
        TransposeCase{"Ab(9,#11)", 38, "A(9,#11)"}, TransposeCase{"F#m7b5/C", 40, "Fm7b5/C"},
        TransposeCase{"DB", 38, "D#B"}, TransposeCase{"H7", 38, "C#7"}, TransposeCase{"", 38, "C#"},
        TransposeCase{"", 40, "B"}, TransposeCase{"  ", 38, "C#"},
        TransposeCase{"Abm/G7", 40, "Gm/G7"}, TransposeCase{"DscDorian/Bb", 38, "D#scDorian/Bb"}),
    [](const auto& info) {
      return CaseName(info.param.chord) + "_key" + std::to_string(info.param.key);
    });

TEST(TransposeRootTest, FlatRootDoesNotComeBack) {
  std::string up, down;
  TransposeRoot("Eb", kKeyUp, up);
  TransposeRoot(up, kKeyDown, down);
  EXPECT_EQ(up, "E");
  EXPECT_EQ(down, "D#");
}

TEST(TransposeRootTest, TwelveStepsComeRoundToTheSharpName) {
  std::string text = "Gbm7/Db";
  // Input and output are the same string, so TransposeRoot must not overwrite text it has yet to
  // read.
  for (int i = 0; i < 12; ++i) TransposeRoot(text, kKeyUp, text);
  EXPECT_EQ(text, "F#m7/Db");
}

}  // namespace
}  // namespace quivanto

#include "engine/chord_transpose.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cp932.h"
#include "test_bars.h"

namespace quivanto {
namespace {

using testing::CaseName;
using testing::SymbolBytes;
using testing::SymbolCaseName;
using testing::ToCp932;

constexpr Spelling kSharps = Spelling::kSharps;
constexpr Spelling kFlats = Spelling::kFlats;
constexpr Spelling kNatural = Spelling::kNatural;

struct MoveCase {
  std::string chord;  // UTF-8
  int semitones;
  Notation notation;
  Spelling spelling;
  std::optional<std::string> expected;  // UTF-8
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.chord << " " << c.semitones; }

std::string MoveName(const MoveCase& c) {
  const char* spelling = c.spelling == kSharps ? "Sharps" : c.spelling == kFlats ? "Flats" : "Natural";
  return SymbolCaseName(c.chord) + "_" + (c.semitones < 0 ? "down" + std::to_string(-c.semitones) : "up" + std::to_string(c.semitones)) +
         "_" + spelling;
}

class TransposeChordTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(TransposeChordTest, MovesRootBassAndLowerChord) {
  const MoveCase& c = GetParam();
  const std::optional<std::string> moved = TransposeChord(SymbolBytes(c.chord), c.semitones, c.notation, c.spelling);
  EXPECT_EQ(moved, c.expected ? std::optional<std::string>(SymbolBytes(*c.expected)) : std::nullopt);
}

constexpr Notation kLead = Notation::kLeadSheet;
constexpr Notation kQuivanto = Notation::kQuivanto;

INSTANTIATE_TEST_SUITE_P(
    LeadSheet, TransposeChordTest,
    ::testing::Values(
        MoveCase{"Abm/G7", 2, kLead, kFlats, "Bbm/A7"}, MoveCase{"Abm/G7", 2, kLead, kSharps, "A#m/A7"},
        MoveCase{"D/F#", -2, kLead, kNatural, "C/E"}, MoveCase{"D/F#", 3, kLead, kFlats, "F/A"},
        MoveCase{"G7/B", 1, kLead, kFlats, "Ab7/C"}, MoveCase{"C/Bb", 2, kLead, kSharps, "D/C"},
        MoveCase{"Cm7b5", 1, kLead, kSharps, "C#m7b5"}, MoveCase{"Cm7b5", 1, kLead, kFlats, "Dbm7b5"},
        MoveCase{"B♭maj7/D", 2, kLead, kNatural, "Cmaj7/E"}, MoveCase{"F♯ø", 1, kLead, kFlats, "Gø"},
        MoveCase{"H7", 1, kLead, kNatural, "C7"}, MoveCase{"Fism", 1, kLead, kFlats, "Gm"},
        MoveCase{"Sol7/Si", 2, kLead, kSharps, "A7/C#"}, MoveCase{"Abm/G7/B", 1, kLead, kNatural, "Am/Ab7/C"},
        MoveCase{"C", 12, kLead, kFlats, "C"}, MoveCase{"C", -24, kLead, kFlats, "C"},
        MoveCase{"C", 13, kLead, kFlats, "Db"}, MoveCase{"Eb", -1, kLead, kSharps, "D"},
        // A name without an accidental must not take the b or # behind it.
        MoveCase{"C#b5", 1, kLead, kSharps, "D(b5)"}, MoveCase{"Db♭9", -1, kLead, kNatural, "C(♭9)"},
        MoveCase{"C#b5(add9)", 1, kLead, kSharps, "D b5(add9)"},
        // Nor may a new name make a note name of what follows: "Do" alone is Latin C.
        MoveCase{"B6/Ao", 5, kLead, kSharps, "E(6)/D(o)"},
        MoveCase{"C7xyz", 2, kLead, kFlats, std::nullopt}, MoveCase{"C7xyz", 0, kLead, kFlats, std::nullopt},
        MoveCase{"am", 2, kLead, kFlats, std::nullopt}),
    [](const auto& info) { return MoveName(info.param); });

INSTANTIATE_TEST_SUITE_P(
    Quivanto, TransposeChordTest,
    ::testing::Values(
        MoveCase{"Abm/G7", 2, kQuivanto, kFlats, "Bbm/A7"}, MoveCase{"ConE", 2, kQuivanto, kSharps, "DonF#"},
        MoveCase{"CM7onGm", 1, kQuivanto, kFlats, "DbM7onAbm"}, MoveCase{"c/e", 1, kQuivanto, kFlats, "Db/F"},
        MoveCase{"Eb m7", 2, kQuivanto, kSharps, "Fm7"}, MoveCase{"DscDorian/Bb", 2, kQuivanto, kSharps, "EscDorian/C"},
        MoveCase{"CscIonian", 1, kQuivanto, kFlats, "DbscIonian"}, MoveCase{"Abm/G7/B", 1, kQuivanto, kSharps, "Am/G#7/C"},
        MoveCase{"ConE/G7", 2, kQuivanto, kSharps, "DonF#/A7"}, MoveCase{"Don/G(9)", 1, kQuivanto, kFlats, "Ebon/Ab(9)"},
        MoveCase{"C#b5", 1, kQuivanto, kSharps, "D(b5)"}, MoveCase{"ConA#b/E", 1, kQuivanto, kSharps, "C#onB(b)/E"},
        MoveCase{"C/A♭", 2, kQuivanto, kSharps, "D/B♭"},  // ♭ is no accidental in Quivanto notation MoveCase{"C/C#b5", 1, kQuivanto, kSharps, "C#/D(b5)"},
        MoveCase{"D6/9", 2, kQuivanto, kSharps, "E6/9"}, MoveCase{"C", 0, kQuivanto, kSharps, "C"},
        MoveCase{"H7", 1, kQuivanto, kSharps, std::nullopt}, MoveCase{"", 1, kQuivanto, kSharps, std::nullopt}),
    [](const auto& info) { return MoveName(info.param); });

struct KeyCase {
  std::string key;
  std::optional<Spelling> spelling;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.key; }

class KeySpellingTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeySpellingTest, FollowsTheKeySignature) {
  EXPECT_EQ(KeySpelling(ToCp932(GetParam().key)), GetParam().spelling);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeySpellingTest,
    ::testing::Values(
        KeyCase{"F", kFlats}, KeyCase{"Bb", kFlats}, KeyCase{"Eb", kFlats}, KeyCase{"Ab", kFlats},
        KeyCase{"Db", kFlats}, KeyCase{"Gb", kFlats}, KeyCase{"Dm", kFlats}, KeyCase{"Gm", kFlats},
        KeyCase{"Cm", kFlats}, KeyCase{"Fm", kFlats}, KeyCase{"Bbm", kFlats}, KeyCase{"Ebm", kFlats},
        KeyCase{"G", kSharps}, KeyCase{"D", kSharps}, KeyCase{"A", kSharps}, KeyCase{"E", kSharps},
        KeyCase{"B", kSharps}, KeyCase{"F#", kSharps}, KeyCase{"Em", kSharps}, KeyCase{"Bm", kSharps},
        KeyCase{"F#m", kSharps}, KeyCase{"C#m", kSharps}, KeyCase{"G#m", kSharps}, KeyCase{"D#m", kSharps},
        KeyCase{"C", kNatural}, KeyCase{"Am", kNatural}, KeyCase{"B♭", kFlats}, KeyCase{"C#", kSharps},
        KeyCase{"E minor", kSharps}, KeyCase{"Bb major", kFlats}, KeyCase{"D Minor", kFlats},
        KeyCase{"Amin", kNatural}, KeyCase{"CM", kNatural}, KeyCase{"G-", kFlats},
        KeyCase{"", std::nullopt}, KeyCase{"hello", std::nullopt}, KeyCase{"Cmaj7", std::nullopt},
        KeyCase{"c", std::nullopt}, KeyCase{"H", std::nullopt}),
    [](const auto& info) { return SymbolCaseName(info.param.key); });

struct KeyMoveCase {
  std::string key;
  int semitones;
  std::optional<std::string> expected;
};

void PrintTo(const KeyMoveCase& c, std::ostream* os) { *os << c.key << " " << c.semitones; }

class TransposeKeyTest : public ::testing::TestWithParam<KeyMoveCase> {};

TEST_P(TransposeKeyTest, NamesTheNewKeyAsUsuallyWritten) {
  EXPECT_EQ(TransposeKey(ToCp932(GetParam().key), GetParam().semitones), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TransposeKeyTest,
    ::testing::Values(KeyMoveCase{"G", 1, "Ab"}, KeyMoveCase{"C", 1, "Db"}, KeyMoveCase{"F", 1, "F#"},
                      KeyMoveCase{"Am", 4, "C#m"}, KeyMoveCase{"F#m", 1, "Gm"}, KeyMoveCase{"Dm", 1, "Ebm"},
                      KeyMoveCase{"Em", 4, "G#m"}, KeyMoveCase{"E minor", 2, "F# minor"},
                      KeyMoveCase{"Bb major", -3, "G major"}, KeyMoveCase{"Gb", 12, "Gb"},
                      KeyMoveCase{"Gb", 0, "Gb"}, KeyMoveCase{"D", -14, "C"}, KeyMoveCase{"nope", 2, std::nullopt}),
    [](const auto& info) {
      return CaseName(info.param.key) + "_" + (info.param.semitones < 0 ? "down" : "up") +
             std::to_string(info.param.semitones < 0 ? -info.param.semitones : info.param.semitones);
    });

TEST(FirstChordSpellingTest, TheFirstChordMovedStandsForTheKey) {
  EXPECT_EQ(FirstChordSpelling("G", 1, kLead), kFlats);     // Ab
  EXPECT_EQ(FirstChordSpelling("Em", 1, kLead), kFlats);    // Fm
  EXPECT_EQ(FirstChordSpelling("E", 1, kLead), kFlats);     // F
  EXPECT_EQ(FirstChordSpelling("D", 2, kLead), kSharps);    // E
  EXPECT_EQ(FirstChordSpelling("Em7", 5, kLead), kNatural);  // Am
  EXPECT_EQ(FirstChordSpelling("Bm7b5", 1, kLead), kFlats);  // Cm7b5 is minor: C minor has flats
  EXPECT_EQ(FirstChordSpelling("C7sus4", 7, kLead), kSharps);  // G, no third to say minor
  EXPECT_EQ(FirstChordSpelling("D/F#", 0, kLead), kSharps);
  EXPECT_EQ(FirstChordSpelling("Cm", 0, kQuivanto), kFlats);
  EXPECT_EQ(FirstChordSpelling("Fsus4", 1, kQuivanto), kSharps);  // F#
  EXPECT_EQ(FirstChordSpelling("C7xyz", 1, kLead), kNatural);     // not read: the usual names
  EXPECT_EQ(FirstChordSpelling("H", 1, kQuivanto), kNatural);
}

}  // namespace
}  // namespace quivanto

#include "engine/lead_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "cp932.h"
#include "engine/harmony.h"
#include "engine/notation.h"
#include "fake_effects.h"
#include "test_bars.h"

namespace quivanto {
namespace {

using testing::Abs;
using testing::CaseName;
using testing::SymbolBytes;
using testing::SymbolCaseName;
using testing::RecordedEffects;
using testing::ToCp932;

// Pitch classes from C up, by a fixed table of names.
std::string ToneNames(std::uint16_t tones) {
  static constexpr const char* kNames[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
  std::string names;
  for (int pc = 0; pc < 12; ++pc) {
    if (tones >> pc & 1u) names += std::string(names.empty() ? "" : " ") + kNames[pc];
  }
  return names;
}

struct SymbolCase {
  std::string symbol;  // UTF-8
  std::string tones;   // pitch classes from C up, the bass among them
  int bass;            // -1: no bass apart from the root
};

void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.symbol; }

class LeadSheetSymbolTest : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(LeadSheetSymbolTest, ReadsTheTonesLeadSheetsMean) {
  const LeadSheetChord c = ReadLeadSheet(SymbolBytes(GetParam().symbol));
  EXPECT_EQ(c.error, "");
  EXPECT_EQ(ToneNames(c.tones), GetParam().tones);
  EXPECT_EQ(c.bass, GetParam().bass);
}

// The tones agree with chord-symbol 4.0.0 (bench/notation_agreement.js).
INSTANTIATE_TEST_SUITE_P(
    CommonSymbols, LeadSheetSymbolTest,
    ::testing::Values(
        SymbolCase{"C", "C E G", -1}, SymbolCase{"Cm", "C Eb G", -1}, SymbolCase{"C9", "C D E G Bb", -1},
        SymbolCase{"Cmaj9", "C D E G B", -1}, SymbolCase{"C11", "C D F G Bb", -1},
        SymbolCase{"C13", "C D E G A Bb", -1}, SymbolCase{"Cm9", "C D Eb G Bb", -1},
        SymbolCase{"Cm13", "C D Eb F G A Bb", -1}, SymbolCase{"Cadd9", "C D E G", -1},
        SymbolCase{"C2", "C D E G", -1}, SymbolCase{"Csus2", "C D G", -1}, SymbolCase{"Csus", "C F G", -1},
        SymbolCase{"C4", "C F G", -1}, SymbolCase{"C5", "C G", -1}, SymbolCase{"C6", "C E G A", -1},
        SymbolCase{"C6/9", "C D E G A", -1}, SymbolCase{"C69", "C D E G A", -1},
        SymbolCase{"Cø", "C Eb Gb Bb", -1}, SymbolCase{"Cø7", "C Eb Gb Bb", -1}, SymbolCase{"Ch7", "C Eb Gb Bb", -1},
        SymbolCase{"C°", "C Eb Gb", -1}, SymbolCase{"Cdim", "C Eb Gb", -1}, SymbolCase{"C°7", "C Eb Gb A", -1},
        SymbolCase{"Co7", "C Eb Gb A", -1}, SymbolCase{"Cdim7", "C Eb Gb A", -1}, SymbolCase{"C+", "C E Ab", -1},
        SymbolCase{"C7+", "C E Ab Bb", -1}, SymbolCase{"Caug7", "C E Ab Bb", -1}, SymbolCase{"CΔ", "C E G B", -1},
        SymbolCase{"CΔ7", "C E G B", -1}, SymbolCase{"C^7", "C E G B", -1}, SymbolCase{"CMA7", "C E G B", -1},
        SymbolCase{"C7M", "C E G B", -1}, SymbolCase{"C-7", "C Eb G Bb", -1}, SymbolCase{"Cmi7", "C Eb G Bb", -1},
        SymbolCase{"C7sus", "C F G Bb", -1}, SymbolCase{"Cm(maj7)", "C Eb G B", -1},
        SymbolCase{"CmM7", "C Eb G B", -1}, SymbolCase{"C7alt", "C Db Eb E Gb Ab Bb", -1}),
    [](const auto& info) { return SymbolCaseName(info.param.symbol); });

INSTANTIATE_TEST_SUITE_P(
    AlterationsAndBrackets, LeadSheetSymbolTest,
    ::testing::Values(
        SymbolCase{"C7b5", "C E Gb Bb", -1}, SymbolCase{"Cm7-5", "C Eb Gb Bb", -1},
        SymbolCase{"Cm7(b5)", "C Eb Gb Bb", -1}, SymbolCase{"C7(b9,#11)", "C Db E Gb G Bb", -1},
        SymbolCase{"C7b9#11", "C Db E Gb G Bb", -1}, SymbolCase{"Cmaj7#11", "C E Gb G B", -1},
        SymbolCase{"C7#9", "C Eb E G Bb", -1}, SymbolCase{"C13b9", "C Db E G A Bb", -1},
        SymbolCase{"C7(#5)", "C E Ab Bb", -1}, SymbolCase{"C7+5", "C E Ab Bb", -1},
        SymbolCase{"C7♭9", "C Db E G Bb", -1}, SymbolCase{"C7♯11", "C E Gb G Bb", -1},
        SymbolCase{"C(add9)", "C D E G", -1}, SymbolCase{"Cmadd9", "C D Eb G", -1},
        SymbolCase{"C7no3", "C G Bb", -1}, SymbolCase{"Cno3", "C G", -1}, SymbolCase{"C7(no3)", "C G Bb", -1},
        SymbolCase{"C7omit5", "C E Bb", -1}, SymbolCase{"C dim7", "C Eb Gb A", -1},
        SymbolCase{"CMAJ7", "C E G B", -1}, SymbolCase{"Cm6", "C Eb G A", -1}, SymbolCase{"Cmb6", "C Eb G Ab", -1}),
    [](const auto& info) { return SymbolCaseName(info.param.symbol); });

// Roots and basses in every spelling lead sheets use: English with b, #, ♭
// and ♯, German (H, Fis, Es) and Latin (Do, Sol, Sib).
INSTANTIATE_TEST_SUITE_P(
    RootsAndBasses, LeadSheetSymbolTest,
    ::testing::Values(
        SymbolCase{"Bb7", "D F Ab Bb", -1}, SymbolCase{"B♭m", "Db F Bb", -1}, SymbolCase{"F♯m7", "Db E Gb A", -1},
        SymbolCase{"Cb", "Eb Gb B", -1}, SymbolCase{"E#", "C F A", -1}, SymbolCase{"C/E", "C E G", 4},
        SymbolCase{"D/F#", "D Gb A", 6}, SymbolCase{"G7/B", "D F G B", 11}, SymbolCase{"C/Bb", "C E G Bb", 10},
        SymbolCase{"Cm7/B♭", "C Eb G Bb", 10}, SymbolCase{"C/D", "C D E G", 2}, SymbolCase{"H7", "Eb Gb A B", -1},
        SymbolCase{"Fism", "Db Gb A", -1}, SymbolCase{"Es", "Eb G Bb", -1}, SymbolCase{"C/H", "C E G B", 11},
        SymbolCase{"Do7", "D F Ab B", -1}, SymbolCase{"Sol7", "D F G B", -1}, SymbolCase{"Sibm", "Db F Bb", -1}),
    [](const auto& info) { return SymbolCaseName(info.param.symbol); });

// A chord over a chord, which lead-sheet readers leave, as Quivanto reads it.
INSTANTIATE_TEST_SUITE_P(
    UpperStructures, LeadSheetSymbolTest,
    ::testing::Values(SymbolCase{"Abm/G7", "D Eb F G Ab B", 7}, SymbolCase{"C/Bbm", "C Db E F G Bb", 10},
                      SymbolCase{"D/C7", "C D E Gb G A Bb", 0}, SymbolCase{"C/E/G", "C E G Ab B", 7},
                      SymbolCase{"Abm/G9", "D Eb F G Ab A B", 7}),
    [](const auto& info) { return SymbolCaseName(info.param.symbol); });

struct ErrorCase {
  std::string symbol;  // UTF-8
  std::string error;   // UTF-8
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.symbol; }

class LeadSheetErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LeadSheetErrorTest, NamesWhatItCannotRead) {
  const LeadSheetChord c = ReadLeadSheet(SymbolBytes(GetParam().symbol));
  EXPECT_EQ(c.error, ToCp932(GetParam().error));
  EXPECT_EQ(c.tones, 0);
  EXPECT_EQ(c.root, -1);
  EXPECT_EQ(c.bass, -1);
  EXPECT_TRUE(c.notes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Symbols, LeadSheetErrorTest,
    ::testing::Values(
        ErrorCase{"C7xyz", "'C7xyz': cannot read 'xyz'"}, ErrorCase{"CHalf", "'CHalf': cannot read 'alf'"},
        ErrorCase{"C7XY", "'C7XY': cannot read 'XY'"}, ErrorCase{"Cq", "'Cq': cannot read 'q'"},
        ErrorCase{"C77", "'C77': cannot read '7'"}, ErrorCase{"Cmm", "'Cmm': cannot read 'm'"},
        ErrorCase{"C7(b9", "'C7(b9': cannot read '('"}, ErrorCase{"C()", "'C()': cannot read '()'"},
        ErrorCase{"C7M7", "'C7M7': 7 and b7 in one chord"}, ErrorCase{"C13b13", "'C13b13': 13 and b13 in one chord"},
        ErrorCase{"C6b6", "'C6b6': b6 and 6 in one chord"},
        ErrorCase{"Cm/Eb/", "'Eb/': cannot read '/'"}, ErrorCase{"Abm/G7x", "'G7x': cannot read 'x'"},
        ErrorCase{"Abmx/G7", "'Abmx': cannot read 'x'"}, ErrorCase{"Cxyz/E", "'Cxyz/E': cannot read 'xyz'"},
        ErrorCase{"C?", "'C?': cannot read '?'"}, ErrorCase{"C＃", "'C＃': cannot read '＃'"}),
    [](const auto& info) { return SymbolCaseName(info.param.symbol); });

INSTANTIATE_TEST_SUITE_P(
    Roots, LeadSheetErrorTest,
    ::testing::Values(ErrorCase{"am", "'am' does not begin with a note name such as C, F# or Bb"},
                      ErrorCase{"", "'' does not begin with a note name such as C, F# or Bb"},
                      ErrorCase{" C", "' C' does not begin with a note name such as C, F# or Bb"},
                      ErrorCase{"X7", "'X7' does not begin with a note name such as C, F# or Bb"},
                      ErrorCase{"C\r7", "'C\r7': cannot read '\r7'"}),
    [](const auto& info) { return SymbolCaseName(info.param.symbol); });

TEST(LeadSheetBarTest, LabelsEveryToneAboveTheBass) {
  EXPECT_EQ(LeadSheetBar(ReadLeadSheet("C/E")), Abs("C:m6 E:p1 G:m3"));
  EXPECT_EQ(LeadSheetBar(ReadLeadSheet("C9")), Abs("C:p1 D:M2 E:M3 G:p5 A#:m7"));
  EXPECT_EQ(LeadSheetBar(ReadLeadSheet("F#m7b5")), Abs("E:m7 F#:p1 A:m3 C:tt"));
  EXPECT_EQ(LeadSheetBar(ReadLeadSheet("C7xyz")), "");
}

TEST(LeadSheetBarTest, TheNotesOfEachChordAreWhereTheTextHasThem) {
  const LeadSheetChord c = ReadLeadSheet(ToCp932("B♭m/A♭7/C"));
  ASSERT_EQ(c.notes.size(), 3u);
  EXPECT_EQ(c.notes[0].at, 0u);
  EXPECT_EQ(c.notes[0].length, 3u);
  EXPECT_EQ(c.notes[0].pitchClass, 10);
  EXPECT_EQ(c.notes[1].at, 5u);
  EXPECT_EQ(c.notes[1].length, 3u);
  EXPECT_EQ(c.notes[1].pitchClass, 8);
  EXPECT_EQ(c.notes[2].at, 10u);
  EXPECT_EQ(c.notes[2].length, 1u);
  EXPECT_EQ(c.notes[2].pitchClass, 0);
}

struct NotationCase {
  std::string chord;
  Notation notation;
  std::string bar;
  std::string error;
};

void PrintTo(const NotationCase& c, std::ostream* os) { *os << c.chord; }

class ReadChordTest : public ::testing::TestWithParam<NotationCase> {};

TEST_P(ReadChordTest, ReadsInTheNotation) {
  const ScaleLibrary library = ScaleLibrary::FromText(testing::kExampleLibrary);
  RecordedEffects effects;
  const ChordReading r = ReadChord(GetParam().chord, GetParam().notation, library, effects);
  EXPECT_EQ(r.bar, GetParam().bar);
  EXPECT_EQ(r.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadChordTest,
    ::testing::Values(
        NotationCase{"C9", Notation::kQuivanto, Abs("C:p1 D:M2 E:M3 G:p5"), ""},
        NotationCase{"C9", Notation::kLeadSheet, Abs("C:p1 D:M2 E:M3 G:p5 A#:m7"), ""},
        NotationCase{"Csus2", Notation::kQuivanto, Abs("C:p1 E:M3 G:p5"), ""},
        NotationCase{"Csus2", Notation::kLeadSheet, Abs("C:p1 D:M2 G:p5"), ""},
        NotationCase{"Cdim", Notation::kQuivanto, Abs("C:p1 D#:m3 F#:tt A:M6"), ""},
        NotationCase{"Cdim", Notation::kLeadSheet, Abs("C:p1 D#:m3 F#:tt"), ""},
        NotationCase{"C7xyz", Notation::kQuivanto, Abs("C:p1 E:M3 G:p5 A#:m7"), ""},
        NotationCase{"C7xyz", Notation::kLeadSheet, "", "'C7xyz': cannot read 'xyz'"},
        NotationCase{"H7", Notation::kQuivanto, Abs("C:p1 E:M3 G:p5 A#:m7"), ""},
        NotationCase{"DscDorian", Notation::kLeadSheet, Abs("C:m7 D:p1 E:M2 F:m3 G:p4 A:p5 B:M6"), ""}),
    [](const auto& info) {
      return CaseName(info.param.chord) + (info.param.notation == Notation::kLeadSheet ? "_LeadSheet" : "_Quivanto");
    });

TEST(ReadChordTest, UpperStructureKeepsQuivantosBar) {
  const ScaleLibrary library;
  RecordedEffects effects;
  for (const char* chord : {"Abm/G7", "C/Bbm", "CM7/Gm", "D/C7"}) {
    std::string quivanto;
    ChordToBar(chord, quivanto, library, effects);
    EXPECT_EQ(ReadChord(chord, Notation::kLeadSheet, library, effects).bar, quivanto) << chord;
  }
  EXPECT_TRUE(effects.statuses.empty());
}

TEST(ReadChordTest, ScaleRequestWritesItsStatusInEitherNotation) {
  const ScaleLibrary library = ScaleLibrary::FromText(testing::kExampleLibrary);
  for (Notation n : {Notation::kQuivanto, Notation::kLeadSheet}) {
    RecordedEffects effects;
    ReadChord("DscLydian", n, library, effects);
    EXPECT_EQ(effects.statuses, std::vector<std::string>({testing::FoundStatus(""), testing::kUndefinedStatus}));
  }
}

TEST(NotationNameTest, NamesRoundTrip) {
  for (Notation n : {Notation::kQuivanto, Notation::kLeadSheet}) EXPECT_EQ(NotationOfName(NotationName(n)), n);
  EXPECT_EQ(NotationOfName("Lead-Sheet"), std::nullopt);
  EXPECT_EQ(NotationOfName(""), std::nullopt);
}

// The root and the fifth a voicing may leave out, as each notation reads the
// root: lead sheets name it in German and Latin too, where the A-to-G reading
// would take H for C and Fis for F.
TEST(ChordRootTest, FollowsTheNotationsNoteNames) {
  const struct {
    const char* text;
    Notation notation;
    int root, fifth;
  } cases[] = {
      {"Bm", Notation::kLeadSheet, 11, 6},      {"Hm", Notation::kLeadSheet, 11, 6},
      {"Hmi", Notation::kLeadSheet, 11, 6},     {"Fis7", Notation::kLeadSheet, 6, 1},
      {"Sim", Notation::kLeadSheet, 11, 6},     {"D/F#", Notation::kLeadSheet, 2, 9},
      {"Abm/G7", Notation::kLeadSheet, 8, 2},   {"C7xyz", Notation::kLeadSheet, -1, -1},
      {"DscDorian", Notation::kLeadSheet, 2, -1}, {"Abm/G7", Notation::kQuivanto, 8, 2},
      {"Bb", Notation::kQuivanto, 10, 5},       {"", Notation::kQuivanto, -1, -1},
      {"Hm", Notation::kQuivanto, -1, 7},       {"dm7", Notation::kQuivanto, 2, 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChordRoot(c.text, c.notation), c.root) << c.text;
    EXPECT_EQ(ChordFifthIn(c.text, c.notation), c.fifth) << c.text;
  }
}

}  // namespace
}  // namespace quivanto

#include <gtest/gtest.h>

#include <string>

#include "engine/harmony.h"
#include "fake_effects.h"
#include "test_bars.h"

namespace quivanto {
namespace {

using testing::Abs;
using testing::CaseName;
using testing::kExampleLibrary;
using testing::RecordedEffects;
using testing::Rel;

const std::string kUntouched = "<untouched>";
const std::string kFoundDorian = testing::FoundStatus("scDorian");
const std::string& kPrompt = testing::kPromptStatus;
const std::string& kUndefined = testing::kUndefinedStatus;
const std::string kModes(ModeNameBar);

struct ChordCase {
  std::string chord;
  std::string bar;
  std::string status = kUntouched;
  int timerOffs = 0;
};

void PrintTo(const ChordCase& c, std::ostream* os) { *os << "[" << c.chord << "]"; }

class ChordToBarTest : public ::testing::TestWithParam<ChordCase> {};

TEST_P(ChordToBarTest, GivesAbsoluteBarAndStatus) {
  const auto& c = GetParam();
  const ScaleLibrary library = ScaleLibrary::FromText(kExampleLibrary);
  RecordedEffects effects;
  std::string out = "stale";
  ChordToBar(c.chord, out, library, effects);
  EXPECT_EQ(out, c.bar) << "chord " << c.chord;
  EXPECT_EQ(effects.Status(), c.status);
  EXPECT_EQ(effects.timerOffs, c.timerOffs);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ChordToBarTest,
    ::testing::Values(
        ChordCase{"C", Abs("C:p1 E:M3 G:p5")}, ChordCase{"Cm7", Abs("C:p1 D#:m3 G:p5 A#:m7")},
        ChordCase{"dm7", Abs("C:m7 D:p1 F:m3 A:p5")}, ChordCase{"C/E", Abs("C:m6 E:p1 G:m3")},
        ChordCase{"C/Bb", Abs("C:M2 E:tt G:M6 A#:p1")}, ChordCase{"G7/B", Abs("D:m3 F:tt G:m6 B:p1")},
        ChordCase{"C/", Abs("C:p1 E:M3 G:p5")}, ChordCase{"Conf", Abs("C:p5 E:M7 F:p1 G:M2")},
        ChordCase{"CM7onGm", Abs("C:p4 E:M6 G:p1 B:M3")},
        ChordCase{"CM7/Gm", Abs("C:p4 D:p5 E:M6 G:p1 A#:m3 B:M3")},
        ChordCase{"Abm/G7", Abs("D:p5 D#:m6 F:m7 G:p1 G#:m2 B:M3")},
        ChordCase{"C/Bbm", Abs("C:M2 C#:m3 E:tt F:p5 G:M6 A#:p1")},
        ChordCase{"C/Gb", Abs("C:tt E:m7 F#:p1 G:m2")},
        ChordCase{"DmM7(b5,#9,b13)omit1/C", Abs("C:p1 C#:m2 F:p4 G#:m6 A#:m7")},
        ChordCase{"DscDorian", Abs("C:m7 D:p1 E:M2 F:m3 G:p4 A:p5 B:M6"), kFoundDorian, 1},
        ChordCase{"DSCDORIAN", Abs("C:m7 D:p1 E:M2 F:m3 G:p4 A:p5 B:M6"), kFoundDorian, 1},
        ChordCase{"Dsc", kModes, kPrompt, 1}, ChordCase{"DSC", kModes, kPrompt, 1},
        ChordCase{"Bbsc", kModes, kPrompt, 1},
        ChordCase{"Dsc/E", Abs("C#:M6 D:m7 E:p1 F#:M2 G:m3 A:p4 B:p5"), kPrompt, 1},
        ChordCase{"C/Dsc", kModes, kPrompt, 1},
        ChordCase{"EscDorian/Bb", Abs("C#:m3 D:M3 E:tt F#:m6 G:M6 A:M7 A#:p1 B:m2"), kFoundDorian, 1},
        ChordCase{"EscDorian/Bb7", Abs("C#:m3 D:M3 E:tt F:p5 F#:m6 G:M6 G#:m7 A:M7 A#:p1 B:m2"),
                  kFoundDorian, 1},
        // In a scale request "on" is no slash; the scale is not there.
        ChordCase{"EscDorianonBb", std::string(EmptyBar), kUndefined, 1}),
    [](const auto& info) { return CaseName(info.param.chord); });

INSTANTIATE_TEST_SUITE_P(
    FurtherEdges, ChordToBarTest,
    ::testing::Values(
        ChordCase{" C m7 ", Abs("C:p1 D#:m3 G:p5 A#:m7")},
        ChordCase{"c/e", Abs("C:m6 E:p1 G:m3")},
        ChordCase{"C/eb", Abs("C:M6 D#:p1 E:m2 G:M3")},
        // The capital B is no flat: bass E, upper structure "EB" read as E major.
        ChordCase{"C/EB", Abs("C:m6 E:p1 G:m3 G#:M3 B:p5")},
        ChordCase{"DBm", Abs("D:p1 F#:M3 A:p5")}, ChordCase{"H7", Abs("C:p1 E:M3 G:p5 A#:m7")},
        ChordCase{"Dsus4omit5", Abs("D:p1 G:p4")},
        ChordCase{"", Abs("C:p1 E:M3 G:p5")},
        ChordCase{"C/G", Abs("C:p4 E:M6 G:p1")},
        // Two lookups: the upper structure is itself a scale request.
        ChordCase{"DscDorian/Esc", kModes, kPrompt, 2},
        // A slash part keeps the bare sc from showing the mode names.
        ChordCase{"Csc/", Abs("C:p1 D:M2 E:M3 F:p4 G:p5 A:M6 B:M7"), kPrompt, 1}),
    [](const auto& info) { return CaseName(info.param.chord); });

// A "/" followed by no note letter adds no bass and opens no upper structure.
INSTANTIATE_TEST_SUITE_P(
    SlashWithoutNoteLetter, ChordToBarTest,
    ::testing::Values(ChordCase{"D6/9", Abs("D:p1 F#:M3 A:p5 B:M6")},
                      ChordCase{"C/H", Abs("C:p1 E:M3 G:p5")},
                      ChordCase{"C/Hm7", Abs("C:p1 E:M3 G:p5")},
                      ChordCase{"C/#5", Abs("C:p1 E:M3 G:p5")},
                      ChordCase{"Am7/11", Abs("C:m3 E:p5 G:m7 A:p1")},
                      ChordCase{"DscDorian/9", Abs("C:m7 D:p1 E:M2 F:m3 G:p4 A:p5 B:M6"),
                                kFoundDorian, 1}),
    [](const auto& info) { return CaseName(info.param.chord); });

// The spellings of a major seventh that users write most.
TEST(ChordToBarTest, MajReadsAsM) {
  const ScaleLibrary library;
  NoLookupEffects none;
  const std::pair<const char*, const char*> same[] = {
      {"Cmaj7", "CM7"},   {"CMaj7", "CM7"}, {"Cmmaj7", "CmM7"}, {"Cm(maj7)", "CmM7"},
      {"Cmaj", "C"},      {"Cmaj9", "CM9"}, {"Cmaj7/E", "CM7/E"}, {"Ebmaj7(#11)", "EbM7(#11)"},
  };
  for (const auto& [written, meant] : same) {
    std::string a, b;
    ChordToBar(written, a, library, none);
    ChordToBar(meant, b, library, none);
    EXPECT_EQ(a, b) << written << " vs " << meant;
  }
  std::string cmaj7;
  ChordToBar("Cmaj7", cmaj7, library, none);
  EXPECT_EQ(cmaj7, Abs("C:p1 E:M3 G:p5 B:M7"));
}

// The layers under ChordToBar: blanks go, the root splits off by the same
// rule as in transposition, and the bare sc ignores the root.
TEST(ResolveTest, RootAndRestResolveOnTheirOwn) {
  const ScaleLibrary library = ScaleLibrary::FromText(kExampleLibrary);
  RecordedEffects effects;
  std::string out;
  ResolveQuality(" E b", "m 7", out, library, effects);
  EXPECT_EQ(out, Abs("C#:m7 D#:p1 F#:m3 A#:p5"));
  ResolveQuality("G", "sc", out, library, effects);
  EXPECT_EQ(out, kModes);
  ResolveQuality("E", "7onG#", out, library, effects);
  EXPECT_EQ(out, Abs("D:tt E:m6 G#:p1 B:m3"));
  ResolveSymbol("Ebm7", out, library, effects);
  EXPECT_EQ(out, Abs("C#:m7 D#:p1 F#:m3 A#:p5"));
  ResolveSymbol("EBm7", out, library, effects);  // root E, quality "Bm7"
  EXPECT_EQ(out, Abs("D:m7 E:p1 G#:M3 B:p5"));
  ResolveSymbol("G7/B", out, library, effects);  // the bass, but no upper structure here
  EXPECT_EQ(out, Abs("D:m3 F:tt G:m6 B:p1"));
  EXPECT_EQ(effects.timerOffs, 1);
}

struct BassCase {
  std::string name;
  std::string bar;
  std::string rest;
  std::string expected;
};

void PrintTo(const BassCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class ApplyBassTest : public ::testing::TestWithParam<BassCase> {};

TEST_P(ApplyBassTest, RelabelsAboveTheBass) {
  std::string out = "stale";
  ApplyBass(GetParam().bar, GetParam().rest, out);
  EXPECT_EQ(out, GetParam().expected);
}

const std::string kC = Abs("C:p1 E:M3 G:p5");

INSTANTIATE_TEST_SUITE_P(
    Rests, ApplyBassTest,
    ::testing::Values(
        BassCase{"no_slash", kC, "m7", kC}, BassCase{"slash_last", kC, "7/", kC},
        BassCase{"bass_E", kC, "/E", Abs("C:m6 E:p1 G:m3")},
        BassCase{"bass_not_in_chord", kC, "/D", Abs("C:m7 D:p1 E:M2 G:p4")},
        BassCase{"two_character_bass", kC, "/Bb", Abs("C:M2 E:tt G:M6 A#:p1")},
        BassCase{"no_note_letter", kC, "/9", kC},
        BassCase{"empty_bar", "", "/E", ""},
        // Short bars: relabelled as far as they reach, never beyond.
        BassCase{"short_bar", "p1|  |M2|", "/D", "m7|  |p1|"},
        BassCase{"short_bar_bass_beyond", "p1|", "/E", "m6|"},
        BassCase{"bass_cell_cut_in_half", "p1|  |  |  |  |  | ", "/F#", "tt|  |  |  |  |  |p"}),
    [](const auto& info) { return info.param.name; });

struct OverlayCase {
  std::string name;
  std::string base;
  std::string top;
  std::string expected;
};

void PrintTo(const OverlayCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class OverlayBarTest : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(OverlayBarTest, TopWinsWhereItHoldsATone) {
  std::string out = "stale";
  OverlayBar(GetParam().base, GetParam().top, out);
  EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, OverlayBarTest,
    ::testing::Values(
        OverlayCase{"merge", Abs("C:p1 E:M3"), Abs("E:m3 G:p5"), Abs("C:p1 E:m3 G:p5")},
        OverlayCase{"empty_top", kC, "", kC}, OverlayCase{"empty_base", "", kC, ""},
        OverlayCase{"short_top", kC, "M2|", Abs("C:M2 E:M3 G:p5")},
        OverlayCase{"short_base", "  |  |", kC, "p1|  |"},
        OverlayCase{"long_top_stops_at_36", kC, std::string(EmptyBar) + "xx|", kC}),
    [](const auto& info) { return info.param.name; });

// A malformed or missing bar line reaches relabelling and overlay short.
TEST(ChordToBarTest, ShortLibraryBarsStayInsideTheirLength) {
  const ScaleLibrary library = ScaleLibrary::FromText("scShort\np1|M2|\nscEnd");
  RecordedEffects effects;
  std::string out;
  // Placed at B the six characters become three cells; the upper structure
  // fills the rest.
  ChordToBar("BscShort/Dm7", out, library, effects);
  EXPECT_EQ(out, Abs("C:m7 C#:M7 D:p1 F:m3 A:p5"));
  // Placed at C nothing of them is left.
  ChordToBar("CscShort/Dm7", out, library, effects);
  EXPECT_EQ(out, Abs("C:m7 D:p1 F:m3 A:p5"));
  ChordToBar("EscEnd/F", out, library, effects);
  EXPECT_EQ(out, "");
  ChordToBar("0scShort/E", out, library, effects);
  EXPECT_EQ(out, "m6|M6|");
}

// What the window's strip and the printer's voicings take for a scale must be
// what resolution looks up as one (a lookup switches the hint timer off).
TEST(IsScaleRequestTest, SaysScaleForScSpelledAnyWayBehindTheRootOrTheUpperRoot) {
  const ScaleLibrary library = ScaleLibrary::FromText(kExampleLibrary);
  const struct {
    const char* text;
    bool scale;
  } cases[] = {{"DscDorian", true}, {"Dbsc", true},    {"E SC dorian/Bb", true}, {"Csus4", false},
               {"C", false},        {"Cs", false},     {"Bbs c", true},          {"", false},
               {"B bscDorian", true}, {"D sc Dorian", true}, {"Dsus4", false}, {"Db sus4", false},
               // A scale as the upper structure of a chord.
               {"C/DscDorian", true}, {"C/Dsc", true}, {"C / D sc dorian", true}, {"Abm/G7", false},
               {"C/E", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsScaleRequest(c.text), c.scale) << c.text;
    RecordedEffects effects;
    std::string out;
    ChordToBar(c.text, out, library, effects);
    EXPECT_EQ(effects.timerOffs > 0, c.scale) << c.text;
  }
}

// The tone a voicing may leave out: the chord's own fifth, whatever a slash
// bass relabels its cell, and the lower chord's for an upper structure.
TEST(ChordFifthTest, IsAFifthAboveTheChordsOwnRoot) {
  const ScaleLibrary library = ScaleLibrary::FromText(kExampleLibrary);
  const struct {
    const char* text;
    int fifth;
    const char* label;  // the bar's label of that cell
  } cases[] = {{"C", 7, "p5"},          {"F#m7", 1, "p5"},      {"Bb", 5, "p5"},
               {"CM7/E", 7, "m3"},      {"Em7/G", 11, "M3"},    {"C M7 / E", 7, "m3"},
               {"CM7onE", 7, "m3"},     {"Abm/G7", 2, "p5"},    {"CM7/Gm", 2, "p5"},
               {"D6/9", 9, "p5"},       {"C/H", 7, "p5"},       {"C(b5)", 7, "  "},
               {"Caug/E", 7, "  "},     {"", -1, ""},           {"DscDorian", -1, ""},
               {"B bsc Dorian", -1, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChordFifth(c.text), c.fifth) << c.text;
    if (c.fifth < 0) continue;
    RecordedEffects effects;
    std::string bar;
    ChordToBar(c.text, bar, library, effects);
    EXPECT_EQ(bar.substr(static_cast<std::size_t>(c.fifth) * 3, 2), c.label) << c.text;
  }
}

}  // namespace
}  // namespace quivanto

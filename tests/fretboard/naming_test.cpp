/*
 * Checks how a fretted shape gets its chord names and how those names lead back to the shape.
 * NameShape takes a shape and a query with the tuning, the last fret, the inversions flag and the
 * notation, and returns names with their interval bars, the preferred one first. The first tables
 * fix the order and the spelling in two notations, then come the readings that must be absent. The
 * inverse tests send each name through ReadChord and FindVoicings and name the results again.
 * ParseFrets, which reads a typed shape, is tested last.
 */
#include "fretboard/naming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/harmony.h"
#include "fretboard/frets_text.h"
#include "fretboard/voicing.h"
#include "voicing_rules.h"

namespace quivanto {
namespace {

using testing::Bar;
using testing::ShapeOf;

// MIDI pitches of the open strings, in the order in which a shape is written: 40 is E2, the low
// string. A shape needs exactly one entry for each of them.
const std::vector<int> kGuitar = {40, 45, 50, 55, 59, 64};
const std::vector<int> kDroppedD = {38, 45, 50, 55, 59, 64};
const std::vector<int> kUkulele = {67, 60, 64, 69};  // G4 C4 E4 A4, re-entrant

// Keeps the order of the names, which the tests rely on, and drops the bars.
std::vector<std::string> Texts(const std::vector<ChordName>& names) {
  std::vector<std::string> texts;
  for (const ChordName& n : names) texts.push_back(n.text);
  return texts;
}

bool Holds(const std::vector<Voicing>& voicings, std::span<const std::int8_t> frets) {
  // Compares as many strings as frets has. The voicing's own array must be at least that long, and
  // entries beyond it are ignored.
  return std::any_of(voicings.begin(), voicings.end(),
                     [&](const Voicing& v) { return std::equal(frets.begin(), frets.end(), v.frets.begin()); });
}

// ---- the names a player gives, first ----

struct FirstCase {
  std::string name;
  std::vector<int> pitches;
  // When true, the lowest note may be any chord tone. The ukulele shape 0 2 3 2 sounds G D G B
  // with D lowest and is still G, while on the guitar, where this is false, a C chord over G is
  // written C/G.
  bool inversions;
  std::string shape;
  std::vector<std::string> first;  // the names the list begins with, in order
};

void PrintTo(const FirstCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class FirstNamesTest : public ::testing::TestWithParam<FirstCase> {};

TEST_P(FirstNamesTest, BeginsWithWhatAPlayerCallsIt) {
  const auto& c = GetParam();
  const std::vector<std::string> texts = Texts(NameShape(ShapeOf(c.shape), {c.pitches, kStandardLastFret, c.inversions}));
  // The names are compared as a prefix, so further readings may follow. This has to be an ASSERT,
  // since the range below would run past the end of a shorter list.
  ASSERT_GE(texts.size(), c.first.size()) << ::testing::PrintToString(texts);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<long>(c.first.size())), c.first)
      << ::testing::PrintToString(texts);
}

// The altered G7 shape sounds G B Eb Ab D F. Over G7 the Ab is b9 and the Eb is b13, which gives
// the first name. Ab, B and Eb also form A flat minor, hence the second name, Abm/G7.
INSTANTIATE_TEST_SUITE_P(
    KnownShapes, FirstNamesTest,
    ::testing::Values(FirstCase{"open_C", kGuitar, false, "x 3 2 0 1 0", {"C"}},
                      FirstCase{"Am7_before_C6_over_A", kGuitar, false, "x 0 2 0 1 0", {"Am7", "C6/A"}},
                      FirstCase{"G7_without_its_fifth", kGuitar, false, "3 x 3 4 3 x", {"G7"}},
                      FirstCase{"open_E", kGuitar, false, "0 2 2 1 0 0", {"E"}},
                      FirstCase{"open_D", kGuitar, false, "x x 0 2 3 2", {"D"}},
                      FirstCase{"C_over_its_fifth", kGuitar, false, "3 3 2 0 1 0", {"C/G"}},
                      FirstCase{"open_G", kGuitar, false, "3 2 0 0 0 3", {"G"}},
                      FirstCase{"C_sharp_m7_barre", kGuitar, false, "x 4 6 4 5 4", {"C#m7", "E6/C#"}},
                      // The tensions first, then the triad over the seventh chord.
                      FirstCase{"altered_G7", kGuitar, false, "3 2 1 1 3 1", {"G7(b9,b13)", "Abm/G7"}},
                      FirstCase{"sus2", kGuitar, false, "x 3 0 0 1 3", {"C(9)omit3"}},
                      FirstCase{"power_chord", kGuitar, false, "x 3 5 x x x", {"Comit3"}},
                      FirstCase{"D_on_six_strings_in_dropped_D", kDroppedD, false, "0 0 0 2 3 2", {"D"}},
                      // Any tone lowest: the names read the notes, whatever string is lowest.
                      FirstCase{"ukulele_C", kUkulele, true, "0 0 0 3", {"C"}},
                      FirstCase{"ukulele_Am", kUkulele, true, "2 0 0 0", {"Am", "C6"}},
                      FirstCase{"ukulele_G", kUkulele, true, "0 2 3 2", {"G"}},
                      FirstCase{"ukulele_F", kUkulele, true, "2 0 1 0", {"F"}}),
    [](const auto& info) { return info.param.name; });

TEST(NameShapeTest, LeadSheetNotationWritesWhatLeadSheetsWrite) {
  struct Case {
    std::string shape;
    std::vector<std::string> first;
  };
  // The shapes x 3 0 0 1 3 and x 3 5 x x x also stand in the table above, as C(9)omit3 and Comit3.
  // Only the notation differs here, so the new names come from it alone.
  const NamingQuery leadSheet{kGuitar, kStandardLastFret, false, Notation::kLeadSheet};
  // Cdim depends on the notation. Here the four notes C Eb F# A are Cdim7 and Cdim is the triad,
  // while the default notation calls the four notes Cdim.
  for (const auto& c : {Case{"x 3 2 3 3 x", {"C9"}}, Case{"x 3 0 0 1 3", {"Csus2"}}, Case{"x 3 5 x x x", {"C5"}},
                        Case{"x 3 5 4 x x", {"Cmaj7(no3)"}}, Case{"x 0 2 0 1 0", {"Am7", "C6/A"}},
                        Case{"x 3 2 0 0 0", {"Cmaj7"}}, Case{"x 3 4 2 4 2", {"Cdim7"}}, Case{"x 3 4 5 4 x", {"Cdim"}},
                        Case{"x 3 2 2 3 3", {"C6/9"}}, Case{"x 3 2 3 3 5", {"C13"}}}) {
    const std::vector<std::string> texts = Texts(NameShape(ShapeOf(c.shape), leadSheet));
    ASSERT_GE(texts.size(), c.first.size()) << c.shape << " " << ::testing::PrintToString(texts);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<long>(c.first.size())), c.first)
        << c.shape << " " << ::testing::PrintToString(texts);
  }
  // Lead sheets read b13 without the fifth: with the fifth sounding
  // G7(b9,b13) cannot be written, and the upper structure comes first.
  const std::vector<std::string> altered = Texts(NameShape(ShapeOf("3 2 1 1 3 1"), leadSheet));
  EXPECT_EQ(altered.front(), "Abm/G7");
  // Without it G7b9b13 reads as G7#5b9 does: one reading, written once.
  const std::vector<std::string> noFifth = Texts(NameShape(ShapeOf("3 2 1 1 x 1"), leadSheet));
  EXPECT_EQ(noFifth.front(), "G7#5b9");
  // The second spelling must be missing from the whole list, not merely stand lower in it.
  EXPECT_EQ(std::find(noFifth.begin(), noFifth.end(), "G7b9b13"), noFifth.end()) << ::testing::PrintToString(noFifth);
}

TEST(NameShapeTest, EachReadingOnce) {
  // The four diminished chords over C are one chord: only Cdim.  The same
  // for aug.  Different readings of the same notes each stay.
  struct Case {
    std::string shape;
    std::string kept;
    std::vector<std::string> gone;
  };
  // C, Eb, F# and A lie three semitones apart, so a diminished chord on each of them has the same
  // four notes. C, E and G# do the same at four semitones. Of such names only the one whose root
  // is the lowest note stays.
  for (const auto& c : {Case{"x 3 4 2 4 2", "Cdim", {"Ebdim/C", "F#dim/C", "Adim/C", "Cm6b5"}},
                        Case{"x 3 2 1 1 0", "Caug", {"Eaug/C", "Abaug/C"}},
                        Case{"x 0 2 0 1 0", "C6/A", {"C/A"}},
                        Case{"x 0 2 0 1 0", "Am7", {}}}) {
    const std::vector<std::string> texts = Texts(NameShape(ShapeOf(c.shape), {kGuitar}));
    // A count of one fails both when the name is missing and when it is listed twice.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), c.kept), 1) << c.shape << " " << ::testing::PrintToString(texts);
    for (const std::string& g : c.gone) {
      EXPECT_EQ(std::find(texts.begin(), texts.end(), g), texts.end()) << c.shape << " " << g;
    }
  }
}

TEST(NameShapeTest, TheHandRulesDoNotStopAName) {
  // Two strings, a stretch of five frets, five fingers: no voicing, a name.
  struct Case {
    std::string shape;
    int brokenRule;
    std::string first;
  };
  // The two strings break rule 4, the reach from fret 3 to fret 7 breaks rule 5, and the five
  // fingers break rule 7.
  for (const auto& c : {Case{"x 3 5 x x x", 4, "Comit3"}, Case{"3 x 0 0 0 7", 5, "G"},
                        Case{"x 3 2 3 1 3", 7, "C7"}}) {
    const std::vector<ChordName> names = NameShape(ShapeOf(c.shape), {kGuitar});
    ASSERT_FALSE(names.empty()) << c.shape;
    EXPECT_EQ(names[0].text, c.first) << c.shape;
    // The rule is asked with the query made from the very name just given, so the same shape and
    // name are refused as a voicing but accepted as a reading.
    EXPECT_EQ(BrokenRule(ShapeOf(c.shape), VoicingQueryOf(names[0].text, names[0].bar, {kGuitar})), c.brokenRule);
  }
}

TEST(NameShapeTest, OnlyTheChordsOwnFifthMayBeMissing) {
  // E G C over E: C/E, not CM7/E, whose B (labelled p5 above E) is missing.
  const std::vector<std::string> cOverE = Texts(NameShape(ShapeOf("0 3 2 0 1 0"), {kGuitar}));
  EXPECT_EQ(cOverE.front(), "C/E");
  EXPECT_EQ(std::find(cOverE.begin(), cOverE.end(), "CM7/E"), cOverE.end());
  // C E Bb without G: C7, its own fifth left out; a triad may not leave it out.
  EXPECT_EQ(Texts(NameShape(ShapeOf("x 3 2 3 x x"), {kGuitar})).front(), "C7");
  // The shape sounds only C and E. The name has to say that the fifth is missing, because C alone
  // promises a G.
  const std::vector<std::string> noFifth = Texts(NameShape(ShapeOf("x 3 2 x 1 x"), {kGuitar}));
  EXPECT_EQ(noFifth.front(), "Comit5");
  EXPECT_EQ(std::find(noFifth.begin(), noFifth.end(), "C"), noFifth.end());
}

TEST(NameShapeTest, NothingToNameGivesNothing) {
  // In order: a single string, no string at all, five entries for six strings, a fret beyond the
  // neck, six entries for three strings, and C with F#, two notes that form no chord. Each gives
  // an empty list and no error.
  for (const auto& c : {std::pair{"x x x x x 3", kGuitar}, {"x x x x x x", kGuitar}, {"x 3 2 0 1", kGuitar},
                        {"x 3 2 0 1 23", kGuitar}, {"x 3 2 0 1 0", std::vector<int>{40, 45, 50}},
                        {"x x x x 1 2", kGuitar}}) {
    EXPECT_TRUE(NameShape(ShapeOf(c.first), {c.second}).empty()) << c.first;
  }
}

// ---- the inverse relation: names and voicings, both ways ----

struct InverseCase {
  std::string name;
  std::vector<int> pitches;
  int lastFret;
  bool inversions;
  std::vector<std::string> shapes;  // each obeys every voicing rule for its names
  // Used for writing the names and for reading them back. The two must agree, since a text such as
  // Cdim stands for different notes in the two notations.
  Notation notation = Notation::kQuivanto;
};

void PrintTo(const InverseCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class InverseTest : public ::testing::TestWithParam<InverseCase> {};

// For each shape: its names must read back to their own bars, the shape must be among the voicings
// found for each name, and each voicing found must get a name with the same bar. A shape that
// breaks a hand rule, such as x 3 5 x x x, does not belong in the table, because the check for
// rule 0 would fail.
TEST_P(InverseTest, EveryNameListsTheShapeAndEveryVoicingIsNamedAgain) {
  const auto& c = GetParam();
  const NamingQuery query{c.pitches, c.lastFret, c.inversions, c.notation};
  // Nothing is added to the library, so the names have to be readable without user-defined scales.
  const ScaleLibrary library;
  NoLookupEffects effects;
  for (const std::string& shape : c.shapes) {
    const std::vector<std::int8_t> frets = ShapeOf(shape);
    const std::vector<ChordName> names = NameShape(frets, query);
    ASSERT_FALSE(names.empty()) << shape;
    for (const ChordName& n : names) {
      // The bar stored with a name has to be what the text means when it is typed in. Otherwise
      // the search below would look for another chord than the one shown.
      EXPECT_EQ(n.bar, ReadChord(n.text, c.notation, library, effects).bar) << n.text;
      const VoicingQuery vq = VoicingQueryOf(n.text, n.bar, query);
      // Asks the tests' own version of the rules first. If the search then misses the shape, the
      // search is wrong and not the table.
      EXPECT_EQ(testing::ReferenceRule(frets, vq), 0) << shape << " " << n.text;
      const std::vector<Voicing> voicings = FindVoicings(vq);
      EXPECT_TRUE(Holds(voicings, frets)) << shape << " is no voicing of its name " << n.text;
      for (const Voicing& v : voicings) {
        const std::vector<ChordName> again = NameShape(v.Frets(), query);
        // Bars are compared and not texts, because another voicing of the chord may list its names
        // in another order or spell them differently.
        EXPECT_TRUE(std::any_of(again.begin(), again.end(), [&](const ChordName& a) { return a.bar == n.bar; }))
            << FretText(v) << ", a voicing of " << n.text << ", is not named with its bar";
      }
    }
  }
}

// The work multiplies: a shape has several names, a name has many voicings, and each voicing is
// named again, so one more shape can add noticeably to the run time. The tunings cover a lowest
// string that is first in the list and, on the ukulele, one that is second.
INSTANTIATE_TEST_SUITE_P(
    Tunings, InverseTest,
    ::testing::Values(InverseCase{"standard",
                                  kGuitar,
                                  kStandardLastFret,
                                  false,
                                  {"x 3 2 0 1 0", "x 0 2 0 1 0", "3 x 3 4 3 x", "3 3 2 0 1 0", "0 3 2 0 1 0",
                                   "3 2 1 1 3 1", "x 3 4 2 4 2", "x 3 2 3 3 x", "x x 0 0 1 0", "x 3 0 0 1 3",
                                   "x 3 2 1 0 0", "x 3 5 5 x x", "1 x 3 2 3 x"}},
                      InverseCase{"dropped_D",
                                  kDroppedD,
                                  kStandardLastFret,
                                  false,
                                  {"0 0 0 2 3 2", "0 x 0 2 1 0", "0 0 0 2 3 0", "5 5 4 2 3 2"}},
                      InverseCase{"ukulele_re_entrant",
                                  kUkulele,
                                  15,
                                  true,
                                  {"0 0 0 3", "2 0 0 0", "0 2 3 2", "2 0 1 0", "0 0 0 1", "1 2 1 2", "2 2 2 3"}},
                      InverseCase{"standard_lead_sheet",
                                  kGuitar,
                                  kStandardLastFret,
                                  false,
                                  {"x 3 2 3 3 x", "3 2 1 1 3 1", "3 2 1 1 x 1", "x 3 0 0 1 3", "x 3 2 2 3 3",
                                   "8 10 8 9 10 10", "x 0 2 0 1 0"},
                                  Notation::kLeadSheet}),
    [](const auto& info) { return info.param.name; });

// ---- shapes as written ----

TEST(ParseFretsTest, ReadsWordsOrOneCharacterAString) {
  // A good text gives the frets and an empty badWord. A bad one gives no frets and the first part
  // that could not be read.
  struct Case {
    std::string text;
    std::vector<std::int8_t> frets;
    std::string badWord;
  };
  // With a blank in the text each word is one string, without one each character is. So x32010 has
  // six strings, frets from 10 up need blanks, and "xx 3" fails on the word xx. A muted string
  // becomes -1, but a typed -1 is refused. Fret 23 passes, as the length of the neck is not known
  // here, while 100 does not. The é comes back as a whole character and not as its first byte.
  for (const auto& c : {Case{"x32010", {-1, 3, 2, 0, 1, 0}, ""}, Case{"X32010", {-1, 3, 2, 0, 1, 0}, ""},
                        Case{"x 3 2 0 1 0", {-1, 3, 2, 0, 1, 0}, ""}, Case{" 8  10\t10 9 8 8 ", {8, 10, 10, 9, 8, 8}, ""},
                        Case{"x 3 2 0 1 23", {-1, 3, 2, 0, 1, 23}, ""}, Case{"0003", {0, 0, 0, 3}, ""},
                        Case{"", {}, ""}, Case{"x 3 y 0 1 0", {}, "y"}, Case{"x3-010", {}, "-"},
                        Case{"x 3 2.5 0", {}, "2.5"}, Case{"x 3 -1 0", {}, "-1"}, Case{"x 3 100 0", {}, "100"},
                        Case{"x3é010", {}, "é"}, Case{"xx 3", {}, "xx"}}) {
    const ParsedFrets parsed = ParseFrets(c.text);
    EXPECT_EQ(parsed.frets, c.frets) << c.text;
    // The empty text also gives no frets, so badWord is what tells an error from nothing typed.
    EXPECT_EQ(parsed.badWord, c.badWord) << c.text;
  }
}

}  // namespace
}  // namespace quivanto

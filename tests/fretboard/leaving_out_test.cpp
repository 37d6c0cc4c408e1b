#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/harmony.h"
#include "engine/lead_sheet.h"
#include "fretboard/leaving_out.h"
#include "fretboard/voicing.h"
#include "voicing_rules.h"

namespace quivanto {
namespace {

using testing::Bar;
using testing::ReferenceRule;

const std::vector<int> kGuitar = {40, 45, 50, 55, 59, 64};
const std::vector<int> kUkulele = {67, 60, 64, 69};

std::string Blanked(std::string bar, std::initializer_list<int> cells) {
  for (int c : cells) bar.replace(static_cast<std::size_t>(c) * 3, 2, "  ");
  return bar;
}

std::set<std::string> Texts(const std::vector<Voicing>& voicings) {
  std::set<std::string> texts;
  for (const Voicing& v : voicings) texts.insert(FretText(v));
  return texts;
}

// Every shape of the neck that obeys the rules for one of the bars.
std::set<std::string> Enumerated(const std::vector<std::string>& bars, int fifth, const std::vector<int>& pitches,
                                 int lastFret) {
  std::set<std::string> shapes;
  testing::ForEveryShape(static_cast<int>(pitches.size()), lastFret, [&](const std::vector<std::int8_t>& f) {
    for (const std::string& bar : bars) {
      if (ReferenceRule(f, {bar, fifth, pitches, lastFret, false}) == 0) {
        shapes.insert(testing::ShapeText(f));
        return;
      }
    }
  });
  return shapes;
}

// Each step is taken only when the one before finds nothing, and a tone let
// go may still sound, save the root: the list is every shape of the bars
// with the let-go tones blanked in any combination (the root always).
TEST(LeavingOutTest, EachStepListsTheShapesOfTheRulesWithItsTonesLetGo) {
  const struct {
    std::string name;
    std::string chord;  // C roots: cells 0 root, 2 ninth, 5 eleventh
    std::vector<int> pitches;
    int lastFret;
    std::vector<std::string> steps;       // the names the list says it let go
    std::vector<std::vector<int>> blanks;  // the bars to enumerate, as cells blanked
  } cases[] = {
      {"ninth_of_a_thirteenth_chord", "C7(9,13)", kUkulele, 12, {"9"}, {{2}}},
      {"ninth_then_root", "C7(9,11,13)", kUkulele, 12, {"9", "1"}, {{0}, {0, 2}}},
      {"root_of_altered_tensions", "C7(b9,#9,#11,13)", kGuitar, 7, {"1"}, {{0}}},
      {"root_then_eleventh", "C7(b9,11,13)", kUkulele, 12, {"1", "11"}, {{0}, {0, 5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bar = Bar(c.chord);
    const int fifth = ChordFifth(c.chord);
    const VoicingQuery query{bar, fifth, c.pitches, c.lastFret, false};
    ASSERT_TRUE(FindVoicings(query).empty()) << "the chord must need a step";
    const VoicingList list = FindVoicingsLeavingOut(query);
    std::vector<std::string> names;
    for (const ToneLeftOut& t : list.leftOut) names.emplace_back(t.name);
    EXPECT_EQ(names, c.steps);
    std::vector<std::string> bars;
    for (const auto& cells : c.blanks) {
      std::string b = bar;
      for (int cell : cells) b = Blanked(b, {cell});
      bars.push_back(b);
    }
    const std::set<std::string> expected = Enumerated(bars, fifth, c.pitches, c.lastFret);
    EXPECT_EQ(Texts(list.voicings), expected);
    EXPECT_FALSE(expected.empty());
    for (const Voicing& v : list.voicings) {
      const std::string text = LeftOutText(v, list, c.pitches);
      EXPECT_NE(text.find("no "), std::string::npos) << FretText(v) << " must say what it leaves out";
    }
  }
}

TEST(LeavingOutTest, AChordThatFitsIsListedAsBeforeAndSaysNothing) {
  for (const char* chord : {"C", "C7", "Cm7b5", "C7(9,11,13)", "C/E"}) {
    SCOPED_TRACE(chord);
    const std::string bar = Bar(chord);
    const VoicingQuery query{bar, ChordFifth(chord), kGuitar, kStandardLastFret, false};
    const std::vector<Voicing> plain = FindVoicings(query);
    const VoicingList list = FindVoicingsLeavingOut(query);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(list.voicings, plain);
    EXPECT_TRUE(list.leftOut.empty());
    EXPECT_EQ(LeftOutText(list.voicings[0], list, kGuitar), "");
  }
}

TEST(LeavingOutTest, SevenAltIsItsThirdSeventhAndOneAlteredNinthAndFifth) {
  const std::string bar(LeadSheetBar(ReadLeadSheet("C7alt")));
  const int fifth = 7;
  const int lastFret = 7;
  // C: b9 = 1, #9 = 3, b5 = 6, #5 = 8.
  std::vector<std::string> pairings;
  for (int ninth : {1, 3}) {
    for (int altered : {6, 8}) pairings.push_back(Blanked(bar, {ninth == 1 ? 3 : 1, altered == 6 ? 8 : 6}));
  }
  const VoicingList list = FindVoicingsLeavingOut({bar, fifth, kGuitar, lastFret, false});
  EXPECT_TRUE(list.leftOut.empty());
  EXPECT_EQ(Texts(list.voicings), Enumerated(pairings, fifth, kGuitar, lastFret));
  // The four searches are merged: a shape of two pairings would be listed twice.
  EXPECT_EQ(list.voicings.size(), Texts(list.voicings).size());
  EXPECT_TRUE(Texts(list.voicings).count("x 3 2 3 4 4"));  // C7#5#9
  for (std::size_t i = 1; i < list.voicings.size(); ++i) EXPECT_LE(list.voicings[i - 1].cost, list.voicings[i].cost);

  // Where the root does not fit, the four pairings without it.
  const VoicingList ukulele = FindVoicingsLeavingOut({bar, fifth, kUkulele, 12, true});
  ASSERT_FALSE(ukulele.voicings.empty());
  for (const Voicing& v : ukulele.voicings) EXPECT_EQ(LeftOutText(v, ukulele, kUkulele), "no 1") << FretText(v);
}

// No step lets go an altered tone, the third or the seventh: with every
// step taken this chord still does not fit, and nothing is listed.
TEST(LeavingOutTest, AChordNoStepMakesFitListsNothing) {
  const std::string chord = "C7(b9,#9,11,#11,b13)";
  const VoicingList list = FindVoicingsLeavingOut({Bar(chord), ChordFifth(chord), kGuitar, kStandardLastFret, false});
  EXPECT_TRUE(list.voicings.empty());
  EXPECT_TRUE(list.leftOut.empty());
}

}  // namespace
}  // namespace quivanto

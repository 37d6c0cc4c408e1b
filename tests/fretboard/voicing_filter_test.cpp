#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/harmony.h"
#include "fretboard/voicing.h"
#include "fretboard/voicing_filter.h"
#include "voicing_rules.h"

namespace quivanto {
namespace {

using testing::Bar;
using testing::ReferenceRule;
using testing::ShapeOf;

const std::vector<int> kGuitar = {40, 45, 50, 55, 59, 64};
const std::vector<int> kUkulele = {67, 60, 64, 69};
const std::vector<int> kMandolin = {55, 62, 69, 76};
const std::vector<int> kBaritone = {50, 55, 59, 64};

// The filters read straight from their definitions, string numbers and all.
struct Plain {
  std::vector<int> strings;  // string 1 the highest; empty: any
  int position = -1;         // -1: any
  Spread spread = Spread::kAny;
};

bool PlainPasses(const std::vector<std::int8_t>& f, const std::vector<int>& pitches, std::string_view bar,
                 const Plain& p) {
  const int n = static_cast<int>(f.size());
  if (!p.strings.empty()) {
    for (int number = 1; number <= n; ++number) {
      const bool wanted = std::find(p.strings.begin(), p.strings.end(), number) != p.strings.end();
      if ((f[n - number] != kMuted) != wanted) return false;
    }
  }
  if (p.position >= 0) {
    for (std::int8_t fret : f) {
      if (fret > 0 && (fret < p.position || fret > p.position + 3)) return false;
      if (fret == 0 && p.position > 1) return false;
    }
  }
  if (p.spread == Spread::kAny) return true;
  std::vector<int> notes;
  std::set<int> classes;
  for (int s = 0; s < n; ++s) {
    if (f[s] == kMuted) continue;
    notes.push_back(pitches[s] + f[s]);
    classes.insert((pitches[s] + f[s]) % 12);
  }
  int tones = 0;
  for (int c = 0; c < 12; ++c) tones += bar.substr(c * 3, 2) != "  ";
  if (notes.size() != 4 || classes.size() != 4 || tones != 4) return false;
  std::sort(notes.begin(), notes.end());
  const int p1 = notes[0], p2 = notes[1], p3 = notes[2], p4 = notes[3];
  switch (p.spread) {
    case Spread::kClose: return p4 - p1 < 12;
    case Spread::kDrop2: return p2 < p3 && p3 < p1 + 12 && p1 + 12 < p4 && p4 - p2 < 12;
    case Spread::kDrop3: return p2 < p1 + 12 && p1 + 12 < p3 && p3 < p4 && p4 - p2 < 12;
    case Spread::kDrop24: return p1 + 12 < p3 && p3 < p2 + 12 && p2 + 12 < p4 && p4 - p1 < 24;
    case Spread::kAny: break;
  }
  return true;
}

struct FilterCase {
  std::string name;
  std::string chord;
  std::vector<int> pitches;
  int lastFret;
  std::string strings;  // --strings text, "" none
  Plain plain;
  bool inversions = false;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class FilterTest : public ::testing::TestWithParam<FilterCase> {};

// The search's list through the filter is every shape of the neck that obeys
// the rules and the filter's definition, in the list's own order.
TEST_P(FilterTest, KeepsExactlyTheShapesOfTheDefinitionInTheListsOrder) {
  const auto& c = GetParam();
  const std::string bar = Bar(c.chord);
  const VoicingQuery query{bar, ChordFifth(c.chord), c.pitches, c.lastFret, c.inversions};
  VoicingFilter filter;
  if (!c.strings.empty()) {
    const auto set = StringSet(c.strings, static_cast<int>(c.pitches.size()));
    ASSERT_TRUE(set.has_value());
    filter.strings = *set;
  }
  if (c.plain.position >= 0) filter.position = c.plain.position;
  filter.spread = c.plain.spread;

  const std::vector<Voicing> all = FindVoicings(query);
  std::vector<std::string> kept;
  for (const Voicing& v : all) {
    if (Passes(v, bar, c.pitches, filter)) kept.push_back(FretText(v));
  }
  std::set<std::string> expected;
  testing::ForEveryShape(static_cast<int>(c.pitches.size()), c.lastFret, [&](const std::vector<std::int8_t>& f) {
    if (ReferenceRule(f, query) == 0 && PlainPasses(f, c.pitches, bar, c.plain)) expected.insert(testing::ShapeText(f));
  });
  EXPECT_EQ(std::set<std::string>(kept.begin(), kept.end()), expected);
  EXPECT_EQ(kept.size(), expected.size()) << "a voicing is kept twice";
  EXPECT_FALSE(expected.empty());
  // The order is the cost's: the kept ones stand as they stood in the list.
  std::vector<std::string> inList;
  for (const Voicing& v : all) {
    if (expected.count(FretText(v))) inList.push_back(FretText(v));
  }
  EXPECT_EQ(kept, inList);
}

INSTANTIATE_TEST_SUITE_P(
    SmallNecks, FilterTest,
    ::testing::Values(
        FilterCase{"Cmaj7_drop2_top_four", "CM7", kGuitar, 8, "4-1", {{4, 3, 2, 1}, -1, Spread::kDrop2}, true},
        // x x 2 5 0 3 among them, once.
        FilterCase{"Cmaj7_drop2_any_strings", "CM7", kGuitar, 6, "", {{}, -1, Spread::kDrop2}, true},
        FilterCase{"G7_drop3_skipped_string", "G7", kGuitar, 8, "6,4,3,2", {{6, 4, 3, 2}, -1, Spread::kDrop3}, true},
        FilterCase{"G7_close_any_strings", "G7", kGuitar, 8, "", {{}, -1, Spread::kClose}, true},
        FilterCase{"C7_drop24", "C7", kGuitar, 8, "", {{}, -1, Spread::kDrop24}, true},
        FilterCase{"Am7_drop2_middle_strings_root_lowest", "Am7", kGuitar, 8, "5-2", {{5, 4, 3, 2}, -1, Spread::kDrop2}},
        FilterCase{"Am_position_0", "Am", kGuitar, 6, "", {{}, 0, Spread::kAny}},
        FilterCase{"C_position_3_strings_5_to_1", "C", kGuitar, 8, "5-1", {{5, 4, 3, 2, 1}, 3, Spread::kAny}},
        FilterCase{"C_ukulele_position_2", "C", kUkulele, 10, "", {{}, 2, Spread::kAny}, true},
        FilterCase{"G7_ukulele_close", "G7", kUkulele, 10, "", {{}, -1, Spread::kClose}, true},
        FilterCase{"Cmaj7_mandolin_drop2", "CM7", kMandolin, 10, "", {{}, -1, Spread::kDrop2}, true},
        FilterCase{"C_mandolin_position_5", "C", kMandolin, 10, "", {{}, 5, Spread::kAny}, true},
        FilterCase{"Cm7_baritone_strings_4_to_2", "Cm7", kBaritone, 10, "2-4", {{4, 3, 2}, -1, Spread::kAny}, true}),
    [](const auto& info) { return info.param.name; });

TEST(StringSetTest, ReadsRangesAndListsFromTheHighestString) {
  const struct {
    const char* text;
    int count;
    std::optional<std::uint8_t> mask;  // bit k - 1: string k
  } cases[] = {
      {"4-1", 6, 0b001111}, {"1-4", 6, 0b001111}, {"6-3", 6, 0b111100}, {"6,4,3,2", 6, 0b101110},
      {"1-4", 4, 0b1111},   {"8-5", 8, 0b11110000}, {"8-5", 7, std::nullopt},   {"7-5", 6, std::nullopt}, {"0-3", 6, std::nullopt}, {"4,4", 6, std::nullopt},
      {"3-3", 6, std::nullopt}, {"2-", 6, std::nullopt}, {"a", 6, std::nullopt}, {"", 6, std::nullopt},
      {"1,,2", 6, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(StringSet(c.text, c.count), c.mask) << c.text;
}

// A string set names strings by number: the same on every instrument, and
// on one without those strings nothing passes.
TEST(StringSetTest, MeansTheSameStringsOnEveryInstrument) {
  const std::string bar = Bar("C");
  VoicingFilter top3;
  top3.strings = *StringSet("3-1", 8);
  Voicing guitar{{-1, -1, -1, 0, 1, 0}, 6};   // x x x 0 1 0: strings 3 to 1
  Voicing ukulele{{-1, 0, 0, 3}, 4};          // x 0 0 3: strings 3 to 1
  EXPECT_TRUE(Passes(guitar, bar, kGuitar, top3));
  EXPECT_TRUE(Passes(ukulele, bar, kUkulele, top3));
  VoicingFilter low = top3;
  low.strings = *StringSet("6-3", 8);
  for (const Voicing& v : FindVoicings({bar, ChordFifth("C"), kUkulele, 12, true})) {
    EXPECT_FALSE(Passes(v, bar, kUkulele, low)) << FretText(v);
  }
}

TEST(SpreadTest, NamesTheFourFamiliesByPitchOrder) {
  const struct {
    std::vector<int> pitches;
    Spread spread;
  } cases[] = {
      {{48, 52, 55, 59}, Spread::kClose},   // C E G B
      {{48, 55, 59, 64}, Spread::kDrop2},   // C G B E
      {{48, 59, 64, 67}, Spread::kDrop3},   // C B E G
      {{48, 55, 64, 71}, Spread::kDrop24},  // C G E B
      {{48, 52, 55, 72}, Spread::kAny},     // spread wider than any family
      {{48, 48, 55, 59}, Spread::kAny},     // not four different pitches
  };
  for (const auto& c : cases) EXPECT_EQ(SpreadOf(c.pitches), c.spread);
}

// The outcome tells why a list is empty: a strip and a printer word it
// alike, and strings that hold no voicing are not the filter's doing.
TEST(FindFilteredVoicingsTest, SaysWhyNothingIsListed) {
  const struct {
    const char* chord;
    std::vector<int> pitches;
    VoicingFilter filter;
    FilteredOutcome outcome;
  } cases[] = {
      {"CM7", kGuitar, {.spread = Spread::kDrop2}, FilteredOutcome::kFound},
      {"C", kGuitar, {.spread = Spread::kDrop2}, FilteredOutcome::kNotFourTones},
      {"CM7", kGuitar, {.strings = 0b000011}, FilteredOutcome::kFiltered},
      {"CM7", {40}, {.strings = 0b000001}, FilteredOutcome::kNoVoicing},
  };
  for (const auto& c : cases) {
    const std::string bar = Bar(c.chord);
    const FilteredVoicings found =
        FindFilteredVoicings({bar, ChordFifth(c.chord), c.pitches, kStandardLastFret, false}, c.filter);
    EXPECT_EQ(found.outcome, c.outcome) << c.chord;
    EXPECT_EQ(found.list.voicings.empty(), c.outcome != FilteredOutcome::kFound) << c.chord;
    for (const Voicing& v : found.list.voicings) EXPECT_TRUE(Passes(v, bar, c.pitches, c.filter)) << c.chord;
  }
}

}  // namespace
}  // namespace quivanto

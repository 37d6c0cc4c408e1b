// Open strings from texts: pitches or note names, trimmed, counted.
#include "fretboard/open_strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quivanto {
namespace {

using Problem = OpenStringsProblem;

TEST(ReadOpenStringsTest, PitchesOrNamesOfFourToEightStrings) {
  const struct {
    const char* name;
    std::vector<std::string> fields;  // string 1 first
    // The octave is dropped only when every field is a pitch: A2 becomes A there, while a3 among
    // plain names stays a3.
    std::vector<std::string> notes;
    // Runs opposite to fields. Given octaves are kept, so G4 below C4 stays 67, 60. Names climb
    // from the low string, as in FieldSpellings: G 43, C 48 for the empty field, C 60 for X
    // because a repeated note moves up an octave, then 70, 82, 88.
    std::vector<int> pitches;  // low string first
    // String numbers, counted from 1, whose text names no note and is read as C.
    std::vector<int> fromC;
    Problem problem;
    // Also counted from 1; 0 when no single field is to blame, as with a wrong count.
    int field;
  } cases[] = {
      {"SixNames", {"E", "B", "G", "D", "A", "E"}, {"E", "B", "G", "D", "A", "E"}, {40, 45, 50, 55, 59, 64}, {},
       Problem::kNone, 0},
      {"BlanksTrimmed", {" E", "B ", "\tG", "D", "A", "E"}, {"E", "B", "G", "D", "A", "E"}, {40, 45, 50, 55, 59, 64},
       {}, Problem::kNone, 0},
      {"SixPitches", {"E4", "B3", "G3", "D3", "A2", "E2"}, {"E", "B", "G", "D", "A", "E"}, {40, 45, 50, 55, 59, 64},
       {}, Problem::kNone, 0},
      {"ReEntrantPitches", {"A4", "E4", "C4", "G4"}, {"A", "E", "C", "G"}, {67, 60, 64, 69}, {}, Problem::kNone, 0},
      // Every field a pitch: a3 is A in octave 3, not the field's A sharp.
      {"FieldSpellingsThatArePitches", {"a3", "Bb2", "F#2", "C#2"}, {"a", "Bb", "F#", "C#"}, {37, 42, 46, 57}, {},
       Problem::kNone, 0},
      {"FieldSpellings", {"e", "bb", "a3", "X", "", "G"}, {"e", "bb", "a3", "X", "", "G"}, {43, 48, 60, 70, 82, 88},
       {4, 5}, Problem::kNone, 0},
      {"Three", {"G", "D", "G"}, {}, {}, {}, Problem::kCount, 0},
      {"Nine", std::vector<std::string>(9, "E"), {}, {}, {}, Problem::kCount, 0},
      {"FiveWithNoName", {"G", "D", "X", "E", "B"}, {"G", "D", "X", "E", "B"}, {}, {}, Problem::kNoNoteName, 3},
      {"SomeWithOctaves", {"E", "B", "G", "D", "A2", "E"}, {"E", "B", "G", "D", "A2", "E"}, {}, {},
       Problem::kSomeOctaves, 5},
  };
  for (const auto& c : cases) {
    // A failed EXPECT does not end the loop, so the trace tells which row it came from.
    SCOPED_TRACE(c.name);
    const OpenStrings strings = ReadOpenStrings(c.fields);
    EXPECT_EQ(strings.problem, c.problem);
    EXPECT_EQ(strings.field, c.field);
    if (c.problem == Problem::kNone) {
      EXPECT_EQ(strings.notes, c.notes);
      EXPECT_EQ(strings.pitches, c.pitches);
      EXPECT_EQ(strings.fromC, c.fromC);
    }
  }
}

}  // namespace
}  // namespace quivanto

// Open notes as a tuning field holds them and as a picture names them.
#include "fretboard/open_note.h"

#include <gtest/gtest.h>

#include <string>

namespace quivanto {
namespace {

TEST(OpenNoteTest, NamesAsWrittenOrAsTheRowIsLaidOut) {
  const struct {
    const char* field;
    bool name;
    const char* label;
  } cases[] = {
      // Names as written, the letter made a capital and the sign b or #.
      {"E", true, "E"},    {"e", true, "E"},    {"Bb", true, "Bb"},  {"bb", true, "Bb"}, {"BB", true, "Bb"},
      {"a3", true, "A#"},  {"F#", true, "F#"},  {"Gb", true, "Gb"},  {"c#", true, "C#"},
      // Anything else is named by the note its row starts from.
      {"X", false, "C"},   {"", false, "C"},    {"H", false, "C"},   {"Db7", false, "C"}, {"E#b", false, "C"},
      {"b ", false, "C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsOpenNoteName(c.field), c.name) << "'" << c.field << "'";
    EXPECT_EQ(OpenNoteLabel(c.field), c.label) << "'" << c.field << "'";
  }
}

}  // namespace
}  // namespace quivanto

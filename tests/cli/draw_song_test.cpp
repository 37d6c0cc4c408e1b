// A song's own shape as its box: frets from the base fret, the labels of
// the chord's rows.
#include <gtest/gtest.h>

#include "cli/draw_song.h"

namespace quivanto {
namespace {

// Only the rows are wanted here. The job keeps its default tuning, which gives the six strings the
// shapes below are written for.
std::vector<std::string> RowsOf(const std::string& chord) {
  PrintJob job;
  ChordPrinter printer(job);
  ChordPicture picture;
  std::string err;
  printer.AppendPicture(chord, picture, err);
  return picture.rows;
}

TEST(DefinedBoxTest, FretsFromTheBaseFretAndLabelsFromTheRows) {
  struct Case {
    const char* name;
    int baseFret;
    std::vector<std::int8_t> frets;
    std::vector<std::int8_t> shown;
    std::vector<std::string> labels;
  };
  // Frets above 0 count from the base fret: at base 3, fret 1 shows as 1 + 3 - 1 = 3 and fret 3 as
  // 5, while -1 stays -1. A label is the row's cell at the shown fret, so fret 2 on the second
  // string, C# against a C chord, gives an empty label, unlike the "--" of a string left out.
  const Case cases[] = {
      {"AtTheNut", 1, {-1, 3, 2, 0, 1, 0}, {-1, 3, 2, 0, 1, 0}, {"--", "p1", "M3", "p5", "p1", "M3"}},
      {"ABarreUpTheNeck", 3, {-1, 1, 3, 3, 3, 1}, {-1, 3, 5, 5, 5, 3}, {"--", "p1", "p5", "p1", "M3", "p5"}},
      {"AToneOutsideTheChord", 1, {0, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}, {"M3", "p1", "M3", "p5", "p1", "M3"}},
      {"AFretThatIsNoToneOfIt", 1, {-1, 3, 2, 0, 2, 0}, {-1, 3, 2, 0, 2, 0}, {"--", "p1", "M3", "p5", "", "M3"}},
  };
  const std::vector<std::string> rows = RowsOf("C");
  for (const Case& c : cases) {
    const std::optional<BoxPicture> box = DefinedBox({"C", c.baseFret, c.frets, {}, false, 1}, rows, 6);
    // Stops the test on an empty result, since the lines after it dereference the box.
    ASSERT_TRUE(box) << c.name;
    EXPECT_EQ(box->frets, c.shown) << c.name;
    EXPECT_EQ(box->labels, c.labels) << c.name;
  }
}

TEST(DefinedBoxTest, TheDefinitionsFingersGoWithItsBox) {
  const std::vector<std::string> rows = RowsOf("C");
  // One finger per string in the order of the frets, 0 for the open strings and the one left out
  // alike. Without fingers in the definition the box has an empty list, not six zeros.
  const std::vector<std::int8_t> fingers = {0, 3, 2, 0, 1, 0};
  EXPECT_EQ(DefinedBox({"C", 1, {-1, 3, 2, 0, 1, 0}, fingers, false, 1}, rows, 6)->fingers, fingers);
  EXPECT_TRUE(DefinedBox({"C", 1, {-1, 3, 2, 0, 1, 0}, {}, false, 1}, rows, 6)->fingers.empty());
}

TEST(DefinedBoxTest, AShapeOfOtherStringsIsNoBoxOfThese) {
  // Mismatches both ways round: four frets against six rows, then six frets against four rows.
  // Either gives no box instead of a partly filled one.
  const std::vector<std::string> rows = RowsOf("C");
  EXPECT_FALSE(DefinedBox({"C", 1, {0, 0, 0, 3}, {}, false, 1}, rows, 6));
  EXPECT_FALSE(DefinedBox({"C", 1, {-1, 3, 2, 0, 1, 0}, {}, false, 1}, {rows.begin(), rows.begin() + 4}, 6));
}

}  // namespace
}  // namespace quivanto

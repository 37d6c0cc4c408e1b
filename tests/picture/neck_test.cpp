/*
 * Draws chord necks and checks that what is painted agrees with the chord's rows and with the
 * computed layout. Texts are read back from an SVG and assigned to cells through the same
 * NeckLayout the expectations use, so a label in the wrong place shows up as a wrong cell. Colours
 * are checked on a rendered image, at points taken from that layout. The layout itself is tested
 * for order and mirroring, since the text checks alone would follow it if it were wrong.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <set>

#include "chords.h"
#include "picture/neck.h"
#include "picture/picture.h"
#include "svg_texts.h"

namespace quivanto {
namespace {

using picture::NeckLayout;
using testing::SvgText;

// The cell of the neck a text starts in: {string, fret}, or {-1, -1}.
std::pair<int, int> CellAt(const NeckLayout& n, const SvgText& t) {
  // A text belongs to a string when its y is within 12 of it, and to a fret when its x lies
  // strictly between the two wires. Fret 0 uses WireX(-1), the outer edge of the open column. On a
  // left-handed neck the wires run from right to left, hence min and max.
  for (int s = 0; s < n.strings; ++s) {
    if (std::abs(t.y - n.StringY(s)) > 12) continue;
    for (int fret = 0; fret <= n.lastFret; ++fret) {
      const double a = n.WireX(fret - 1);
      const double b = n.WireX(fret);
      if (t.x > std::min(a, b) && t.x < std::max(a, b)) return {s, fret};
    }
  }
  return {-1, -1};
}

// Each fret takes three characters of a row, two of them the label: fret 7 starts at 21. A leading
// blank is cut off. For a blank cell the search returns npos, so erase removes everything and the
// result is empty, which callers take as unmarked.
std::string LabelOfCell(const std::string& row, int fret) {
  std::string label = row.substr(3 * static_cast<std::size_t>(fret), 2);
  label.erase(0, label.find_first_not_of(' '));
  return label;
}

std::string NeckSvg(const ChordPicture& chord, const PictureStyle& style) {
  const QSizeF size = picture::NeckSize(chord);
  return testing::SvgOf(size.toSize(), [&](QPainter& p) { picture::PaintNeck(p, chord, style); });
}

struct NeckCase {
  const char* name;
  ChordPicture chord;
  bool leftHanded;
};
void PrintTo(const NeckCase& c, std::ostream* out) { *out << c.name; }

// Notes run from string one downwards, in the order of the rows. lastFret must equal the fret
// count given to InstrumentRows, because the tests read each row up to lastFret.
ChordPicture FourStringBass(const std::string& chord) {
  const std::vector<std::string> notes = {"G", "D", "A", "E"};
  return {.title = chord, .openNotes = notes, .rows = InstrumentRows(testing::BarOf(chord), notes, 20, false),
          .lastFret = 20};
}

ChordPicture SevenString(const std::string& chord) {
  const std::vector<std::string> notes = {"E", "B", "G", "D", "A", "E", "B"};
  return {.title = chord, .openNotes = notes, .rows = InstrumentRows(testing::BarOf(chord), notes, 24, false),
          .lastFret = 24};
}

const NeckCase kNecks[] = {
    {"UpperStructure", testing::SixStringChord("Abm/G7"), false},
    {"Major", testing::SixStringChord("C"), false},
    {"HalfDiminished", testing::SixStringChord("Bm7b5"), false},
    {"LeftHanded", testing::SixStringChord("Abm/G7"), true},
    {"FourStringsTwentyFrets", FourStringBass("G7"), false},
    {"SevenStringsTwentyFourFrets", SevenString("Dm7"), true},
};

class NeckTextTest : public ::testing::TestWithParam<NeckCase> {};

// Every text is accounted for: one label per marked cell, standing in that
// cell, the title once, the open notes, the fret numbers; nothing else.
TEST_P(NeckTextTest, EveryMarkedCellHasOneLabelInItsCell) {
  const NeckCase& c = GetParam();
  const PictureStyle style{.dark = false, .leftHanded = c.leftHanded, .scale = 1};
  const NeckLayout n = picture::NeckLayoutOf(c.chord, style);
  std::map<std::pair<int, int>, std::string> expected;
  for (int s = 0; s < n.strings; ++s) {
    for (int fret = 0; fret <= n.lastFret; ++fret) {
      const std::string label = LabelOfCell(c.chord.rows[s], fret);
      if (!label.empty()) expected[{s, fret}] = label;
    }
  }
  // Guards against blank rows, for which the comparisons below would have hardly any labels to
  // check.
  ASSERT_GT(expected.size(), 10u);

  std::map<std::pair<int, int>, std::string> labels;
  std::multiset<std::string> others;
  for (const SvgText& t : testing::TextsOf(NeckSvg(c.chord, style))) {
    const auto cell = CellAt(n, t);
    // Title, open notes and fret numbers stand outside the cells.
    if (cell.first < 0) {
      others.insert(t.text);
      continue;
    }
    // Checked before the assignment, which would overwrite the first label and hide the duplicate.
    EXPECT_EQ(labels.count(cell), 0u) << "second label " << t.text << " in string " << cell.first + 1 << " fret "
                                      << cell.second;
    labels[cell] = t.text;
  }
  EXPECT_EQ(labels, expected);

  // A multiset, because open notes repeat: the seven strings have E and B twice, and each must be
  // drawn as often as it occurs.
  std::multiset<std::string> wanted{c.chord.title};
  wanted.insert(c.chord.openNotes.begin(), c.chord.openNotes.end());
  // Numbers beyond the neck are left out: 20 frets end with 19, 22 with 21, and only the neck of
  // 24 shows 24.
  for (int fret : {0, 1, 3, 5, 7, 9, 12, 15, 17, 19, 21, 24}) {
    if (fret <= n.lastFret) wanted.insert(std::to_string(fret));
  }
  EXPECT_EQ(others, wanted);
}

INSTANTIATE_TEST_SUITE_P(Chords, NeckTextTest, ::testing::ValuesIn(kNecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NeckLayoutTest, FretZeroAndTheOpenNotesStandOnTheNutSide) {
  const ChordPicture chord = testing::SixStringChord("C");
  const NeckLayout right = picture::NeckLayoutOf(chord, {.leftHanded = false});
  const NeckLayout left = picture::NeckLayoutOf(chord, {.leftHanded = true});
  EXPECT_LT(right.CellX(0), right.WireX(0));
  EXPECT_LT(right.WireX(0), right.CellX(22));
  EXPECT_GT(left.CellX(0), left.WireX(0));
  EXPECT_GT(left.WireX(0), left.CellX(22));
  // Left-handed is the exact mirror image about the middle of the picture, not merely the reverse
  // order.
  EXPECT_DOUBLE_EQ(left.CellX(5), left.width - right.CellX(5));
  for (const auto& [layout, style] : {std::pair{right, PictureStyle{.leftHanded = false}},
                                      std::pair{left, PictureStyle{.leftHanded = true}}}) {
    // G is looked up because standard tuning has it on one string only; E would be found twice.
    const auto notes = testing::Named(testing::TextsOf(NeckSvg(chord, style)), "G");
    ASSERT_EQ(notes.size(), 1u);
    // Beyond the open column, on the far side from the frets.
    const double openEdge = layout.WireX(-1);
    if (style.leftHanded) {
      EXPECT_GT(notes[0].x, openEdge);
    } else {
      EXPECT_LT(notes[0].x, openEdge);
    }
  }
}

TEST(NeckLayoutTest, StringsStackFromStringOneAtTheTop) {
  const ChordPicture four = FourStringBass("C");
  const ChordPicture seven = SevenString("C");
  const NeckLayout n = picture::NeckLayoutOf(seven, {});
  for (int s = 1; s < 7; ++s) EXPECT_GT(n.StringY(s), n.StringY(s - 1));
  EXPECT_GT(n.BoardTop(), 0);
  EXPECT_LT(n.StringY(6), n.BoardBottom());
  EXPECT_GT(picture::NeckSize(seven).height(), picture::NeckSize(four).height());
  EXPECT_GT(picture::NeckSize(seven).width(), picture::NeckSize(four).width());  // 24 frets against 20
}

struct Rgb {
  int r, g, b;
};

Rgb RgbAt(const QImage& image, double x, double y) {
  const QColor c = testing::PixelAt(image, x, y);
  return {c.red(), c.green(), c.blue()};
}

// Colours: p1 dots red, other dots blue on the light page; the window's
// form colour behind the dark one.
TEST(NeckColourTest, RootDotsStandApartOnBothPages) {
  const ChordPicture chord = testing::SixStringChord("C");
  // String 2 (B): p1 at fret 1; string 5 (A): M3 at fret 7.
  ASSERT_EQ(LabelOfCell(chord.rows[1], 1), "p1");
  // On the B string fret 1 is C, the root, and on the A string fret 7 is E, its major third.
  // Asserting this first ensures that the pixels read below belong to a root dot and to another
  // kind of dot.
  ASSERT_EQ(LabelOfCell(chord.rows[4], 7), "M3");
  for (const bool dark : {false, true}) {
    const PictureStyle style{.dark = dark, .leftHanded = false, .scale = 2};
    const NeckLayout n = picture::NeckLayoutOf(chord, style);
    const QImage image = testing::ImageOf(picture::NeckSize(chord).toSize(), 2,
                                          [&](QPainter& p) { picture::PaintNeck(p, chord, style); });
    // Left of the label, inside the dot.
    const Rgb root = RgbAt(image, n.CellX(1) - 8, n.StringY(1));
    const Rgb third = RgbAt(image, n.CellX(7) - 8, n.StringY(4));
    const Rgb page = RgbAt(image, 1, 1);
    EXPECT_GT(root.r, 180) << "dark " << dark;
    EXPECT_LT(root.g, 90) << "dark " << dark;
    if (dark) {
      EXPECT_EQ(page.r, 0x00);
      EXPECT_EQ(page.g, 0x01);
      EXPECT_EQ(page.b, 0x37);
      EXPECT_GT(third.g, 180);  // the rows' light green
    } else {
      // The sum reaches 765 only when all three channels are 255, so this demands pure white.
      EXPECT_EQ(page.r + page.g + page.b, 3 * 255);
      EXPECT_GT(third.b, third.r + 60);
    }
  }
}

}  // namespace
}  // namespace quivanto

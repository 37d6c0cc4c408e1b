#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "chords.h"
#include "picture/chord_box.h"
#include "picture/picture.h"
#include "picture/theme.h"
#include "svg_texts.h"

namespace quivanto {
namespace {

using picture::BoxLayout;
using testing::SvgText;

struct Bar {
  int fret, low, high;  // strings low string first
};

struct BoxCase {
  const char* name;
  const char* chord;
  std::vector<std::int8_t> frets;  // low string first
  int firstFret;
  std::vector<Bar> bars;
  const char* fingers;  // beneath the box, low string first, "x" muted, "0" open
  bool leftHanded = false;
  std::vector<int> pitches = {40, 45, 50, 55, 59, 64};
};
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

const BoxCase kBoxes[] = {
    {"OpenShape", "C", {-1, 3, 2, 0, 1, 0}, 1, {}, "x 3 2 0 1 0"},
    {"Barre", "F", {1, 3, 3, 2, 1, 1}, 1, {{1, 0, 5}}, "1 3 4 2 1 1"},
    {"MutedInnerString", "C", {-1, 3, -1, 0, 1, 0}, 1, {}, "x 3 x 0 1 0"},
    // A muted string ends a barre: each string at fret 3 has a finger of its own.
    {"NoBarOverAMutedString", "G7", {3, -1, 3, 4, 3, -1}, 1, {}, "1 x 2 4 3 x"},
    {"IndexAndLittleFingerBars", "Abm", {4, 2, 1, 1, 4, 4}, 1, {{1, 2, 3}, {4, 4, 5}}, "3 2 1 1 4 4"},
    {"FourNotesNeedNoBar", "CM7", {8, -1, 9, 9, 8, -1}, 8, {}, "1 x 3 4 2 x"},
    {"AboveFretOne", "D", {-1, 5, 7, 7, 7, 5}, 5, {{5, 1, 5}}, "x 1 2 3 4 1"},
    {"AboveFretOneBarre", "C", {8, 10, 10, 9, 8, 8}, 8, {{8, 0, 5}}, "1 3 4 2 1 1"},
    {"LeftHanded", "C", {-1, 3, 2, 0, 1, 0}, 1, {}, "x 3 2 0 1 0", true},
    {"LeftHandedBarre", "F", {1, 3, 3, 2, 1, 1}, 1, {{1, 0, 5}}, "1 3 4 2 1 1", true},
    {"FourStrings", "C", {-1, 3, 2, 0}, 1, {}, "x 3 2 0", false, {28, 33, 38, 43}},
};

class ChordBoxTest : public ::testing::TestWithParam<BoxCase> {
 protected:
  void SetUp() override {
    const BoxCase& c = GetParam();
    box = testing::BoxOf(c.chord, c.frets, c.pitches);
    style = {.dark = false, .leftHanded = c.leftHanded, .scale = 2};
    layout = picture::BoxLayoutOf(box, style);
    size = picture::BoxSize(static_cast<int>(c.frets.size())).toSize();
    texts = testing::TextsOf(testing::SvgOf(size, [&](QPainter& p) { picture::PaintBox(p, box, style); }));
    image = testing::ImageOf(size, 2, [&](QPainter& p) { picture::PaintBox(p, box, style); });
  }

  // The string under a text that starts at x and is `chars` wide.
  int StringUnder(const SvgText& t, double charWidth) const {
    const double centre = t.x + charWidth * static_cast<double>(t.text.size()) / 2;
    int best = 0;
    for (int s = 1; s < layout.strings; ++s) {
      if (std::abs(layout.StringX(s) - centre) < std::abs(layout.StringX(best) - centre)) best = s;
    }
    EXPECT_LT(std::abs(layout.StringX(best) - centre), 5) << t.text;
    return best;
  }

  // The strings above which a text stands, each once.
  std::vector<int> StringsMarked(const std::string& mark) const {
    std::vector<int> strings;
    for (const SvgText& t : testing::Named(texts, mark)) {
      EXPECT_LT(t.y, layout.GridTop()) << mark;
      strings.push_back(StringUnder(t, 7));
    }
    std::sort(strings.begin(), strings.end());
    return strings;
  }

  bool BarBetween(int low, int fret) const {
    const double x = (layout.StringX(low) + layout.StringX(low + 1)) / 2;
    return testing::PixelAt(image, x, layout.RowY(fret)) != picture::ThemeOf(style).board;
  }

  BoxPicture box;
  PictureStyle style;
  BoxLayout layout;
  QSize size;
  std::vector<SvgText> texts;
  QImage image;
};

TEST_P(ChordBoxTest, WindowStartsAtTheLowestFretOrAtTheNut) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(layout.firstFret, c.firstFret);
  EXPECT_EQ(layout.ShowsNut(), c.firstFret == 1);
  // The nut is a thick line: just above the grid it is ink, not page.
  const double middle = (layout.StringX(0) + layout.StringX(1)) / 2;
  const QColor aboveGrid = testing::PixelAt(image, middle, layout.GridTop() - 1.5);
  EXPECT_EQ(aboveGrid == picture::ThemeOf(style).page, c.firstFret != 1);

  std::vector<SvgText> numbers;
  for (const SvgText& t : testing::Named(texts, std::to_string(c.firstFret))) {
    if (t.y < layout.GridBottom()) numbers.push_back(t);  // not a finger beneath
  }
  if (c.firstFret == 1) {
    EXPECT_TRUE(numbers.empty());
    return;
  }
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_NEAR(numbers[0].y, layout.RowY(c.firstFret) + 4, 6);
  // Beside the low string, outside the grid.
  const double lowX = layout.StringX(0);
  if (c.leftHanded) {
    EXPECT_GT(numbers[0].x, lowX);
  } else {
    EXPECT_LT(numbers[0].x + 7, lowX);
  }
}

TEST_P(ChordBoxTest, MutedAndOpenStringsAreMarkedAbove) {
  const BoxCase& c = GetParam();
  std::vector<int> muted, open;
  for (int s = 0; s < static_cast<int>(c.frets.size()); ++s) {
    if (c.frets[s] < 0) muted.push_back(s);
    if (c.frets[s] == 0) open.push_back(s);
  }
  EXPECT_EQ(StringsMarked("x"), muted);
  EXPECT_EQ(StringsMarked("o"), open);
}

// One label per pressed string, on its dot; an open string's label under
// the grid; nothing else but the marks, the number and the caption.
TEST_P(ChordBoxTest, EachPressedStringHasOneLabelOnItsFret) {
  const BoxCase& c = GetParam();
  std::map<int, std::pair<int, std::string>> expected, found;
  std::map<int, std::string> expectedOpen, foundOpen;
  for (int s = 0; s < static_cast<int>(c.frets.size()); ++s) {
    if (c.frets[s] > 0) expected[s] = {c.frets[s], box.labels[s]};
    if (c.frets[s] == 0) expectedOpen[s] = box.labels[s];
  }
  std::string caption;
  std::vector<std::string> fingers(c.frets.size(), "");
  for (const SvgText& t : texts) {
    if (t.text == "x" || t.text == "o") continue;
    if (t.y < layout.GridBottom() && t.text == std::to_string(c.firstFret)) continue;
    if (t.y > layout.CaptionY() - 6) {
      caption = t.text;
      continue;
    }
    const int string = StringUnder(t, 5);
    if (t.y > layout.OpenLabelY() - 6) {
      foundOpen[string] = t.text;
      continue;
    }
    if (t.y > layout.GridBottom()) {
      EXPECT_TRUE(fingers[string].empty()) << "second finger on string " << string;
      fingers[string] = t.text;
      continue;
    }
    const int fret = c.firstFret + static_cast<int>(std::floor((t.y - layout.GridTop()) / 22));
    EXPECT_EQ(found.count(string), 0u) << "second label on string " << string;
    found[string] = {fret, t.text};
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(foundOpen, expectedOpen);
  std::string frets;
  for (int f : c.frets) frets += (frets.empty() ? "" : " ") + (f < 0 ? std::string("x") : std::to_string(f));
  EXPECT_EQ(caption, frets);
  // The fingers beneath, in line with the pressed strings only.
  std::string shown;
  for (std::size_t s = 0; s < c.frets.size(); ++s) {
    shown += (s == 0 ? "" : " ") + (c.frets[s] < 0 ? std::string("x") : c.frets[s] == 0 ? std::string("0") : fingers[s]);
  }
  EXPECT_EQ(shown, c.fingers);
}

// Between two neighbouring strings on a fret's row the board shows, unless
// one finger holds both.
TEST_P(ChordBoxTest, BarsJoinTheStringsOfOneFinger) {
  const BoxCase& c = GetParam();
  for (int fret = layout.firstFret; fret < layout.firstFret + picture::kBoxFrets; ++fret) {
    for (int s = 0; s + 1 < layout.strings; ++s) {
      bool held = false;
      for (const Bar& bar : c.bars) held = held || (bar.fret == fret && s >= bar.low && s + 1 <= bar.high);
      EXPECT_EQ(BarBetween(s, fret), held) << "fret " << fret << ", strings " << s << "-" << s + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChordBoxTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChordBoxLayoutTest, LowStringOnTheLeftUnlessLeftHanded) {
  const BoxPicture box = testing::BoxOf("C", {-1, 3, 2, 0, 1, 0});
  const BoxLayout right = picture::BoxLayoutOf(box, {.leftHanded = false});
  const BoxLayout left = picture::BoxLayoutOf(box, {.leftHanded = true});
  EXPECT_LT(right.StringX(0), right.StringX(5));
  EXPECT_GT(left.StringX(0), left.StringX(5));
  EXPECT_DOUBLE_EQ(left.StringX(0), right.StringX(5));
  EXPECT_LT(right.RowY(1), right.RowY(2));
}

TEST(ChordBoxLayoutTest, FirstFretFollowsTheLowestFrettedNote) {
  struct Case {
    std::vector<std::int8_t> frets;
    int first;
  };
  const Case cases[] = {
      {{-1, 3, 2, 0, 1, 0}, 1}, {{0, 0, 0, 0, 0, 0}, 1},     {{-1, -1, -1, -1, -1, -1}, 1},
      {{-1, 3, 5, 5, 5, 3}, 1}, {{-1, 5, 7, 7, 6, 5}, 5},    {{8, 10, 10, 9, 8, 8}, 8},
      {{0, 2, 2, 1, 0, 0}, 1},  {{-1, 0, 7, 6, 5, 0}, 5},    {{2, 4, 4, 3, 2, 6}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(picture::FirstBoxFret(c.frets), c.first) << ::testing::PrintToString(c.frets);
}

// Bars written fret:low-high, strings low string first: exactly the barres
// the fingering lays, none for frets no hand holds.
TEST(ChordBoxLayoutTest, BarsLieWhereTheFingeringLaysABarre) {
  struct Case {
    std::vector<std::int8_t> frets;
    std::string bars;
  };
  const Case cases[] = {
      {{1, 3, 3, 2, 1, 1}, "1:0-5"},
      {{-1, 3, 2, 0, 1, 0}, ""},
      {{-1, 5, 7, 7, 7, 5}, "5:1-5"},
      {{5, 7, 7, 6, 5, 5}, "5:0-5"},
      {{8, -1, 10, 9, 8, 8}, ""},         // no hand holds it
      {{3, -1, 3, 4, 3, -1}, ""},         // a muted string ends the run
      {{3, 3, 0, 0, 3, 3}, ""},           // a finger each
      {{-1, -1, 5, 5, 5, 5}, ""},
      {{1, 3, 3, 3, 2, 4}, ""},           // a barre at fret 3 would lie below the top
      {{1, 1, 3, 3, 3, 3}, "1:0-1 3:2-5"},
      {{4, 2, 1, 1, 4, 4}, "1:2-3 4:4-5"},
      {{-1, 1, 3, 3, 3, 3}, "3:2-5"},     // the ring finger at the top fret
      {{1, 1, 1, 1, 1, 1}, "1:0-5"},
      {{-1, -1, -1, -1, -1, -1}, ""},
      {{2, 2, 2, 2, 2}, "2:0-4"},
  };
  for (const Case& c : cases) {
    std::string bars;
    for (const Barre& run : picture::BarsOf(c.frets)) {
      bars += (bars.empty() ? "" : " ") + std::to_string(run.fret) + ":" + std::to_string(run.low) + "-" +
              std::to_string(run.high);
    }
    EXPECT_EQ(bars, c.bars) << ::testing::PrintToString(c.frets);
  }
}

// A song's {define} names its own fingers: the box shows them and lays its
// bars by them; without a finger for every string the hand's stand.
TEST(ChordBoxLayoutTest, ASongsOwnFingersStandAsGiven) {
  struct Case {
    const char* name;
    std::vector<std::int8_t> frets, own, fingers;
    std::string bars;
  };
  const Case cases[] = {
      {"TheHands", {1, 1, 3, 3, 3, 1}, {}, {1, 1, 2, 3, 4, 1}, "1:0-5"},
      {"ARingFingerBarre", {1, 1, 3, 3, 3, 1}, {1, 1, 3, 3, 3, 1}, {1, 1, 3, 3, 3, 1}, "1:0-5 3:2-4"},
      {"NoneNamedForOneString", {-1, 3, 2, 0, 1, 0}, {0, 3, 0, 0, 1, 0}, {-1, 3, 0, 0, 1, 0}, ""},
      {"TooFewToCount", {-1, 3, 2, 0, 1, 0}, {3, 2}, {-1, 3, 2, 0, 1, 0}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(picture::FingersOf(c.frets, c.own), c.fingers) << c.name;
    std::string bars;
    for (const Barre& run : picture::BarsOf(c.frets, c.own)) {
      bars += (bars.empty() ? "" : " ") + std::to_string(run.fret) + ":" + std::to_string(run.low) + "-" +
              std::to_string(run.high);
    }
    EXPECT_EQ(bars, c.bars) << c.name;
  }
}

TEST(ChordBoxLayoutTest, BoxesThatFitCountWholeBoxes) {
  const double six = picture::BoxSize(6).width();
  EXPECT_LT(picture::BoxSize(4).width(), six);
  EXPECT_GT(picture::BoxSize(8).width(), six);
  EXPECT_EQ(picture::BoxSize(4).height(), picture::BoxSize(8).height());
  EXPECT_EQ(picture::BoxesThatFit(0, 6), 0);
  EXPECT_EQ(picture::BoxesThatFit(six - 1, 6), 0);
  EXPECT_EQ(picture::BoxesThatFit(six, 6), 1);
  EXPECT_EQ(picture::BoxesThatFit(5 * six + 1, 6), 5);
  EXPECT_EQ(picture::BoxesThatFit(-10, 6), 0);
}

}  // namespace
}  // namespace quivanto

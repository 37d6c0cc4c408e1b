// Where pieces land on PDF pages: margins, page and column breaks, gaps.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "picture/flow.h"

namespace quivanto {
namespace {

using picture::PageFlow;

// A4 at 96 units an inch: 793.70 wide, 1122.52 high; the margins leave a
// column of 685.70 x 1008.52 starting at (54, 50).
constexpr double kLeft = 54;
constexpr double kTop = 50;
constexpr double kColumnHeight = 1122.52 - 50 - 64;
// Two columns share 685.70 less the 28 between them: 328.85 each.
constexpr double kHalfColumn = (685.70 - 28) / 2;

// value is a height for kPlace and kGap and a column count for kColumns; the two breaks leave it
// at 0.
struct Op {
  enum Kind { kPlace, kGap, kBreakPage, kBreakColumn, kColumns } kind;
  double value = 0;
};

struct Spot {
  int page;
  double x, y;
};

// Plays the steps on a real PDF writer that writes to memory. Each Place is given a paint function
// that notes the page and the painter's origin as it is called, so any break the piece caused is
// already included. Locals are destroyed in reverse order: the painter ends before the writer, and
// the writer goes before its buffer.
std::vector<Spot> SpotsOf(const std::vector<Op>& ops) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  // Size, margins and resolution are set before the painter begins, so that they hold for the
  // first page too.
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(96);
  QPainter painter(&writer);
  PictureStyle style;
  PageFlow flow(writer, painter, Paper::kA4, style);
  std::vector<Spot> spots;
  for (const Op& op : ops) {
    switch (op.kind) {
      case Op::kPlace:
        flow.Place(op.value, [&](QPainter& p) {
          spots.push_back({flow.Pages(), std::round(p.transform().dx() * 100) / 100,
                           std::round(p.transform().dy() * 100) / 100});
        });
        break;
      case Op::kGap: flow.Gap(op.value); break;
      case Op::kBreakPage: flow.BreakPage(); break;
      case Op::kBreakColumn: flow.BreakColumn(); break;
      case Op::kColumns: flow.SetColumns(static_cast<int>(op.value)); break;
    }
  }
  return spots;
}

Op Place(double h) { return {Op::kPlace, h}; }
Op Gap(double h) { return {Op::kGap, h}; }
Op Columns(int n) { return {Op::kColumns, static_cast<double>(n)}; }
const Op kBreakPage{Op::kBreakPage};
const Op kBreakColumn{Op::kBreakColumn};

TEST(PageFlowTest, PiecesLandWhereTheCaseSays) {
  // 54 + 328.85 + 28 = 410.85, rounded as the spots are.
  const double secondColumn = std::round((kLeft + kHalfColumn + 28) * 100) / 100;
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<Spot> spots;
  };
  // Heights count from the top margin of 50: a piece of 100 and a gap of 10 lead to 160, and of
  // the gaps 10, 30 and 20 only the 30 counts, giving 180. Pieces of 900 and 100 alone would fit
  // in 1008.52, but the gap of 20 makes 1020, so the second starts a page. Changing the columns
  // leaves 14 below the longest one: 50 + 100 + 14 = 164, and 50 + 500 + 14 = 564.
  const Case cases[] = {
      {"OneUnderAnotherWithTheGap", {Place(100), Gap(10), Place(100)}, {{1, kLeft, kTop}, {1, kLeft, 160}}},
      {"TheLargerOfTwoGaps", {Place(100), Gap(10), Gap(30), Gap(20), Place(1)}, {{1, kLeft, kTop}, {1, kLeft, 180}}},
      {"APieceThatDoesNotFitStartsAPageWithoutTheGap",
       {Place(900), Gap(20), Place(100)},
       {{1, kLeft, kTop}, {2, kLeft, kTop}}},
      {"APieceFillingTheColumnExactlyStays",
       {Place(kColumnHeight - 100), Place(100), Place(1)},
       {{1, kLeft, kTop}, {1, kLeft, kTop + kColumnHeight - 100}, {2, kLeft, kTop}}},
      {"APieceTallerThanAPageStandsAtItsTop", {Place(5000), Place(10)}, {{1, kLeft, kTop}, {2, kLeft, kTop}}},
      {"AGapAtTheTopOfAPageIsDropped", {Gap(40), Place(10)}, {{1, kLeft, kTop}}},
      {"BreakingAnEmptyPageMakesNoPage",
       {kBreakPage, Place(10), kBreakPage, kBreakPage, Place(10)},
       {{1, kLeft, kTop}, {2, kLeft, kTop}}},
      {"TwoColumnsLeftThenRightThenANewPage",
       {Columns(2), Place(600), Place(600), Place(600)},
       {{1, kLeft, kTop}, {1, secondColumn, kTop}, {2, kLeft, kTop}}},
      {"ColumnsStartBelowWhatThePageHas",
       {Place(100), Columns(2), Place(10), kBreakColumn, Place(10)},
       {{1, kLeft, kTop}, {1, kLeft, 164}, {1, secondColumn, 164}}},
      {"ABrokenLastColumnStartsAPage",
       {Columns(2), Place(10), kBreakColumn, Place(10), kBreakColumn, Place(10)},
       {{1, kLeft, kTop}, {1, secondColumn, kTop}, {2, kLeft, kTop}}},
      {"BackToOneColumnBelowBoth",
       {Columns(2), Place(300), kBreakColumn, Place(500), Columns(1), Place(10)},
       {{1, kLeft, kTop}, {1, secondColumn, kTop}, {1, kLeft, 564}}},
  };
  for (const Case& c : cases) {
    const std::vector<Spot> spots = SpotsOf(c.ops);
    ASSERT_EQ(spots.size(), c.spots.size()) << c.name;
    for (std::size_t i = 0; i < spots.size(); ++i) {
      EXPECT_EQ(spots[i].page, c.spots[i].page) << c.name << " piece " << i;
      EXPECT_NEAR(spots[i].x, c.spots[i].x, 0.02) << c.name << " piece " << i;
      EXPECT_NEAR(spots[i].y, c.spots[i].y, 0.02) << c.name << " piece " << i;
    }
  }
}

// A4 is 210 x 297 mm, and 210 / 25.4 * 96 = 793.70; Letter is 8.5 x 11 inches, which gives 816 x
// 1056.
TEST(PageFlowTest, ThePaperSizes) {
  EXPECT_NEAR(picture::PaperSize(Paper::kA4).width(), 793.70, 0.01);
  EXPECT_NEAR(picture::PaperSize(Paper::kA4).height(), 1122.52, 0.01);
  EXPECT_NEAR(picture::PaperSize(Paper::kLetter).width(), 816, 0.01);
  EXPECT_NEAR(picture::PaperSize(Paper::kLetter).height(), 1056, 0.01);
}

// A gap counts only once a piece follows it in the same flow: the 50 before the first piece and
// the 16 after the last are left out, giving 414.
TEST(TallFlowTest, GrowsByEachPieceAndTheGapsBetween) {
  picture::TallFlow flow(100, nullptr);
  flow.Gap(50);
  flow.Place(224, {});
  flow.Gap(16);
  flow.Place(174, {});
  flow.Gap(16);
  EXPECT_EQ(flow.Height(), 224 + 16 + 174);
}

}  // namespace
}  // namespace quivanto

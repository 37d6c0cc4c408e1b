/*
 * Derives every position on the neck from one layout of fixed cell sizes, then paints from back to
 * front. The layout takes its string count from the chord's rows and mirrors x for left-handed
 * players, so the painter asks it for coordinates and needs few cases of its own. Board, inlays,
 * wires, nut and strings come first; the dots follow, so that they cover the lines beneath them.
 */
#include "picture/neck.h"

#include <QPainter>
#include <algorithm>

#include "picture/dot.h"
#include "picture/picture.h"

namespace quivanto::picture {

namespace {

constexpr double kMargin = 12;
constexpr double kTitleHeight = 32;
constexpr double kNoteWidth = 26;   // the open notes' column
constexpr double kCellWidth = 36;   // one fret, and the open column
constexpr double kStringGap = 24;
constexpr double kNumberHeight = 24;
constexpr double kDotRadius = 10.5;
constexpr double kInlayRadius = 5;

// Rows are right-handed strings of cells; any shortfall reads as blank.
std::string_view Cell(const std::string& row, int fret) {
  // Fret 2 reads characters 6 to 8. A row that ends inside a cell gives a blank for the whole
  // cell.
  const std::size_t start = 3 * static_cast<std::size_t>(fret);
  if (start + 3 > row.size()) return "  |";
  return std::string_view(row).substr(start, 3);
}

}  // namespace

bool IsInlayFret(int fret) { return std::find(kInlayFrets.begin(), kInlayFrets.end(), fret) != kInlayFrets.end(); }
bool IsNumberedFret(int fret) { return fret == 0 || fret == 1 || IsInlayFret(fret); }

double NeckLayout::StringY(int string) const { return kMargin + kTitleHeight + kStringGap * (string + 0.5); }

double NeckLayout::BoardTop() const { return kMargin + kTitleHeight; }

double NeckLayout::BoardBottom() const { return BoardTop() + kStringGap * strings; }

// Half a cell in from the cell's edge: fret 0 is at 12 + 26 + 18 = 56, or 878 - 56 = 822 when
// mirrored on a neck 878 wide.
double NeckLayout::CellX(int fret) const {
  const double x = kMargin + kNoteWidth + kCellWidth * (fret + 0.5);
  return leftHanded ? width - x : x;
}

// Fret -1 is valid too and gives the outer edge of the open column, 38 when right-handed.
double NeckLayout::WireX(int fret) const {
  const double x = kMargin + kNoteWidth + kCellWidth * (fret + 1);
  return leftHanded ? width - x : x;
}

NeckLayout NeckLayoutOf(const ChordPicture& chord, const PictureStyle& style) {
  NeckLayout layout;
  layout.strings = static_cast<int>(chord.rows.size());
  // A negative last fret counts as 0, so the open column is always there.
  layout.lastFret = std::max(chord.lastFret, 0);
  layout.leftHanded = style.leftHanded;
  layout.width = 2 * kMargin + kNoteWidth + kCellWidth * (layout.lastFret + 1);
  // Six strings give 24 + 32 + 144 + 24 = 224.
  layout.height = 2 * kMargin + kTitleHeight + kStringGap * layout.strings + kNumberHeight;
  return layout;
}

QSizeF NeckSize(const ChordPicture& chord) {
  // A default style will do, because handedness mirrors positions but changes neither width nor
  // height.
  const NeckLayout layout = NeckLayoutOf(chord, {});
  return {layout.width, layout.height};
}

void PaintNeck(QPainter& painter, const ChordPicture& chord, const PictureStyle& style) {
  const Theme& theme = ThemeOf(style);
  const NeckLayout n = NeckLayoutOf(chord, style);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(0, 0, n.width, n.height), theme.page);

  PaintCentredText(painter, QPointF(n.width / 2, kMargin + kTitleHeight / 2 - 2), chord.title, TextFont(20),
                   theme.title);

  const double top = n.BoardTop();
  const double bottom = n.BoardBottom();
  const double nut = n.WireX(0);
  const double end = n.WireX(n.lastFret);
  // Left-handed, the nut lies right of the last wire, so the corners are sorted to keep the
  // rectangle's width from going negative.
  painter.fillRect(QRectF(QPointF(std::min(nut, end), top), QPointF(std::max(nut, end), bottom)), theme.board);

  painter.setPen(Qt::NoPen);
  painter.setBrush(theme.inlay);
  const double middle = (top + bottom) / 2;
  for (int fret = 1; fret <= n.lastFret; ++fret) {
    if (!IsInlayFret(fret)) continue;
    const double x = n.CellX(fret);
    if (IsDoubleInlayFret(fret)) {
      // A quarter of the board each way from the middle: 36 for six strings.
      const double offset = (bottom - top) / 4;
      painter.drawEllipse(QPointF(x, middle - offset), kInlayRadius, kInlayRadius);
      painter.drawEllipse(QPointF(x, middle + offset), kInlayRadius, kInlayRadius);
    } else {
      painter.drawEllipse(QPointF(x, middle), kInlayRadius, kInlayRadius);
    }
  }

  painter.setPen(QPen(theme.fret, 2));
  for (int fret = 1; fret <= n.lastFret; ++fret) painter.drawLine(QPointF(n.WireX(fret), top), QPointF(n.WireX(fret), bottom));
  // The flat cap ends this wide line exactly at the board's edges.
  painter.setPen(QPen(theme.nut, 5, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(nut, top), QPointF(nut, bottom));

  // Lower strings are thicker, as on the instrument.
  const double open = n.WireX(-1);
  for (int s = 0; s < n.strings; ++s) {
    // Widths run from 1 to 2.2 across the strings; the max keeps a single string from dividing by
    // zero.
    painter.setPen(QPen(theme.string, 1 + 1.2 * s / std::max(1, n.strings - 1)));
    // Starts at the open column's outer edge, so the string also runs behind the fret 0 dots.
    painter.drawLine(QPointF(open, n.StringY(s)), QPointF(end, n.StringY(s)));
  }

  // Open notes stand beside fret 0, on the side the nut is.
  const double noteX = n.leftHanded ? n.width - kMargin - kNoteWidth / 2 : kMargin + kNoteWidth / 2;
  // The list of open notes may be shorter than the rows; strings beyond it get no note.
  for (int s = 0; s < n.strings && s < static_cast<int>(chord.openNotes.size()); ++s) {
    PaintCentredText(painter, QPointF(noteX, n.StringY(s)), chord.openNotes[s], TextFont(15), theme.openNote);
  }

  std::vector<Dot> dots;
  for (int s = 0; s < n.strings; ++s) {
    for (int fret = 0; fret <= n.lastFret; ++fret) {
      std::string label = CellLabel(Cell(chord.rows[s], fret));
      // Blank cells add no dot. The rest are gathered first because PaintDots groups them by
      // colour.
      if (!label.empty()) dots.push_back({QPointF(n.CellX(fret), n.StringY(s)), std::move(label)});
    }
  }
  PaintDots(painter, dots, kDotRadius, theme);

  for (int fret = 0; fret <= n.lastFret; ++fret) {
    if (!IsNumberedFret(fret)) continue;
    PaintCentredText(painter, QPointF(n.CellX(fret), bottom + kNumberHeight / 2 + 2), std::to_string(fret),
                     TextFont(14), theme.number);
  }
  painter.restore();
}

}  // namespace quivanto::picture

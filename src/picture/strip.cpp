// Boxes side by side, and whole pictures: necks with their boxes under them.
#include <QPainter>
#include <algorithm>

#include "picture/dot.h"
#include "picture/picture.h"

namespace quivanto::picture {

namespace {

constexpr double kChordGap = 16;
constexpr double kNoBoxesHeight = 28;
constexpr double kTextMargin = 12;

// A chord's boxes are on its neck's strings, one row each.
int StringsOf(const ChordPicture& chord) { return static_cast<int>(chord.rows.size()); }

// Boxes per line under a neck of that width; at least one.
int BoxesPerLine(double width, const ChordPicture& chord) { return std::max(1, BoxesThatFit(width, StringsOf(chord))); }

double BoxesHeight(const ChordPicture& chord, double width) {
  if (!chord.withBoxes) return 0;
  if (chord.boxes.empty()) return kNoBoxesHeight;
  const int perLine = BoxesPerLine(width, chord);
  const int lines = (static_cast<int>(chord.boxes.size()) + perLine - 1) / perLine;
  return lines * BoxSize(StringsOf(chord)).height();
}

void PaintNoBoxes(QPainter& painter, std::string_view line, double width, const Theme& theme) {
  if (line.empty()) return;
  const QFont font = TextFont(14);
  painter.setFont(font);
  painter.setPen(theme.text);
  painter.drawText(QRectF(kTextMargin, 0, std::max(width - 2 * kTextMargin, 1.0), kNoBoxesHeight),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

}  // namespace

void PaintStrip(QPainter& painter, const std::vector<BoxPicture>& boxes, std::string_view noBoxes, QSizeF area,
                const PictureStyle& style) {
  const Theme& theme = ThemeOf(style);
  painter.save();
  painter.fillRect(QRectF(QPointF(0, 0), area), theme.page);
  if (boxes.empty()) PaintNoBoxes(painter, noBoxes, area.width(), theme);
  double x = 0;
  for (const BoxPicture& box : boxes) {
    const QSizeF size = BoxSize(static_cast<int>(box.frets.size()));
    if (x + size.width() > area.width()) break;
    painter.save();
    painter.translate(x, 0);
    PaintBox(painter, box, style);
    painter.restore();
    x += size.width();
  }
  painter.restore();
}

QSizeF PictureSize(const std::vector<ChordPicture>& chords, const PictureStyle&) {
  double width = 0;
  for (const ChordPicture& chord : chords) width = std::max(width, NeckSize(chord).width());
  double height = 0;
  for (const ChordPicture& chord : chords) {
    if (height > 0) height += kChordGap;
    height += NeckSize(chord).height() + BoxesHeight(chord, width);
  }
  return {width, height};
}

void PaintPicture(QPainter& painter, const std::vector<ChordPicture>& chords, const PictureStyle& style) {
  const Theme& theme = ThemeOf(style);
  const QSizeF size = PictureSize(chords, style);
  painter.save();
  painter.fillRect(QRectF(QPointF(0, 0), size), theme.page);
  double y = 0;
  for (const ChordPicture& chord : chords) {
    painter.save();
    painter.translate(0, y);
    PaintNeck(painter, chord, style);
    painter.restore();
    y += NeckSize(chord).height();
    if (chord.withBoxes && chord.boxes.empty()) {
      painter.save();
      painter.translate(0, y);
      PaintNoBoxes(painter, chord.noBoxes, size.width(), theme);
      painter.restore();
    }
    const int perLine = BoxesPerLine(size.width(), chord);
    for (std::size_t i = 0; i < chord.boxes.size(); ++i) {
      const QSizeF box = BoxSize(static_cast<int>(chord.boxes[i].frets.size()));
      const int column = static_cast<int>(i) % perLine;
      const int line = static_cast<int>(i) / perLine;
      const double x = box.width() * column;
      painter.save();
      painter.translate(x, y + line * box.height());
      PaintBox(painter, chord.boxes[i], style);
      painter.restore();
    }
    y += BoxesHeight(chord, size.width()) + kChordGap;
  }
  painter.restore();
}

}  // namespace quivanto::picture

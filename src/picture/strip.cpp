// Boxes side by side, as the window's strip shows them.
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include "picture/chord_box.h"
#include "picture/chord_sheet.h"
#include "picture/picture.h"
#include "picture/theme.h"

namespace quivanto::picture {

namespace {

constexpr double kPlaceMargin = 4;
constexpr double kPlaceLine = 13;
constexpr double kDotRoom = 10;  // a dot's radius and a little

// The place right of the last box's strings, in one line or two.
void PaintPlace(QPainter& painter, std::string_view place, double left, double width, const PictureStyle& style) {
  if (place.empty()) return;
  const QFont font = TextFont(10);
  painter.setFont(font);
  painter.setPen(ThemeOf(style).number);
  const QString text = QString::fromUtf8(place.data(), static_cast<qsizetype>(place.size()));
  const double room = width - left - kPlaceMargin;
  QStringList lines{text};
  const int slash = text.indexOf('/');
  if (QFontMetricsF(font).horizontalAdvance(text) > room && slash > 0) {
    lines = {text.left(slash).trimmed(), text.mid(slash)};
  }
  for (int i = 0; i < lines.size(); ++i) {
    painter.drawText(QRectF(left, kPlaceMargin / 2 + i * kPlaceLine, std::max(room, 1.0), kPlaceLine),
                     Qt::AlignRight | Qt::AlignVCenter, lines[i]);
  }
}

}  // namespace

void PaintStrip(QPainter& painter, const std::vector<BoxPicture>& boxes, std::string_view noBoxes, QSizeF area,
                const PictureStyle& style, std::string_view place) {
  const Theme& theme = ThemeOf(style);
  painter.save();
  painter.fillRect(QRectF(QPointF(0, 0), area), theme.page);
  if (boxes.empty()) PaintNoBoxes(painter, noBoxes, area.width(), style);
  double x = 0;
  double placeLeft = 0;  // right of the last box's strings and their dots
  for (const BoxPicture& box : boxes) {
    const QSizeF size = BoxSize(static_cast<int>(box.frets.size()));
    if (x + size.width() > area.width()) break;
    painter.save();
    painter.translate(x, 0);
    PaintBox(painter, box, style);
    painter.restore();
    const BoxLayout layout = BoxLayoutOf(box, style);
    if (layout.strings > 0) placeLeft = x + std::max(layout.StringX(0), layout.StringX(layout.strings - 1)) + kDotRoom;
    x += size.width();
  }
  PaintPlace(painter, place, placeLeft, area.width(), style);
  painter.restore();
}

}  // namespace quivanto::picture

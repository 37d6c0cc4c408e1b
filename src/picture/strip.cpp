// Boxes side by side, as the window's strip shows them.
#include <QPainter>

#include "picture/chord_sheet.h"
#include "picture/picture.h"
#include "picture/theme.h"

namespace quivanto::picture {

void PaintStrip(QPainter& painter, const std::vector<BoxPicture>& boxes, std::string_view noBoxes, QSizeF area,
                const PictureStyle& style) {
  const Theme& theme = ThemeOf(style);
  painter.save();
  painter.fillRect(QRectF(QPointF(0, 0), area), theme.page);
  if (boxes.empty()) PaintNoBoxes(painter, noBoxes, area.width(), style);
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

}  // namespace quivanto::picture

#include "picture/dot.h"

#include <QPainter>
#include <QString>

#include "datafile/data_file.h"

namespace quivanto::picture {

std::string CellLabel(std::string_view cell) {
  std::string_view label = cell.substr(0, 2);
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  return Cp932ToUtf8(label);
}

void PaintCentredText(QPainter& painter, QPointF centre, std::string_view utf8, const QFont& font,
                      const QColor& colour) {
  // A box wide enough for any label; drawText centres within it.
  const double half = 4 * font.pixelSize();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half), Qt::AlignCenter,
                   QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void PaintDot(QPainter& painter, QPointF centre, double radius, std::string_view label, const Theme& theme) {
  const bool root = label == "p1";
  painter.setPen(Qt::NoPen);
  painter.setBrush(root ? theme.root : theme.dot);
  painter.drawEllipse(centre, radius, radius);
  // Two characters fill the dot's width; a longer label shrinks to fit.
  const double pixels = label.size() > 2 ? radius * 0.95 : radius * 1.15;
  PaintCentredText(painter, centre, label, LabelFont(pixels), root ? theme.rootText : theme.dotText);
}

}  // namespace quivanto::picture

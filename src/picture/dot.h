// The marks the neck and the boxes share: a tone's dot with its label, and
// the label a row cell holds.
#pragma once

#include <QPointF>
#include <string>
#include <string_view>

#include "picture/theme.h"

class QPainter;

namespace quivanto::picture {

// The label of a three-character row or bar cell, blanks trimmed, as UTF-8;
// empty for a blank cell.  CellLabel("p1|") == "p1", CellLabel("  |") == ""
std::string CellLabel(std::string_view cell);

// A filled dot with its one label centred on it; `p1` in the root colour.
void PaintDot(QPainter& painter, QPointF centre, double radius, std::string_view label, const Theme& theme);

// Text centred on a point, in the given face and colour.
void PaintCentredText(QPainter& painter, QPointF centre, std::string_view utf8, const QFont& font,
                      const QColor& colour);

}  // namespace quivanto::picture

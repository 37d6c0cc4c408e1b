// The marks the neck and the boxes share: a tone's dot with its label, and
// the label a row cell holds.
#pragma once

#include <QPointF>
#include <string>
#include <string_view>
#include <vector>

#include "picture/theme.h"

class QPainter;

namespace quivanto::picture {

// The label of a three-character row or bar cell, blanks trimmed, as UTF-8;
// empty for a blank cell.  CellLabel("p1|") == "p1", CellLabel("  |") == ""
std::string CellLabel(std::string_view cell);

// One tone's dot: where it sits and its label.
struct Dot {
  QPointF centre;
  std::string label;
};

// Filled dots, each with its one label centred on it; `p1` in the root
// colour.  Painted colour by colour, so that an SVG changes its drawing
// state a few times rather than at every dot.
void PaintDots(QPainter& painter, const std::vector<Dot>& dots, double radius, const Theme& theme);

// Text centred on a point, in the given face and colour.
void PaintCentredText(QPainter& painter, QPointF centre, std::string_view utf8, const QFont& font,
                      const QColor& colour);

}  // namespace quivanto::picture

// Chord texts laid out as pieces of a flow.  With necks: each chord's neck
// and under it its boxes, line by line.  Without: boxes only, a row of
// chords side by side, each name above its boxes, the best at the top.
#pragma once

#include <string_view>
#include <vector>

#include "picture/flow.h"
#include "chart/picture_data.h"

namespace quivanto::picture {

class ChordSheet {
 public:
  // With necks, a neck wider than the flow is drawn smaller to fit it.
  ChordSheet(Flow& flow, const PictureStyle& style) : flow_(flow), style_(style) {}

  // Places the chord's pieces, or keeps it for its row until the row is full.
  void Add(const ChordPicture& chord);
  // Places the row that is not full.
  void Finish();
  // The height the kept row will take.
  double PendingHeight() const;

  // Chords side by side in a row without necks: how many fit the width.
  //   RowChords(878, 6) == 6, RowChords(100, 6) == 1
  static int RowChords(double width, int strings);

 private:
  void AddNeck(const ChordPicture& chord);
  void PlaceRow();

  Flow& flow_;
  const PictureStyle& style_;
  std::vector<ChordPicture> row_;
};

// Chords side by side in a PNG or SVG without necks, at most.
inline constexpr int kRowChordsInAPicture = 6;

// The height of a chord's line under its neck that says why there is no box.
inline constexpr double kNoBoxesHeight = 28;

// That line (UTF-8), drawn at the painter's origin in `width`.
void PaintNoBoxes(QPainter& painter, std::string_view line, double width, const PictureStyle& style);

// A chord's boxes are on its neck's strings, one row each.
int StringsOf(const ChordPicture& chord);

}  // namespace quivanto::picture

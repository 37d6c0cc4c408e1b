// Placeholder until the drawing lands.
#include "picture/picture.h"

namespace quivanto::picture {

// Answers with fixed sizes whatever the chords or style, and paints nothing. Writing a picture
// always fails, leaving the path and a reason in the error text.
QSizeF NeckSize(const ChordPicture&) { return {760, 200}; }
QSizeF BoxSize(int) { return {110, 150}; }
// Rounds down: a width of 500 holds 4 boxes of 110, and one below 110 holds none.
int BoxesThatFit(double width, int strings) { return static_cast<int>(width / BoxSize(strings).width()); }
void PaintNeck(QPainter&, const ChordPicture&, const PictureStyle&) {}
void PaintBox(QPainter&, const BoxPicture&, const PictureStyle&) {}
void PaintStrip(QPainter&, const std::vector<BoxPicture>&, std::string_view, QSizeF, const PictureStyle&) {}
QSizeF PictureSize(const std::vector<ChordPicture>&, const PictureStyle&) { return {760, 200}; }
void PaintPicture(QPainter&, const std::vector<ChordPicture>&, const PictureStyle&) {}
bool WritePicture(const PictureRequest& request, std::string& error) {
  error = request.path + ": pictures are not built yet";
  return false;
}

}  // namespace quivanto::picture

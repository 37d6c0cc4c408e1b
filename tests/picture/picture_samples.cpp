// Makes the README's pictures at scale 2: neck.png, the neck of Abm/G7 as a
// file gets it, and strip.png, boxes of C in the window's colours.
// Usage: picture_samples FOLDER
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <iostream>
#include <string>

#include "chords.h"
#include "picture/picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: picture_samples FOLDER\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  using namespace quivanto;
  const std::string folder = argv[1];

  std::string error;
  if (!picture::WritePicture({folder + "/neck.png", {testing::SixStringChord("Abm/G7")}, {}}, error)) {
    std::cerr << error << '\n';
    return 1;
  }

  std::vector<BoxPicture> boxes;
  for (const std::vector<std::int8_t>& frets : std::vector<std::vector<std::int8_t>>{
           {-1, 3, 2, 0, 1, 0}, {-1, 3, 5, 5, 5, 3}, {8, 10, 10, 9, 8, 8}, {-1, 3, 2, 0, 1, 3}, {-1, -1, 10, 9, 8, 8}}) {
    boxes.push_back(testing::BoxOf("C", frets));
  }
  const PictureStyle window{.dark = true, .leftHanded = false, .scale = 2};
  const QSizeF area(5 * picture::BoxSize(6).width(), picture::BoxSize(6).height());
  QImage strip((area * window.scale).toSize(), QImage::Format_RGB32);
  strip.setDevicePixelRatio(window.scale);
  QPainter painter(&strip);
  picture::PaintStrip(painter, boxes, "", area, window);
  painter.end();
  return strip.save(QString::fromStdString(folder + "/strip.png")) ? 0 : 1;
}

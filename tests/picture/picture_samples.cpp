// Makes the README's pictures: the neck of Abm/G7 and a strip of C boxes,
// both at scale 2.  Usage: picture_samples FOLDER [--dark]
#include <QGuiApplication>
#include <iostream>
#include <string>

#include "chords.h"
#include "picture/picture.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: picture_samples FOLDER [--dark]\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  using namespace quivanto;
  const std::string folder = argv[1];
  PictureStyle style;
  style.dark = argc > 2 && std::string(argv[2]) == "--dark";
  const std::string suffix = style.dark ? "-dark" : "";

  std::string error;
  const PictureRequest neck{folder + "/neck" + suffix + (std::getenv("SVG") ? ".svg" : ".png"), {testing::SixStringChord("Abm/G7")}, style};
  ChordPicture c = testing::SixStringChord("C");
  c.withBoxes = true;
  for (const std::vector<int>& frets : std::vector<std::vector<int>>{
           {-1, 3, 2, 0, 1, 0}, {-1, 3, 5, 5, 5, 3}, {8, 10, 10, 9, 8, 8}, {-1, 3, 2, 0, 1, 3}, {-1, -1, 10, 9, 8, 8}, {3, 3, 2, 0, 1, 0}}) {
    c.boxes.push_back(testing::BoxOf("C", frets));
  }
  const PictureRequest strip{folder + "/strip" + suffix + ".png", {c}, style};
  for (const PictureRequest* request : {&neck, &strip}) {
    if (!picture::WritePicture(*request, error)) {
      std::cerr << error << '\n';
      return 1;
    }
  }
  return 0;
}

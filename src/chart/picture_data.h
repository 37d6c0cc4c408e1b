// What a picture shows, as plain values: the printer fills these without Qt,
// and the drawing routine (picture.h) paints them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "fretboard/instrument.h"

namespace quivanto {

// One chord box: a voicing with the bar's label of each string.
struct BoxPicture {
  std::vector<int> frets;           // low string first, -1 muted
  std::vector<std::string> labels;  // low string first, "--" for a muted string
};

// One chord text: its neck, and the boxes of its voicings when asked for.
struct ChordPicture {
  std::string title;                   // UTF-8, the chord text
  std::vector<std::string> openNotes;  // UTF-8, string 1 first
  std::vector<std::string> rows;       // CP932 cells of three, string 1 first, right-handed, frets 0 to lastFret
  int lastFret = kStandardLastFret;
  bool withBoxes = false;              // voicings were asked for
  std::vector<BoxPicture> boxes;       // best first
  std::string noBoxes;                 // UTF-8 line shown when withBoxes and no box
};

struct PictureStyle {
  bool dark = false;        // the window's colours, else a light page
  bool leftHanded = false;  // fret 0 at the right, boxes with the low string on the right
  double scale = 2.0;       // PNG pixels per unit, above 0 and at most kMaxPictureScale
};

inline constexpr double kMaxPictureScale = 8;

enum class PictureFormat { kUnknown, kSvg, kPng };

// The format a file name's ending chooses, in any letter case; the printer
// checks its --picture with the rule the drawing writes by.
//   PictureFormatOf("pics/C.PNG") == PictureFormat::kPng, PictureFormatOf("c.jpg") == PictureFormat::kUnknown
inline PictureFormat PictureFormatOf(std::string_view path) {
  const std::string ending = AsciiLower(path.substr(path.size() < 4 ? 0 : path.size() - 4));
  if (ending == ".svg") return PictureFormat::kSvg;
  if (ending == ".png") return PictureFormat::kPng;
  return PictureFormat::kUnknown;
}

// A file of the pictures of one run, one chord under another.
struct PictureRequest {
  std::string path;
  std::vector<ChordPicture> chords;
  PictureStyle style;
};

// The entry point the printer's picture plugin exports (extern "C"): writes
// the file whole or not at all; false with `error` naming the file and the reason.
using WritePictureFn = bool (*)(const PictureRequest& request, std::string& error);
inline constexpr const char kWritePictureSymbol[] = "quivanto_write_picture";

}  // namespace quivanto

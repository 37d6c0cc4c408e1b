// Colours and faces of the pictures: the window's dark blue family on
// screen, a light page for files that are printed.
#pragma once

#include <QColor>
#include <QFont>

#include "chart/picture_data.h"

namespace quivanto::picture {

struct Theme {
  QColor page;       // behind everything
  QColor board;      // the fingerboard from fret 1 on
  QColor string;
  QColor fret;       // fret wires and the box grid
  QColor nut;
  QColor inlay;
  QColor dot;        // a tone
  QColor dotText;
  QColor root;       // a p1 tone
  QColor rootText;
  QColor barre;      // one finger across strings, under its dots
  QColor title;
  QColor number;     // fret numbers
  QColor openNote;   // the open notes beside fret 0
  QColor text;       // x, o and other small texts
};

// The theme of a style.  ThemeOf({.dark = true}).page == QColor(0x00, 0x01, 0x37)
const Theme& ThemeOf(const PictureStyle& style);

// The fixed-pitch face of labels and the proportional face of titles, both
// in pixels so that the picture is the same at any resolution.
//   LabelFont(12).family() == "IPAGothic"
QFont LabelFont(double pixels);
QFont TextFont(double pixels);

}  // namespace quivanto::picture

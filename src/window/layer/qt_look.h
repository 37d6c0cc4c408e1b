// Colours and fonts of the layer as Qt sees them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "window/layer/control.h"

namespace quivanto::ui {

// An 0x00BBGGRR number, or a desktop colour from the application's palette.
//   ToQColor(255) == Qt::red
QColor ToQColor(Color color);

// Background and text colours on a widget's palette: Window and Base,
// WindowText, Text and ButtonText.  kDefaultColor keeps the role as it was.
void PaintColors(QWidget* widget, Color background, Color text);

// The font; the desktop faces the layout names are mapped to what Linux has.
QFont ToQFont(const Font& font);

// Maps the two Japanese desktop faces to the IPA fonts, with fallbacks.
void InstallFontSubstitutes();

}  // namespace quivanto::ui

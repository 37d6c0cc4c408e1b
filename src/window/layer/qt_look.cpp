#include "window/layer/qt_look.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "window/layer/qt_text.h"

namespace quivanto::ui {

namespace {

// "ＭＳ ゴシック" and "ＭＳ Ｐゴシック": fixed and proportional, same metrics as IPA.
const char16_t kFixedFace[] = u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF";
const char16_t kProportionalFace[] = u"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF";

}  // namespace

QColor ToQColor(Color color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case kWindowColor: return palette.color(QPalette::Base);
    case kWindowTextColor: return palette.color(QPalette::Text);
    case kInfoTextColor: return palette.color(QPalette::ToolTipText);
    default: return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  }
}

void PaintColors(QWidget* widget, Color background, Color text) {
  QPalette palette = widget->palette();
  if (background != kDefaultColor) {
    const QColor bg = ToQColor(background);
    palette.setColor(QPalette::Window, bg);
    palette.setColor(QPalette::Base, bg);
    widget->setAutoFillBackground(true);
  }
  if (text != kDefaultColor) {
    const QColor fg = ToQColor(text);
    palette.setColor(QPalette::WindowText, fg);
    palette.setColor(QPalette::Text, fg);
    palette.setColor(QPalette::ButtonText, fg);
  }
  widget->setPalette(palette);
}

void InstallFontSubstitutes() {
  static const bool installed = [] {
    QFont::insertSubstitutions(QString::fromUtf16(kFixedFace),
                               {"IPAGothic", "IPAexGothic", "Noto Sans Mono CJK JP", "VL Gothic",
                                "TakaoGothic"});
    QFont::insertSubstitutions(QString::fromUtf16(kProportionalFace),
                               {"IPAPGothic", "IPAexGothic", "Noto Sans CJK JP", "VL PGothic",
                                "TakaoPGothic"});
    return true;
  }();
  (void)installed;
}

QFont ToQFont(const Font& font) {
  InstallFontSubstitutes();
  QFont f(ToQString(font.face));
  f.setPixelSize(font.height);
  f.setBold(font.bold);
  if (font.pitch == Pitch::kFixed) {
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter);
  }
  return f;
}

}  // namespace quivanto::ui

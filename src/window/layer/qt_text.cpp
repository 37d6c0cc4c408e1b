#include "window/layer/qt_text.h"

#include "datafile/data_file.h"
#include "engine/text.h"

namespace quivanto::ui {

QString ToQString(std::string_view cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

std::string FromQString(const QString& text) { return Utf8ToCp932(text.toStdString()); }

namespace {

// Length of the character that starts at byte i.
std::size_t CharBytes(std::string_view t, std::size_t i) {
  return IsCp932LeadByte(static_cast<unsigned char>(t[i])) && i + 1 < t.size() ? 2 : 1;
}

}  // namespace

int CharsInBytes(std::string_view cp932, int bytes) {
  int chars = 0;
  std::size_t i = 0;
  while (i < cp932.size() && static_cast<int>(i) < bytes) {
    i += CharBytes(cp932, i);
    ++chars;
  }
  return chars;
}

std::string FitBytes(std::string_view cp932, int bytes) {
  std::size_t i = 0;
  while (i < cp932.size()) {
    const std::size_t next = i + CharBytes(cp932, i);
    if (static_cast<int>(next) > bytes) break;
    i = next;
  }
  return std::string(cp932.substr(0, i));
}

}  // namespace quivanto::ui

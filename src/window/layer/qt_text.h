// CP932 texts to and from QString; only the layer sees QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quivanto::ui {

//   ToQString("\x83\x68") == u"ド"
QString ToQString(std::string_view cp932);
//   FromQString(u"ド") == "\x83\x68"; a character CP932 lacks becomes "?"
std::string FromQString(const QString& text);

// Number of QChars that the first `bytes` bytes of a CP932 text make.
//   CharsInBytes("\x83\x68" "C", 2) == 1
int CharsInBytes(std::string_view cp932, int bytes);

// The longest start of a CP932 text within `bytes` bytes that does not cut a
// double-byte character.  FitBytes("\x83\x68" "C", 1) == ""
std::string FitBytes(std::string_view cp932, int bytes);

}  // namespace quivanto::ui

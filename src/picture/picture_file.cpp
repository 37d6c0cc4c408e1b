// Pictures as files: SVG through QSvgGenerator, PNG through QImage, both
// painted in memory first and then written whole.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <utility>

#include "picture/picture.h"
#include "picture/theme.h"
#include "datafile/whole_file.h"

namespace quivanto::picture {

namespace {

std::string TitleOf(const std::vector<ChordPicture>& chords) {
  std::string title;
  for (const ChordPicture& chord : chords) {
    if (!title.empty()) title += ", ";
    title += chord.title;
  }
  return title;
}

// XML 1.0 cannot carry a control character but tab, line feed and carriage
// return, not even escaped; the generator passes them on from any text.
void ReplaceControlCharacters(QByteArray& svg) {
  const auto isControl = [](char c) {
    const unsigned char ch = static_cast<unsigned char>(c);
    return ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r';
  };
  if (std::none_of(svg.cbegin(), svg.cend(), isControl)) return;
  QByteArray clean;
  clean.reserve(svg.size());
  for (const char c : std::as_const(svg)) {
    if (isControl(c)) {
      clean += "\xEF\xBF\xBD";  // U+FFFD
    } else {
      clean += c;
    }
  }
  svg.swap(clean);
}

QByteArray Svg(const PictureRequest& request, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(96);  // one unit a CSS pixel
  // The generator escapes the texts it draws, but writes these as given.
  svg.setTitle(QString::fromStdString(TitleOf(request.chords)).toHtmlEscaped());
  svg.setDescription(QStringLiteral("Quivanto").toHtmlEscaped());
  QPainter painter(&svg);
  PaintPicture(painter, request.chords, request.style);
  painter.end();
  ReplaceControlCharacters(bytes);
  return bytes;
}

QByteArray Png(const PictureRequest& request, QSize size) {
  const double scale = request.style.scale;
  QImage image(static_cast<int>(std::ceil(size.width() * scale)), static_cast<int>(std::ceil(size.height() * scale)),
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.setDevicePixelRatio(scale);
  image.fill(ThemeOf(request.style).page);
  QPainter painter(&image);
  PaintPicture(painter, request.chords, request.style);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace

bool WritePicture(const PictureRequest& request, std::string& error) {
  const PictureFormat format = PictureFormatOf(request.path);
  if (format == PictureFormat::kUnknown) {
    error = request.path + ": unknown picture format: the name must end in .svg or .png";
    return false;
  }
  const double scale = request.style.scale;
  if (format == PictureFormat::kPng && !(scale > 0 && scale <= kMaxPictureScale)) {
    error = request.path + ": cannot draw at scale " + QString::number(scale).toStdString() + ": the scale must lie above 0 and at most 8";
    return false;
  }
  const QSizeF logical = PictureSize(request.chords, request.style);
  const QSize size(std::max(1, static_cast<int>(std::ceil(logical.width()))),
                   std::max(1, static_cast<int>(std::ceil(logical.height()))));
  const QByteArray bytes = format == PictureFormat::kSvg ? Svg(request, size) : Png(request, size);
  if (bytes.isEmpty()) {
    error = request.path + ": cannot draw the picture: out of memory";
    return false;
  }
  return WriteFileWhole(request.path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        error);
}

}  // namespace quivanto::picture

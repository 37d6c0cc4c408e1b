// Reading back what a picture holds: the SVG's text elements with where
// they stand, and pixels of a PNG.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace quivanto::testing {

struct SvgText {
  std::string text;
  double x = 0;  // where the text starts, on its baseline
  double y = 0;
};

// Every <text> element, in document order, where it stands on the page: the
// transform of the group around it applied.
inline std::vector<SvgText> TextsOf(const std::string& svg) {
  static const std::regex element(R"(<g\b([^>]*)>|<text\b([^>]*)>([^<]*)</text>)");
  static const std::regex xAttribute(R"re(\bx="([-0-9.e]+)")re");
  static const std::regex yAttribute(R"re(\by="([-0-9.e]+)")re");
  static const std::regex matrix(R"re(transform="matrix\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\)")re");
  double m[6] = {1, 0, 0, 1, 0, 0};
  std::vector<SvgText> texts;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) {
      const std::string attributes = (*it)[1];
      std::smatch t;
      if (std::regex_search(attributes, t, matrix)) {
        for (int i = 0; i < 6; ++i) m[i] = std::stod(t[i + 1]);
      }
      continue;
    }
    const std::string attributes = (*it)[2];
    std::smatch x, y;
    double tx = 0, ty = 0;
    if (std::regex_search(attributes, x, xAttribute)) tx = std::stod(x[1]);
    if (std::regex_search(attributes, y, yAttribute)) ty = std::stod(y[1]);
    texts.push_back({(*it)[3], m[0] * tx + m[2] * ty + m[4], m[1] * tx + m[3] * ty + m[5]});
  }
  return texts;
}

// The texts whose content is `text`.
inline std::vector<SvgText> Named(const std::vector<SvgText>& texts, const std::string& text) {
  std::vector<SvgText> found;
  for (const SvgText& t : texts) {
    if (t.text == text) found.push_back(t);
  }
  return found;
}

// What a paint routine draws, as SVG and as an image at a scale.
inline std::string SvgOf(QSize size, const std::function<void(QPainter&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  QPainter painter(&svg);
  paint(painter);
  painter.end();
  return bytes.toStdString();
}

inline QImage ImageOf(QSize size, double scale, const std::function<void(QPainter&)>& paint) {
  QImage image(size * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  paint(painter);
  painter.end();
  return image;
}

// The pixel under a point given in painter units.
inline QColor PixelAt(const QImage& image, double x, double y) {
  const double scale = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

}  // namespace quivanto::testing

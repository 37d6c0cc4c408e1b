/*
 * Arranges chords into pieces that a Flow places, either a neck with its boxes beneath or a row of
 * chords in columns. With necks, Add places the chord at once; without, it gathers chords in row_
 * until PlaceRow empties it, so Finish has to follow the last Add or a short row is lost. Each
 * piece is handed over as a height and a paint function, and the two must agree. PictureSize and
 * PaintPicture send the same chords through the same steps, first for the height and then to draw.
 */
#include "picture/chord_sheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "picture/picture.h"
#include "picture/theme.h"

namespace quivanto::picture {

namespace {

constexpr double kChordGap = 16;
constexpr double kTextMargin = 12;
constexpr double kNameHeight = 30;
constexpr double kNamePixels = 18;
constexpr double kReasonPixels = 11;

// The length is passed along because a string_view need not end in a zero byte.
QString QtText(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Boxes per line under a neck of that width; at least one.
int BoxesPerLine(double width, int strings) { return std::max(1, BoxesThatFit(width, strings)); }

void PaintBoxAt(QPainter& painter, const BoxPicture& box, QPointF at, const PictureStyle& style) {
  painter.save();
  painter.translate(at);
  PaintBox(painter, box, style);
  painter.restore();
}

// A chord's name above its column, made smaller where it is wider.
void PaintName(QPainter& painter, const std::string& name, double width, const PictureStyle& style) {
  QFont font = TextFont(kNamePixels);
  font.setBold(true);
  // Measured after setBold, since bold text runs wider. A name 200 wide over a 138 column shrinks
  // to 18 * 134 / 200, cut to 12 pixels; below 8 it shrinks no further and may stay too wide.
  const double wide = QFontMetricsF(font).horizontalAdvance(QtText(name));
  if (wide > width - 4) font.setPixelSize(std::max(8, static_cast<int>(kNamePixels * (width - 4) / wide)));
  painter.setFont(font);
  painter.setPen(ThemeOf(style).title);
  painter.drawText(QRectF(0, 0, width, kNameHeight), Qt::AlignHCenter | Qt::AlignBottom, QtText(name));
}

}  // namespace

int StringsOf(const ChordPicture& chord) { return static_cast<int>(chord.rows.size()); }

void PaintNoBoxes(QPainter& painter, std::string_view line, double width, const PictureStyle& style) {
  if (line.empty()) return;
  painter.setFont(TextFont(14));
  painter.setPen(ThemeOf(style).text);
  // The max keeps the rectangle's width positive when the margins use up a narrow line.
  painter.drawText(QRectF(kTextMargin, 0, std::max(width - 2 * kTextMargin, 1.0), kNoBoxesHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, QtText(line));
}

int ChordSheet::RowChords(double width, int strings) { return std::max(1, BoxesThatFit(width, strings)); }

void ChordSheet::Add(const ChordPicture& chord) {
  if (style_.necks) {
    AddNeck(chord);
    return;
  }
  row_.push_back(chord);
  // The first chord's string count sets how many fit, as PlaceRow uses that chord's box size for
  // the whole row. The test comes after the push, so a row of one is placed straight away.
  if (static_cast<int>(row_.size()) >= RowChords(flow_.Width(), StringsOf(row_.front()))) PlaceRow();
}

void ChordSheet::Finish() {
  // PlaceRow reads row_.front(), so it must not run on an empty row.
  if (!row_.empty()) PlaceRow();
}

void ChordSheet::AddNeck(const ChordPicture& chord) {
  const QSizeF neck = NeckSize(chord);
  // A wide neck shrinks to the flow's width, but a narrow one is never enlarged.
  const double scale = std::min(1.0, flow_.Width() / neck.width());
  const int strings = StringsOf(chord);
  const double boxHeight = BoxSize(strings).height();
  // Counted against the unscaled neck, because boxes are painted under the same scale as the neck.
  const int perLine = BoxesPerLine(neck.width(), strings);
  const int boxes = static_cast<int>(chord.boxes.size());
  // Rounds up: 7 boxes at 3 per line take 3 lines. No boxes give 0 lines, so the loop for later
  // lines does not run.
  const int lines = (boxes + perLine - 1) / perLine;
  // Captures by reference, as do the functions given to Place, so none of them may be run after
  // AddNeck returns.
  const auto paintLine = [&](QPainter& painter, int line) {
    for (int i = line * perLine; i < std::min(boxes, (line + 1) * perLine); ++i) {
      PaintBoxAt(painter, chord.boxes[i], QPointF(BoxSize(strings).width() * (i - line * perLine), 0), style_);
    }
  };
  // The neck never stands at a page's foot without its first boxes.
  double first = neck.height();
  if (chord.withBoxes) first += boxes == 0 ? kNoBoxesHeight : boxHeight;
  // The flow is given the scaled height, while the painter is scaled once and everything inside
  // keeps unscaled units.
  flow_.Place(first * scale, [&](QPainter& painter) {
    painter.scale(scale, scale);
    PaintNeck(painter, chord, style_);
    painter.translate(0, neck.height());
    if (chord.withBoxes && boxes == 0) PaintNoBoxes(painter, chord.noBoxes, neck.width(), style_);
    paintLine(painter, 0);
  });
  for (int line = 1; line < lines; ++line) {
    // Boxes carried over to another column or page take their name along.
    const bool named = !flow_.Fits(boxHeight * scale);
    // `named` is settled before Place and used for both height and painting, so the room asked for
    // matches what is drawn.
    flow_.Place(((named ? kNameHeight : 0) + boxHeight) * scale, [&](QPainter& painter) {
      painter.scale(scale, scale);
      if (named) {
        PaintName(painter, chord.title, neck.width(), style_);
        painter.translate(0, kNameHeight);
      }
      paintLine(painter, line);
    });
  }
  flow_.Gap(kChordGap * scale);
}

// Counts lines as PlaceRow does, at least one: columns of 3 and 1 six-string boxes need 30 + 3 *
// 190 = 600. Names repeated after a break and the closing gap are not included.
double ChordSheet::PendingHeight() const {
  if (row_.empty()) return 0;
  std::size_t lines = 1;
  for (const ChordPicture& chord : row_) lines = std::max(lines, chord.boxes.size());
  return kNameHeight + static_cast<double>(lines) * BoxSize(StringsOf(row_.front())).height();
}

void ChordSheet::PlaceRow() {
  const int strings = StringsOf(row_.front());
  const QSizeF box = BoxSize(strings);
  // Full rows stand in the middle of the flow, and a short one under them.
  const double left = (flow_.Width() - RowChords(flow_.Width(), strings) * box.width()) / 2;
  // Starts at one so that a row in which no chord has a box still gets its names and reasons.
  std::size_t lines = 1;
  for (const ChordPicture& chord : row_) lines = std::max(lines, chord.boxes.size());
  // Line n holds box n of each chord; a chord with fewer boxes leaves its column blank there.
  const auto paintLine = [&](QPainter& painter, std::size_t line) {
    for (std::size_t c = 0; c < row_.size(); ++c) {
      const ChordPicture& chord = row_[c];
      const QPointF at(box.width() * static_cast<double>(c), 0);
      if (line < chord.boxes.size()) {
        PaintBoxAt(painter, chord.boxes[line], at, style_);
      } else if (line == 0) {
        // Why there is no box, in the box's room.
        painter.setFont(TextFont(kReasonPixels));
        painter.setPen(ThemeOf(style_).text);
        painter.drawText(QRectF(at + QPointF(6, 8), QSizeF(box.width() - 12, box.height() - 16)),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QtText(chord.noBoxes));
      }
    }
  };
  // Each name is drawn inside its own save and restore, but the final shift down stays in force,
  // so the boxes painted next land below the names.
  const auto paintNames = [&](QPainter& painter) {
    for (std::size_t c = 0; c < row_.size(); ++c) {
      painter.save();
      painter.translate(box.width() * static_cast<double>(c), 0);
      PaintName(painter, row_[c].title, box.width(), style_);
      painter.restore();
    }
    painter.translate(0, kNameHeight);
  };
  // The names never stand at a page's foot without their boxes, and boxes
  // carried over to another column or page take the names along.
  for (std::size_t line = 0; line < lines; ++line) {
    const bool named = line == 0 || !flow_.Fits(box.height());
    flow_.Place((named ? kNameHeight : 0) + box.height(), [&](QPainter& painter) {
      // At width 878, six boxes of 138 leave 50, so the row starts at 25. A box wider than the
      // flow makes this negative and sticks out equally on both sides.
      painter.translate(left, 0);
      if (named) paintNames(painter);
      paintLine(painter, line);
    });
  }
  flow_.Gap(kChordGap);
  // Cleared only after the last Place, since the paint functions read row_ itself.
  row_.clear();
}

QSizeF PictureSize(const std::vector<ChordPicture>& chords, const PictureStyle& style) {
  double width = 0;
  for (const ChordPicture& chord : chords) {
    width = std::max(width, style.necks ? NeckSize(chord).width() : BoxSize(StringsOf(chord)).width());
  }
  if (!style.necks && !chords.empty()) {
    // Eight chords of equal width make six columns and a second row of two.
    width *= std::min<int>(static_cast<int>(chords.size()), kRowChordsInAPicture);
  }
  // No painter is given, because only the height is wanted from this pass.
  TallFlow flow(width, nullptr);
  ChordSheet sheet(flow, style);
  for (const ChordPicture& chord : chords) sheet.Add(chord);
  sheet.Finish();
  return {width, flow.Height()};
}

void PaintPicture(QPainter& painter, const std::vector<ChordPicture>& chords, const PictureStyle& style) {
  const QSizeF size = PictureSize(chords, style);
  painter.save();
  painter.fillRect(QRectF(QPointF(0, 0), size), ThemeOf(style).page);
  // The width must be the one PictureSize measured with, or rows would break elsewhere and the
  // height would no longer fit.
  TallFlow flow(size.width(), &painter);
  ChordSheet sheet(flow, style);
  for (const ChordPicture& chord : chords) sheet.Add(chord);
  sheet.Finish();
  painter.restore();
}

}  // namespace quivanto::picture

#include "picture/lyric_rows.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace quivanto::picture {

namespace {

constexpr double kChordGap = 6;  // between a chord and the next
constexpr double kBarGap = 24;   // between chords of a line without words

QString Utf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// One piece of a word: the chord over it, if any, and its text.
struct Fragment {
  QString chord;
  bool annotation = false;
  QString text;
  // Measured once: the chord, the text, and the text without its blanks.
  double chordWidth = 0, width = 0, inkWidth = 0;
};

void Measure(Fragment& f, const QFontMetricsF& lyrics, const QFontMetricsF& chords) {
  f.chordWidth = f.chord.isEmpty() ? 0 : chords.horizontalAdvance(f.chord);
  f.width = f.text.isEmpty() ? 0 : lyrics.horizontalAdvance(f.text);
  const QString ink = f.text.trimmed();
  f.inkWidth = ink.size() == f.text.size() ? f.width : ink.isEmpty() ? 0 : lyrics.horizontalAdvance(ink);
}

// The line's words, each a run of fragments up to and with a blank.
std::vector<std::vector<Fragment>> WordsOf(const SongLine& line) {
  std::vector<std::vector<Fragment>> words(1);
  const auto add = [&](Fragment fragment) {
    const bool ends = fragment.text.endsWith(QLatin1Char(' '));
    words.back().push_back(std::move(fragment));
    if (ends) words.emplace_back();
  };
  const std::string_view text = line.text;
  std::size_t at = 0;
  const auto addText = [&](std::size_t end, Fragment first) {
    // Split at blanks, the chord on the first piece.
    bool chordPlaced = false;
    while (at < end || !chordPlaced) {
      std::size_t blank = text.find(' ', at);
      std::size_t stop = blank == std::string_view::npos || blank >= end ? end : blank + 1;
      while (stop < end && text[stop] == ' ') ++stop;  // blanks stay with the word before them
      Fragment f = chordPlaced ? Fragment{} : first;
      f.text = Utf8(text.substr(at, stop - at));
      chordPlaced = true;
      add(std::move(f));
      at = stop;
    }
  };
  if (line.chords.empty() || line.chords.front().at > 0) {
    addText(line.chords.empty() ? text.size() : std::min(line.chords.front().at, text.size()), {});
  }
  for (std::size_t i = 0; i < line.chords.size(); ++i) {
    const SongChord& c = line.chords[i];
    const std::size_t end = i + 1 < line.chords.size() ? line.chords[i + 1].at : text.size();
    at = std::min(c.at, text.size());
    addText(std::min(std::max(end, at), text.size()), Fragment{Utf8(c.Shown()), c.annotation, {}});
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

}  // namespace

namespace {

// A word alone wider than `width` in pieces that fit, cut between
// characters; a chord stays on the piece of its first character.
std::vector<std::vector<Fragment>> FitWord(const std::vector<Fragment>& word, double width, double gap,
                                           const QFontMetricsF& lyrics, const QFontMetricsF& chords) {
  std::vector<std::vector<Fragment>> pieces(1);
  double x = 0, chordEnd = 0;
  for (const Fragment& f : word) {
    Fragment part{f.chord, f.annotation, {}};
    if (!f.chord.isEmpty()) {
      x = std::max(x, chordEnd);
      chordEnd = x + chords.horizontalAdvance(f.chord) + gap;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, f.text);
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to > 0; from = to, to = graphemes.toNextBoundary()) {
      const QString g = f.text.mid(from, to - from);
      const double advance = lyrics.horizontalAdvance(g);
      const bool blank = g.trimmed().isEmpty();
      if (x + advance > width && !blank && (!part.text.isEmpty() || !pieces.back().empty())) {
        if (!part.text.isEmpty() || !part.chord.isEmpty()) pieces.back().push_back(std::move(part));
        pieces.emplace_back();
        part = Fragment{};
        x = chordEnd = 0;
      }
      part.text += g;
      x += advance;
    }
    if (!part.text.isEmpty() || !part.chord.isEmpty()) pieces.back().push_back(std::move(part));
  }
  if (pieces.back().empty()) pieces.pop_back();
  for (auto& piece : pieces) {
    for (Fragment& f : piece) Measure(f, lyrics, chords);
  }
  return pieces;
}

// A letter of a script that sets blanks between its words: only there does
// a gap inside a word read as a break, and a hyphen mend it.
bool SpacedLetter(char32_t c) {
  if (!QChar::isLetterOrNumber(c) && QChar::category(c) != QChar::Mark_NonSpacing &&
      QChar::category(c) != QChar::Mark_SpacingCombining) {
    return false;
  }
  switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan:
      return false;
    default:
      return true;
  }
}
bool EndsInWord(const QString& text) { return !text.isEmpty() && SpacedLetter(text.toStdU32String().back()); }
bool StartsWord(const QString& text) { return !text.isEmpty() && SpacedLetter(text.toStdU32String().front()); }

// A row laid out left to right, turned to read from the right: each piece
// drawn in its own direction, the first syllable at the row's right end and
// each chord's right edge over the start of its syllable.
void Mirror(LyricRow& row, const QFontMetricsF& lyrics, const QFontMetricsF& chords) {
  double right = 0;
  for (const LyricRow::Part& c : row.chords) right = std::max(right, c.x + chords.horizontalAdvance(c.text));
  for (const LyricRow::Part& l : row.lyrics) {
    const QString ink = l.text.trimmed();
    if (!ink.isEmpty()) right = std::max(right, l.x + lyrics.horizontalAdvance(ink));
  }
  for (LyricRow::Part& c : row.chords) c.x = right - c.x - chords.horizontalAdvance(c.text);
  // The blanks after a piece fall at its left, where the next one stands.
  for (LyricRow::Part& l : row.lyrics) l.x = right - l.x - lyrics.horizontalAdvance(l.text);
  for (LyricRow::Join& j : row.joins) j = {right - j.to, right - j.from};
}

}  // namespace

std::vector<LyricRow> LyricRowsOf(const SongLine& line, double width, const QFontMetricsF& lyrics,
                                  const QFontMetricsF& chords) {
  std::vector<LyricRow> rows(1);
  double x = 0;          // where the lyric goes on
  double chordEnd = 0;   // where the next chord may start
  // Chords alone are read as bars: they stand well apart.
  const double gap = line.ChordsOnly() ? kBarGap : kChordGap;
  const double hyphen = lyrics.horizontalAdvance(QLatin1Char('-'));
  const auto place = [&](const std::vector<Fragment>& word, bool commit) {
    double wx = x;
    double wEnd = chordEnd;
    double right = 0;
    const QString* before = nullptr;  // the text before, in this word
    for (const Fragment& f : word) {
      double fx = wx;
      if (!f.chord.isEmpty()) {
        fx = std::max(wx, wEnd);
        // A syllable pushed away from the one before it inside a word gets
        // room for a hyphen, so that the gap does not read as a blank.
        const bool parted = before != nullptr && fx > wx + 0.5 && EndsInWord(*before) && StartsWord(f.text);
        if (parted) fx = std::max(fx, wx + 2 * hyphen);
        const double cw = f.chordWidth;
        if (commit) rows.back().chords.push_back({fx, f.chord, f.annotation});
        if (commit && parted) rows.back().joins.push_back({wx, fx});
        wEnd = fx + cw + gap;
        right = std::max(right, fx + cw);
      }
      if (!f.text.isEmpty() && commit) rows.back().lyrics.push_back({fx, f.text});
      wx = fx + f.width;
      right = std::max(right, fx + f.inkWidth);
      if (!f.text.isEmpty()) before = &f.text;
    }
    if (commit) {
      x = wx;
      chordEnd = wEnd;
    }
    return right;
  };
  const auto add = [&](const std::vector<Fragment>& word) {
    const bool rowEmpty = rows.back().chords.empty() && rows.back().lyrics.empty();
    if (!rowEmpty && place(word, false) > width) {
      rows.emplace_back();
      x = chordEnd = 0;
    }
    place(word, true);
  };
  std::vector<std::vector<Fragment>> words = WordsOf(line);
  for (auto& word : words) {
    for (Fragment& f : word) Measure(f, lyrics, chords);
  }
  for (const std::vector<Fragment>& word : words) {
    const double saveX = x, saveEnd = chordEnd;
    x = chordEnd = 0;
    const bool tooWide = place(word, false) > width;
    x = saveX;
    chordEnd = saveEnd;
    if (!tooWide) {
      add(word);
      continue;
    }
    for (const std::vector<Fragment>& piece : FitWord(word, width, gap, lyrics, chords)) add(piece);
  }
  if (Utf8(line.text).isRightToLeft()) {
    for (LyricRow& row : rows) Mirror(row, lyrics, chords);
  }
  return rows;
}

}  // namespace quivanto::picture

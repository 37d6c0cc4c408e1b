// A lyric line under its chords: each chord at the start of its syllable,
// the lyric opened where a chord is wider, rows broken between words.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "datafile/data_file.h"
#include "picture/song_pages.h"
#include "picture/theme.h"

namespace quivanto {
namespace {

// "[C]When I find my[G]self" as the reader gives it.
SongLine LineOf(const std::string& text) {
  SongLine line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') {
      const std::size_t end = text.find(']', i);
      SongChord chord{line.text.size(), text.substr(i + 1, end - i - 1), false, false};
      if (!chord.text.empty() && chord.text[0] == '*') {
        chord.text.erase(0, 1);
        chord.annotation = true;
      }
      line.chords.push_back(chord);
      i = end;
    } else {
      line.text += text[i];
    }
  }
  return line;
}

QFont ChordFont() {
  QFont font = picture::TextFont(14);
  font.setBold(true);
  return font;
}

const QFontMetricsF& LyricMetrics() {
  static const QFontMetricsF metrics(picture::TextFont(15));
  return metrics;
}

const QFontMetricsF& ChordMetrics() {
  static const QFontMetricsF metrics(ChordFont());
  return metrics;
}

// The rows of a line, in the faces of the pages.
std::vector<picture::LyricRow> RowsOf(const std::string& line, double width) {
  return picture::LyricRowsOf(LineOf(line), width, LyricMetrics(), ChordMetrics());
}

struct Placed {
  std::string text;
  double x;
};

std::vector<std::vector<Placed>> Chords(const std::vector<picture::LyricRow>& rows) {
  std::vector<std::vector<Placed>> out;
  for (const auto& row : rows) {
    out.emplace_back();
    for (const auto& c : row.chords) out.back().push_back({c.text.toStdString(), c.x});
  }
  return out;
}

std::vector<std::string> Lyrics(const std::vector<picture::LyricRow>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) {
    QString text;
    for (const auto& l : row.lyrics) text += l.text;
    out.push_back(text.toStdString());
  }
  return out;
}

TEST(LyricRowsTest, EachChordStandsWhereItsSyllableStarts) {
  const QFontMetricsF& lyric = LyricMetrics();
  const QFontMetricsF& chord = ChordMetrics();
  const auto w = [&](const char* utf8) { return lyric.horizontalAdvance(QString::fromUtf8(utf8)); };
  struct Case {
    const char* name;
    std::string line;
    std::vector<Placed> chords;
    std::string lyrics;
  };
  const Case cases[] = {
      {"AtWordsAndInsideOne", "[C]When I find my[G]self", {{"C", 0}, {"G", w("When I find my")}}, "When I find myself"},
      {"JapaneseSyllables", "[C]夜空に[G]光る[Am]星を", {{"C", 0}, {"G", w("夜空に")}, {"Am", w("夜空に光る")}},
       "夜空に光る星を"},
      {"TextBeforeTheFirstChord", "So [C]carry me", {{"C", w("So ")}}, "So carry me"},
      // Chords alone stand apart as bars do, beyond their three blanks.
      {"ChordsAloneStandApart", "[G]   [D]", {{"G", 0}, {"D", chord.horizontalAdvance(QStringLiteral("G")) + 24}},
       "   "},
      {"AChordWaitsForTheOneBefore", "[Cmaj7]a [G]b", {{"Cmaj7", 0}, {"G", chord.horizontalAdvance(QStringLiteral("Cmaj7")) + 6}},
       "a b"},
  };
  for (const Case& c : cases) {
    const auto rows = RowsOf(c.line, 1000);
    ASSERT_EQ(rows.size(), 1u) << c.name;
    const auto placed = Chords(rows)[0];
    ASSERT_EQ(placed.size(), c.chords.size()) << c.name;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].text, c.chords[i].text) << c.name;
      EXPECT_NEAR(placed[i].x, c.chords[i].x, 0.01) << c.name << " " << c.chords[i].text;
    }
    EXPECT_EQ(Lyrics(rows)[0], c.lyrics) << c.name;
  }
}

// Two chords over one short syllable each: the second waits for the first
// to end, and its syllable starts under it, not where the first one ended.
TEST(LyricRowsTest, AChordWiderThanItsSyllableOpensTheLyric) {
  const auto rows = RowsOf("[Cmaj7]a[G7sus4]b", 1000);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].chords.size(), 2u);
  const double second = rows[0].chords[1].x;
  EXPECT_GT(second, ChordMetrics().horizontalAdvance(QStringLiteral("Cmaj7")));
  EXPECT_GT(second, LyricMetrics().horizontalAdvance(QStringLiteral("a")));
  ASSERT_EQ(rows[0].lyrics.size(), 2u);
  EXPECT_EQ(rows[0].lyrics[1].text.toStdString(), "b");
  EXPECT_EQ(rows[0].lyrics[1].x, second);
}

// A line wider than the column breaks between words, never inside "my[G]self";
// every row starts at the left, and no word is lost.
TEST(LyricRowsTest, ALongLineBreaksBetweenWordsOnly) {
  const double width = LyricMetrics().horizontalAdvance(QStringLiteral("When I find my"));
  const auto rows = RowsOf("[C]When I find my[G]self in [Am]times of trouble", width);
  EXPECT_EQ(Lyrics(rows), (std::vector<std::string>{"When I find ", "myself in times ", "of trouble"}));
  const auto placed = Chords(rows);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].size(), 1u);
  ASSERT_EQ(placed[1].size(), 2u);
  EXPECT_EQ(placed[1][0].text, "G");
  EXPECT_NEAR(placed[1][0].x, LyricMetrics().horizontalAdvance(QStringLiteral("my")), 0.01);
  for (const auto& row : rows) EXPECT_EQ(row.lyrics.front().x, 0);
}

// Where wide chords open a word, its syllables are joined by a hyphen, but
// not in scripts that set no blanks between words.
TEST(LyricRowsTest, ASyllableOpenedInsideAWordIsJoinedToTheOneBefore) {
  const struct {
    const char* line;
    std::size_t joins;
  } cases[] = {
      {"[Cmaj7]Hal[Dm7sus4]le[G7]lu[C]jah", 3},
      {"[Cmaj7]ab [Dm7sus4]cd", 0},           // a blank: two words
      {"[C]Hallow[G]een", 0},                 // a narrow chord opens nothing
      {"[Cmaj7]好一[Dm7sus4]朵美", 0},        // Han sets no blanks
      {"[Cmaj7]ฝน[Dm7sus4]ตก", 0},             // nor Thai
  };
  for (const auto& c : cases) {
    const auto rows = RowsOf(c.line, 1000);
    ASSERT_EQ(rows.size(), 1u) << c.line;
    EXPECT_EQ(rows[0].joins.size(), c.joins) << c.line;
    for (const auto& j : rows[0].joins) {
      EXPECT_GE(j.to - j.from, LyricMetrics().horizontalAdvance(QLatin1Char('-'))) << c.line << ": room for the hyphen";
    }
  }
}

// A word wider than the column is cut between characters into rows that
// fit; nothing is lost and its chord stays on its first piece.
TEST(LyricRowsTest, AWordWiderThanTheColumnIsCutToFit) {
  const std::string word = "Supercalifragilisticexpialidocious";
  const double width = LyricMetrics().horizontalAdvance(QStringLiteral("Supercali"));
  const auto rows = RowsOf("[Am]" + word + " end", width);
  ASSERT_GE(rows.size(), 3u);
  std::string all;
  for (const auto& text : Lyrics(rows)) all += text;
  EXPECT_EQ(all, word + " end");
  for (const auto& row : rows) {
    double right = 0;
    for (const auto& l : row.lyrics) right = std::max(right, l.x + LyricMetrics().horizontalAdvance(l.text.trimmed()));
    EXPECT_LE(right, width + 0.01);
  }
  ASSERT_EQ(rows[0].chords.size(), 1u);
  EXPECT_EQ(rows[0].chords[0].text.toStdString(), "Am");
}

// A line that reads from the right starts at the row's right end: the
// first syllable there under its chord, each word to the left of the one
// before it, the last under its own chord.
TEST(LyricRowsTest, ALineReadFromTheRightStartsAtTheRight) {
  const QFontMetricsF& lyric = LyricMetrics();
  const QFontMetricsF& chord = ChordMetrics();
  const auto rows = RowsOf("[Am]يا ليل يا [E]عين", 1000);
  ASSERT_EQ(rows.size(), 1u);
  const auto& row = rows[0];
  ASSERT_EQ(row.chords.size(), 2u);
  ASSERT_EQ(row.lyrics.size(), 4u);  // a piece a word
  const auto rightOf = [&](const picture::LyricRow::Part& l) { return l.x + lyric.horizontalAdvance(l.text); };
  const auto chordRight = [&](const picture::LyricRow::Part& c) { return c.x + chord.horizontalAdvance(c.text); };
  EXPECT_EQ(row.chords[0].text.toStdString(), "Am");
  EXPECT_NEAR(chordRight(row.chords[0]), rightOf(row.lyrics[0]), 0.01);
  EXPECT_NEAR(chordRight(row.chords[1]), rightOf(row.lyrics[3]), 0.01);
  EXPECT_LT(chordRight(row.chords[1]), row.chords[0].x);
  // A piece's blank falls at its left, between it and the next word.
  for (std::size_t i = 0; i + 1 < row.lyrics.size(); ++i) {
    const double inkLeft = rightOf(row.lyrics[i]) - lyric.horizontalAdvance(row.lyrics[i].text.trimmed());
    EXPECT_LE(rightOf(row.lyrics[i + 1]), inkLeft + 0.01) << i;
  }
  EXPECT_NEAR(std::min(row.lyrics[3].x, row.chords[1].x), 0, 0.01);
}

TEST(LyricRowsTest, AnAnnotationStandsWhereChordsDoButIsMarked) {
  const auto rows = RowsOf("[*Riff]la [C]la", 1000);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].chords.size(), 2u);
  EXPECT_TRUE(rows[0].chords[0].annotation);
  EXPECT_FALSE(rows[0].chords[1].annotation);
}

}  // namespace
}  // namespace quivanto

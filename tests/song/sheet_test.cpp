// The text sheet: chords over their syllables, the header, labels and
// repeats, and columns under wide characters.
#include <gtest/gtest.h>

#include <string>

#include "song/song.h"
#include "song/song_sheet.h"
#include "song/song_transpose.h"
#include "song_dump.h"

namespace quivanto {
namespace {

struct RowsCase {
  const char* name;
  const char* line;  // one ChordPro lyric line
  const char* chords;
  const char* lyrics;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.line; }

// Two columns for a CP932 double-byte character, one for the two bytes of a
// Cyrillic letter (lead byte 0x84), as a terminal shows them.
std::size_t TerminalWidth(std::string_view s) {
  std::size_t w = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (lead && i + 1 < s.size()) {
      w += c == 0x84 ? 1 : 2;
      ++i;
    } else {
      ++w;
    }
  }
  return w;
}

class Rows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(Rows, ChordsStartWhereTheirSyllablesStart) {
  const SongFile f = ReadSongs(std::string("{t: S}\n") + GetParam().line, "s.cho", {});
  const SheetRows rows = LyricRows(f.songs[0].lines[1], TerminalWidth);
  EXPECT_EQ(rows.chords, GetParam().chords);
  EXPECT_EQ(rows.lyrics, GetParam().lyrics);
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, Rows,
    ::testing::Values(
        RowsCase{"plain", "[C]When I find my[G]self", "C             G", "When I find myself"},
        RowsCase{"a wide chord pads the lyric before the next syllable", "[Cmaj7]Oh [G]yes", "Cmaj7 G", "Oh    yes"},
        RowsCase{"padding inside a word", "Ha[Cmaj7]lle[G]lujah", "  Cmaj7 G", "Halle   lujah"},
        RowsCase{"two chords on one syllable", "[C][G]la", "C G", "  la"},
        RowsCase{"chord at the end", "la la[D7]", "     D7", "la la"},
        RowsCase{"chords alone", "[G]      [D]  [Em]", "G     D Em", ""},
        RowsCase{"annotation and unread chord as written", "[*Riff]la [Hm]la", "Riff Hm", "la   la"},
        // あいう: each two columns; the chord over い stands at column 2.
        RowsCase{"Japanese lyric", "[C]\x82\xa0[G]\x82\xa2\x82\xa4[Am]", "C G   Am", "\x82\xa0\x82\xa2\x82\xa4"},
        RowsCase{"wide chord over one Japanese syllable", "[Cmaj7]\x82\xa0[G]\x82\xa2", "Cmaj7 G", "\x82\xa0    \x82\xa2"},
        // Две: Cyrillic letters are one column each.
        RowsCase{"Cyrillic lyric", "[Am]\x84\x45\x84\x77[E]\x84\x46", "Am E", "\x84\x45\x84\x77 \x84\x46"}),
    testing::ByName());

TEST(Sheet, HeaderLabelsCommentsTabsAndRepeats) {
  const SongFile f = ReadSongs(
      "{title: Song}\n{st: Live}\n{artist: Band}\n{key: G}\n{capo: 2}\n{tempo: 90}\n{time: 3/4}\n{duration: 3:10}\n"
      "{composer: C}\n{lyricist: L}\n{album: Al}\n{year: 1999}\n# not shown\n"
      "{sov: Verse 1}\n[G]One\n{eov}\n{soc}\n[C]Two\n{eoc}\n{c: Slowly}\n{ci: (x2)}\n{cb:}\n{sot}\ne|--0--|\n{eot}\n"
      "{chorus}\n{chorus: Last time}\n{key: A}\n{define: X frets 0 0 0 0 0 0}\n{chord: D/F# base-fret 2 frets 1 x 0 1 2 1}\n",
      "s.cho", {});
  EXPECT_EQ(SongSheet(f.songs[0]),
            "Song\nLive\nBand\nKey: G   Capo: 2   Tempo: 90   Time: 3/4   Duration: 3:10\n"
            "Composer: C   Lyricist: L   Album: Al   Year: 1999\n\n"
            "[Verse 1]\nG\nOne\n[Chorus]\nC\nTwo\n(Slowly)\n(x2)\ne|--0--|\n"
            "[Chorus]\nC\nTwo\n[Last time]\nC\nTwo\nKey: A\nD/F# 1 x 0 1 2 1  (fret 2)\n");
}

TEST(Sheet, ARepeatBeforeAnyChorusIsALabelAndARepeatInsideARepeatIsNotExpanded) {
  // The {chorus} inside the chorus repeats what came of it so far; repeated
  // itself, it is only its label.
  const SongFile f = ReadSongs("{chorus}\n{soc}\n[C]a\n{chorus}\n{eoc}\n{chorus}\n", "s.cho", {});
  EXPECT_EQ(SongSheet(f.songs[0]), "[Chorus]\n[Chorus]\nC\na\n[Chorus]\nC\na\n[Chorus]\nC\na\n[Chorus]\n");
}

TEST(Sheet, ASongWithoutHeaderStartsWithItsLines) {
  const SongFile f = ReadSongs("\n{soc}\n[C]a   \n{eoc}\n", "s.cho", {});
  EXPECT_EQ(SongSheet(f.songs[0]), "[Chorus]\nC\na\n");
}

TEST(Sheet, OneBlankLinePartsParagraphs) {
  const SongFile f = ReadSongs("{t: S}\n\n\n[C]a\n\n\n\nb\n", "s.cho", {});
  EXPECT_EQ(SongSheet(f.songs[0]), "S\n\nC\na\n\nb\n");
}

// A line of chords alone over a lyric is written as it stands while each
// chord stays on the character of its syllable; a chord shown wider than
// its blanks lays the line out as any lyric.
TEST(Sheet, AChordLineKeepsEachChordOnItsSyllable) {
  struct Case {
    const char* name;
    const char* song;
    ChordShow show;
    const char* sheet;
  };
  const Case cases[] = {
      {"as written", "{t: S}\n[G]     [C]\n청천 하늘엔\n", ChordShow::kShape, "S\n\nG    C\n청천 하늘엔\n"},
      {"pushed a column, still on its wide character", "{t: S}\n[C]  [G7]  [C]\n让我来将\n", ChordShow::kShape,
       "S\n\nC G7 C\n让我来将\n"},
      {"pushed off its wide character", "{t: S}\n[C]  [G7] [C]\n让我来将\n", ChordShow::kShape,
       "S\n\nC G7 C\n让   我来将\n"},
      {"shown with the chord heard", "{t: S}\n{key: G}\n{capo: 2}\n[G]     [C]\n청천 하늘엔\n", ChordShow::kBoth,
       "S\nKey: A   Capo: 2   Played: G\n\nG (A) C (D)\n청천 하늘엔\n"},
      {"shown with the chord heard, pushed off its syllable", "{t: S}\n{key: G}\n{capo: 2}\n[G]   [C]\nla la\n",
       ChordShow::kBoth, "S\nKey: A   Capo: 2   Played: G\n\nG (A) C (D)\nla    la\n"},
      {"pushed past its letter", "{t: S}\n[A] [E]\nla la\n", ChordShow::kShape, "S\n\nA E\nl a la\n"},
  };
  for (const Case& c : cases) {
    SongFile f = ReadSongs(c.song, "s.cho", {});
    ShowSounding(f.songs[0], c.show, Notation::kLeadSheet);
    EXPECT_EQ(SongSheet(f.songs[0]), c.sheet) << c.name;
  }
}

}  // namespace
}  // namespace quivanto

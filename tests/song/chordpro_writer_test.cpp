// ChordPro written back: read again, it is the same song; what a reader would
// take for markup is escaped.
#include <gtest/gtest.h>

#include <string>

#include "song/chordpro_writer.h"
#include "song/song.h"
#include "song_dump.h"

namespace quivanto {
namespace {

using testing::DumpSong;

// Every kind of line, bad ones too, in two songs.
constexpr const char* kEverything =
    "{title: All}\n{st: Sub}\n{artist: A}\n{composer: C}\n{lyricist: L}\n{album: Al}\n{year: 1999}\n"
    "{key: G}\n{capo: 1}\n{tempo: 100}\n{time: 4/4}\n{duration: 3:00}\n"
    "# source comment\n{c: plain}\n{ci: italic}\n{cb: box}\n"
    "{sov: Verse 1}\n[G]One [D/F#]two [*Riff]three [N.C.]\n{eov}\n\n"
    "{soc}\n[C]Chorus [G]line\n{eoc}\n{chorus}\n{chorus: Again}\n"
    "{sot}\ne|--[0]--|\n# tab line\n{eot}\n{sog}\n| G . | C . |\n{eog}\n{start_of_outro: Coda}\n[G]end\n{end_of_outro}\n"
    "{define: Bes base-fret 1 frets 1 1 3 3 3 1 fingers 1 1 2 3 4 1}\n{chord: Am frets x 0 2 2 1 0}\n"
    "{transpose: 2}\n{np}\n{colb}\n{columns: 2}\n{textfont: Serif}\n{x_own: 1}\n"
    "I \\[sic\\] back\\\\slash \\{brace} #hash\n\\# not a comment\n  \\{ not a directive}\n"
    "{c: a \\} brace}\n[G]      [D]\n{title: broken\nla [G la\n"
    "{ns}\n{t: Second}\n[A]la\n";

TEST(ChordProWriter, ReadsBackToTheSameSongs) {
  const SongFile first = ReadSongs(kEverything, "s.cho", {});
  const std::string written = WriteChordPro(first);
  const SongFile again = ReadSongs(written, "s.cho", {});
  ASSERT_EQ(again.songs.size(), first.songs.size());
  for (std::size_t i = 0; i < first.songs.size(); ++i) {
    // One line written for each line read: even the line numbers agree.
    EXPECT_EQ(DumpSong(again.songs[i]), DumpSong(first.songs[i])) << written;
  }
  // Only the broken lines of the input are reported again, now as lyrics.
  EXPECT_EQ(testing::DumpMessages(again), "s.cho:42: unknown directive textfont\n");
}

TEST(ChordProWriter, WritesLongFormsAndEscapes) {
  const SongFile f = ReadSongs("{t: A}\n{soc: R}\n[C]x\n{eoc}\n{c: 1 \\} 2}\nI \\[sic\\] [G]\\\\ end\n\\{x}\n\\#y\n", "s.cho", {});
  EXPECT_EQ(WriteChordPro(f.songs[0]),
            "{title: A}\n{start_of_chorus: R}\n[C]x\n{end_of_chorus}\n{comment: 1 \\} 2}\nI \\[sic\\] [G]\\\\ end\n\\{x}\n\\#y\n");
}

TEST(ChordProWriter, TurnsChordsOverWordsIntoInlineChords) {
  const SongFile f = ReadSongs("My Song\n\nC       G\nWhen I find\n  Am F\n\n", "s.txt", {});
  ASSERT_TRUE(f.songs[0].chordsOverWords);
  EXPECT_EQ(WriteChordPro(f), "{title: My Song}\n\n[C]When I f[G]ind\n  [Am]   [F]\n\n");
}

}  // namespace
}  // namespace quivanto

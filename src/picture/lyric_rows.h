// A lyric line laid out in rows: chords above, lyrics under them, as the
// pages and the window's song view set it.
#pragma once

#include <QString>
#include <vector>

#include "song/song.h"

class QFontMetricsF;

namespace quivanto::picture {

// A lyric line as rows: chords above, lyrics under them, each chord at the
// start of its syllable and the lyric opened where a chord is wider.
struct LyricRow {
  struct Part {
    double x;
    QString text;
    bool annotation = false;  // a remark where chords stand: not bold
  };
  std::vector<Part> chords, lyrics;
  // Where chords part a word and open a gap in it: a hyphen joins the parts.
  struct Join {
    double from, to;
  };
  std::vector<Join> joins;
};

// Lays the line out in rows of `width`, broken between words; a word with
// chords inside stays whole unless it alone is wider than `width`, then it
// is broken between characters.  A line that reads from the right (Arabic,
// Hebrew) has its rows turned: its first syllable at the right end of the
// row.  Texts are UTF-8, as in the song.
//   LyricRowsOf({"[C]When I find my[G]self"}, 600, ...) gives one row with C
//   at 0 over "When " and G over "self"
std::vector<LyricRow> LyricRowsOf(const SongLine& line, double width, const QFontMetricsF& lyrics,
                                  const QFontMetricsF& chords);

}  // namespace quivanto::picture

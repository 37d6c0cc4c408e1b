// Moving a song: which chords move, by how much, spelled for which key; the
// key and the capo lines.
#include <gtest/gtest.h>

#include <string>

#include "song/chordpro_writer.h"
#include "song/song.h"
#include "song/song_transpose.h"
#include "song_dump.h"

namespace quivanto {
namespace {

// Writes what it was asked: "C" moved 2 for the key "D" is "C+2@D"; a key
// (asked with no key) comes back as "Key+2".
std::string Marked(std::string_view chord, int steps, std::string_view key) {
  return std::string(chord) + (steps >= 0 ? "+" : "") + std::to_string(steps) + (key.empty() ? "" : "@" + std::string(key));
}

std::string Moved(const std::string& text, int steps) {
  SongFile f = ReadSongs(text, "s.cho", {});
  for (Song& s : f.songs) TransposeSong(s, steps, Marked);
  return WriteChordPro(f);
}

TEST(TransposeSong, MovesEveryChordSpelledInTheMovedKey) {
  EXPECT_EQ(Moved("{key: F}\n[F]a [Bb/D]b\n", 2), "{key: F+2}\n[F+2@F+2]a [Bb/D+2@F+2]b\n");
}

TEST(TransposeSong, WithoutAKeyTheFirstChordStandsForIt) {
  EXPECT_EQ(Moved("{t: S}\n[*Intro][F#m7]a [D]b\n", 1), "{title: S}\n[*Intro][F#m7+1@F#m+1]a [D+1@F#m+1]b\n");
}

TEST(TransposeSong, LeavesAnnotationsNoChordMarksAndUnreadChords) {
  SongReadOptions o;
  o.chordError = [](std::string_view c) { return c == "Hm" ? std::string("no H") : std::string(); };
  SongFile f = ReadSongs("{key: C}\n[*Riff][N.C.][Hm][C]a\n", "s.cho", o);
  TransposeSong(f.songs[0], 3, Marked);
  EXPECT_EQ(WriteChordPro(f), "{key: C+3}\n[*Riff][N.C.][Hm][C+3@C+3]a\n");
}

TEST(TransposeSong, TransposeLinesMoveWhatFollowsAndBecomeCommentsAndKeyLinesChangeTheSpelling) {
  EXPECT_EQ(Moved("{key: C}\n[C]a\n{transpose: 2}\n[C]b\n{key: D}\n{transpose: -1}\n[C]c\n{transpose: 0}\n[C]d\n", 1),
            "{key: C+1}\n[C+1@C+1]a\n# {transpose: 2} moved the chords below\n[C+3@C+3]b\n{key: D+3}\n"
            "# {transpose: -1} moved the chords below\n[C]c\n# {transpose: 0} moved the chords below\n[C+1@D+1]d\n");
}

TEST(TransposeSong, StepsAreTakenModuloTwelveTheShortWay) {
  EXPECT_EQ(Moved("[C]a\n", 14), "[C+2@C+2]a\n");
  EXPECT_EQ(Moved("[C]a\n", 11), "[C-1@C-1]a\n");
  EXPECT_EQ(Moved("[C]a\n", -12), "[C]a\n");
}

TEST(TransposeSong, TheHeaderKeyIsTheFirstKeyLineMoved) {
  SongFile f = ReadSongs("{key: C}\n{key: G}\n[C]a\n", "s.cho", {});
  TransposeSong(f.songs[0], 2, Marked);
  EXPECT_EQ(f.songs[0].meta.key, "C+2");
}

struct CapoCase {
  const char* name;
  const char* song;
  int fret;
  const char* written;
};

class Capo : public ::testing::TestWithParam<CapoCase> {};

void PrintTo(const CapoCase& c, std::ostream* os) { *os << c.song << " capo " << c.fret; }

TEST_P(Capo, ShapesMoveDownByTheNewCapoLessTheOld) {
  SongFile f = ReadSongs(GetParam().song, "s.cho", {});
  SetCapo(f.songs[0], GetParam().fret, Marked);
  EXPECT_EQ(WriteChordPro(f), GetParam().written);
  EXPECT_EQ(f.songs[0].meta.capoFret, GetParam().fret);
  EXPECT_EQ(f.songs[0].meta.capo, std::to_string(GetParam().fret));
}

INSTANTIATE_TEST_SUITE_P(
    TransposeSong, Capo,
    ::testing::Values(
        CapoCase{"a capo where there was none", "{t: S}\n{key: C}\n[C]a\n", 3, "{title: S}\n{key: C-3}\n{capo: 3}\n[C-3@C-3]a\n"},
        CapoCase{"a higher capo", "{capo: 2}\n[C]a\n", 5, "{capo: 5}\n[C-3@C-3]a\n"},
        CapoCase{"a lower capo", "{capo: 5}\n[C]a\n", 2, "{capo: 2}\n[C+3@C+3]a\n"},
        CapoCase{"capo taken off", "{capo: 2}\n[C]a\n", 0, "{capo: 0}\n[C+2@C+2]a\n"},
        CapoCase{"the same capo moves nothing", "{capo: 4}\n[C]a\n", 4, "{capo: 4}\n[C]a\n"},
        CapoCase{"a song with no header gets the capo first", "[C]a\n", 1, "{capo: 1}\n[C-1@C-1]a\n"}),
    testing::ByName());

TEST(TransposeSong, AnAddedCapoLineKeepsTheRepeatsOnTheirChorus) {
  SongFile f = ReadSongs("{t: S}\n{soc}\n[C]a\n{eoc}\n{chorus}\n", "s.cho", {});
  SetCapo(f.songs[0], 2, Marked);
  const SongLine& repeat = f.songs[0].lines.back();
  ASSERT_EQ(repeat.kind, SongLineKind::kChorusRepeat);
  EXPECT_EQ(f.songs[0].lines[repeat.repeatFrom].kind, SongLineKind::kSectionStart);
  EXPECT_EQ(f.songs[0].lines[repeat.repeatTo - 1].kind, SongLineKind::kSectionEnd);
}

TEST(KeyOfChord, RootAndMinor) {
  const std::pair<const char*, const char*> cases[] = {
      {"F#m7b5", "F#m"}, {"Bbmaj7", "Bb"}, {"Am", "Am"}, {"Cmaj9", "C"}, {"Dm(maj7)", "Dm"}, {"E7/G#", "E"}, {"H", ""}, {"", ""},
  };
  for (const auto& [chord, key] : cases) EXPECT_EQ(KeyOfChord(chord), key) << chord;
}

}  // namespace
}  // namespace quivanto

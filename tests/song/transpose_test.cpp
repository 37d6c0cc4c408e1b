// Moving a song: which chords move, by how much, spelled in which key; the
// key and the capo lines.
#include <gtest/gtest.h>

#include <string>

#include "song/chordpro_writer.h"
#include "song/song.h"
#include "song/song_transpose.h"
#include "song_dump.h"

namespace quivanto {
namespace {

constexpr Notation kLead = Notation::kLeadSheet;

std::string Moved(const std::string& text, int steps, SongReadOptions options = {}) {
  SongFile f = ReadSongs(text, "s.cho", options);
  for (Song& s : f.songs) TransposeSong(s, steps, kLead);
  return WriteChordPro(f);
}

struct MoveCase {
  const char* name;
  const char* song;
  int steps;
  const char* moved;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.song << " by " << c.steps; }

class Move : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Move, GivesTheSongInTheNewKey) { EXPECT_EQ(Moved(GetParam().song, GetParam().steps), GetParam().moved); }

INSTANTIATE_TEST_SUITE_P(
    TransposeSong, Move,
    ::testing::Values(
        MoveCase{"whole chords and the key", "{key: F}\n[F]a [Bb/D]b\n", 2, "{key: G}\n[G]a [C/E]b\n"},
        MoveCase{"an upper structure", "{key: Eb}\n[Abm/G7]a\n", 2, "{key: F}\n[Bbm/A7]a\n"},
        MoveCase{"flats in a flat key", "{key: C}\n[C]a [C#m7]b [D/F#]c\n", 3, "{key: Eb}\n[Eb]a [Em7]b [F/A]c\n"},
        MoveCase{"sharps in a sharp key", "{key: C}\n[C]a [Bb]b [Eb/G]c\n", 2, "{key: D}\n[D]a [C]b [F/A]c\n"},
        MoveCase{"down", "{key: G}\n[G]a [D/F#]b\n", -2, "{key: F}\n[F]a [C/E]b\n"},
        MoveCase{"without a key the first chord stands for it", "[Em]a [B7]b [C]c\n", 1, "[Fm]a [C7]b [Db]c\n"},
        MoveCase{"a move by twelve changes nothing", "{key: C}\n[C#]a\n", 12, "{key: C}\n[C#]a\n"},
        MoveCase{"annotations and no-chord marks stay", "{key: C}\n[*Riff][N.C.][C]a\n", 5, "{key: F}\n[*Riff][N.C.][F]a\n"},
        MoveCase{"a transpose line moves what follows and becomes a comment",
                 "{key: C}\n[C]a\n{transpose: 2}\n[C]b\n{transpose: -1}\n[C]c\n", 1,
                 "{key: Db}\n[Db]a\n# {transpose: 2} moved the chords below\n[Eb]b\n"
                 "# {transpose: -1} moved the chords below\n[C]c\n"},
        MoveCase{"a later key changes the spelling from its line", "{key: C}\n[C#]a\n{key: A}\n[C#]b\n", 1,
                 "{key: Db}\n[D]a\n{key: Bb}\n[D]b\n"},
        MoveCase{"a key that is no key stays", "{key: none}\n[C]a\n", 2, "{key: none}\n[D]a\n"},
        // Keys as the chord reader reads note names, in either case.
        MoveCase{"a minor key in small letters", "{key: am}\n[Am]a\n", 2, "{key: bm}\n[Bm]a\n"},
        MoveCase{"a German H", "{key: Hm}\n[Bm]a\n", 2, "{key: C#m}\n[C#m]a\n"},
        MoveCase{"a German Es", "{key: Es}\n[Eb]a\n", 2, "{key: F}\n[F]a\n"},
        // A song's own shapes move with their names.
        MoveCase{"a definition moves along the neck", "{define: A7 base-fret 5 frets 1 3 1 2 1 1}\n{chord: A7}\n[A7]a\n", 2,
                 "{define: B7 base-fret 7 frets 1 3 1 2 1 1}\n{chord: B7 base-fret 7 frets 1 3 1 2 1 1}\n[B7]a\n"},
        MoveCase{"open strings are stopped and the fingers let go", "{define: A7 frets x 0 2 0 2 0 fingers 0 0 2 0 3 0}\n[A7]a\n", 2,
                 "{define: B7 base-fret 1 frets x 2 4 2 4 2}\n[B7]a\n"},
        MoveCase{"a shape that leaves the neck gives way to the best voicing", "{define: D frets x x 0 2 3 2}\n[D]a\n", -3,
                 "{define: B}\n[B]a\n"},
        MoveCase{"a barre shape up the neck", "{define: E frets 0 2 2 1 0 0}\n[E]a\n", 8,
                 "{define: C base-fret 8 frets 1 3 3 2 1 1}\n[C]a\n"},
        MoveCase{"a shape too wide for the hand there", "{define: A frets x 0 2 2 2 5}\n[A]a\n", 2, "{define: B}\n[B]a\n"},
        MoveCase{"a chord keeps the shape it took when its definition gives way",
                 "{define: G frets 3 2 0 0 0 3}\n{transpose: 2}\n{chord: G}\n[G]a\n", -2,
                 "{define: F}\n# {transpose: 2} moved the chords below\n{chord: G base-fret 1 frets 3 2 0 0 0 3}\n[G]a\n"},
        MoveCase{"a chord keeps the shape it took when its definition moves by another count",
                 "{transpose: 2}\n{define: G frets 3 2 0 0 0 3}\n{transpose: 0}\n{chord: G}\n", 0,
                 "# {transpose: 2} moved the chords below\n{define: A base-fret 1 frets 5 4 2 2 2 5}\n"
                 "# {transpose: 0} moved the chords below\n{chord: G base-fret 1 frets 3 2 0 0 0 3}\n"}),
    testing::ByName());

// A shape that gives way to the best voicing keeps nothing of itself, so
// that its {define} reads back the same.
TEST(TransposeSong, AShapeThatGivesWayKeepsNoBaseFret) {
  SongFile f = ReadSongs("{define: G base-fret 3 frets 2 0 0 3 3}\n[G]la\n", "s.cho", {});
  TransposeSong(f.songs[0], 2, kLead);
  const ChordDefinition& d = f.songs[0].definitions[0];
  EXPECT_EQ(d.name, "A");
  EXPECT_TRUE(d.frets.empty());
  EXPECT_EQ(d.baseFret, 1);
}

TEST(TransposeSong, LeavesUnreadChords) {
  SongReadOptions o;
  o.chordError = [](std::string_view c) { return c == "Hm" ? std::string("'Hm': no H") : std::string(); };
  EXPECT_EQ(Moved("{key: C}\n[Hm][C]a\n", 3, o), "{key: Eb}\n[Hm][Eb]a\n");
}

TEST(TransposeSong, TheHeaderKeyIsTheFirstKeyLineMoved) {
  SongFile f = ReadSongs("{key: C}\n{key: G}\n[C]a\n", "s.cho", {});
  TransposeSong(f.songs[0], 2, kLead);
  EXPECT_EQ(f.songs[0].meta.key, "D");
}

struct CapoCase {
  const char* name;
  const char* song;
  int fret;
  const char* written;
};

void PrintTo(const CapoCase& c, std::ostream* os) { *os << c.song << " capo " << c.fret; }

class Capo : public ::testing::TestWithParam<CapoCase> {};

TEST_P(Capo, ShapesMoveDownByTheNewCapoLessTheOld) {
  SongFile f = ReadSongs(GetParam().song, "s.cho", {});
  SetCapo(f.songs[0], GetParam().fret, kLead);
  EXPECT_EQ(WriteChordPro(f), GetParam().written);
  EXPECT_EQ(f.songs[0].meta.capoFret, GetParam().fret);
  EXPECT_EQ(f.songs[0].meta.capo, std::to_string(GetParam().fret));
}

INSTANTIATE_TEST_SUITE_P(
    TransposeSong, Capo,
    ::testing::Values(
        CapoCase{"a capo where there was none", "{t: S}\n{key: C}\n[C]a [G/B]b\n", 3, "{title: S}\n{key: A}\n{capo: 3}\n[A]a [E/G#]b\n"},
        CapoCase{"a higher capo", "{capo: 2}\n[C]a\n", 5, "{capo: 5}\n[A]a\n"},
        CapoCase{"a lower capo", "{capo: 5}\n[A]a\n", 2, "{capo: 2}\n[C]a\n"},
        CapoCase{"capo taken off", "{key: A}\n{capo: 2}\n[A]a\n", 0, "{key: B}\n{capo: 0}\n[B]a\n"},
        CapoCase{"the same capo moves nothing", "{capo: 4}\n[C]a\n", 4, "{capo: 4}\n[C]a\n"},
        CapoCase{"a song with no header gets the capo first", "[C]a\n", 1, "{capo: 1}\n[B]a\n"}),
    testing::ByName());

TEST(TransposeSong, AnAddedCapoLineKeepsTheRepeatsOnTheirChorus) {
  SongFile f = ReadSongs("{t: S}\n{soc}\n[C]a\n{eoc}\n{chorus}\n", "s.cho", {});
  SetCapo(f.songs[0], 2, kLead);
  const SongLine& repeat = f.songs[0].lines.back();
  ASSERT_EQ(repeat.kind, SongLineKind::kChorusRepeat);
  EXPECT_EQ(f.songs[0].lines[repeat.repeatFrom].kind, SongLineKind::kSectionStart);
  EXPECT_EQ(f.songs[0].lines[repeat.repeatTo - 1].kind, SongLineKind::kSectionEnd);
}

// A key TransposeSong moves is one to move from: in small letters, German or
// Latin, its mode by its third.
TEST(TransposeSongTo, MovesFromAKeyAsTheSongMovesIt) {
  struct Case {
    const char* song;
    const char* target;
    int steps;
    const char* moved;
  };
  const Case cases[] = {
      {"{key: G}\n[G]a [D/F#]b\n", "Ab", 1, "{key: Ab}\n[Ab]a [Eb/G]b\n"},
      {"{key: am}\n[Am]a [E]b\n", "C", 3, "{key: Cm}\n[Cm]a [G]b\n"},
      {"{key: Hm}\n[Hm]a [F#]b\n", "A", -2, "{key: Am}\n[Am]a [E]b\n"},
      {"{key: Es}\n[Eb]a [Bb]b\n", "F", 2, "{key: F}\n[F]a [C]b\n"},
  };
  for (const Case& c : cases) {
    SongFile f = ReadSongs(c.song, "s.cho", {});
    EXPECT_EQ(TransposeSongTo(f.songs[0], c.target, kLead), c.steps) << c.song;
    EXPECT_EQ(WriteChordPro(f), c.moved) << c.song;
  }
  SongFile none = ReadSongs("{key: none}\n[C]a\n", "s.cho", {});
  EXPECT_EQ(TransposeSongTo(none.songs[0], "D", kLead), std::nullopt);
}

// The chords heard are spelled in the key heard, however the key is written.
TEST(ShowSounding, SpellsTheChordsInTheKeyHeard) {
  for (const char* key : {"Am", "am"}) {
    SongFile f = ReadSongs(std::string("{key: ") + key + "}\n{capo: 1}\n[Am]a [G]b [C]c\n", "s.cho", {});
    ShowSounding(f.songs[0], ChordShow::kSound, kLead);
    const std::vector<SongChord>& chords = f.songs[0].lines[2].chords;
    ASSERT_EQ(chords.size(), 3u) << key;
    EXPECT_EQ(chords[0].Shown(), "Bbm") << key;
    EXPECT_EQ(chords[1].Shown(), "Ab") << key;
    EXPECT_EQ(chords[2].Shown(), "Db") << key;
  }
}

TEST(SongKeyTonic, ReadsKeysAsKeysOrAsChords) {
  struct Case {
    const char* key;
    int tonic;
    bool minor;
  };
  for (const Case& c : {Case{"F#m", 6, true}, Case{"Bb major", 10, false}, Case{"am", 9, true}, Case{"Hm", 11, true},
                        Case{"Es", 3, false}, Case{"fis", 6, false}}) {
    const std::optional<Tonic> t = SongKeyTonic(c.key, kLead);
    ASSERT_TRUE(t.has_value()) << c.key;
    EXPECT_EQ(t->pitchClass, c.tonic) << c.key;
    EXPECT_EQ(t->minor, c.minor) << c.key;
  }
  EXPECT_EQ(SongKeyTonic("none", kLead), std::nullopt);
  EXPECT_EQ(SongKeyTonic("", kLead), std::nullopt);
}

}  // namespace
}  // namespace quivanto

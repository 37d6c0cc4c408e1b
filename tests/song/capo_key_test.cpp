// The best capo of a song's chords on an instrument, the score's parts, the
// chords' weights, and the key found from the chords.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/chord_transpose.h"
#include "song/song.h"
#include "song/song_capo.h"

namespace quivanto {
namespace {

constexpr Notation kLead = Notation::kLeadSheet;
const ScaleLibrary kNoScales;

// The re-entrant ukulele of the shipped presets: G4 C4 E4 A4, 15 frets.
Instrument Ukulele() { return {"ukulele", {67, 60, 64, 69}, 15, true}; }

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

struct CapoCase {
  const char* chords;  // as they sound, each played once
  bool ukulele;
  std::vector<int> best;  // any of these
};

void PrintTo(const CapoCase& c, std::ostream* os) { *os << c.chords << (c.ukulele ? " on a ukulele" : " on a guitar"); }

class ClearCapo : public ::testing::TestWithParam<CapoCase> {};

TEST_P(ClearCapo, IsChosen) {
  const CapoCase& c = GetParam();
  const CapoChoice choice =
      ChooseChordsCapo(Words(c.chords), c.ukulele ? Ukulele() : StandardGuitar(), kDefaultCapoMax, kLead, kNoScales);
  EXPECT_NE(std::find(c.best.begin(), c.best.end(), choice.best), c.best.end()) << "chose " << choice.best;
}

INSTANTIATE_TEST_SUITE_P(
    ChooseCapo, ClearCapo,
    ::testing::Values(
        // Eb on a guitar: D shapes at the first fret or C shapes at the third.
        CapoCase{"Eb Ab Bb Cm", false, {1, 3}}, CapoCase{"Eb Ab Bb7 Cm Eb Fm", false, {1, 3}},
        // Songs that are easy where they stand keep no capo.
        CapoCase{"G C D Em", false, {0}}, CapoCase{"C F G Am", false, {0}}, CapoCase{"E A B7 C#m", false, {0}},
        CapoCase{"D G A Bm", false, {0}},
        // A ukulele's easy keys are not a guitar's: E and D go to C shapes.
        CapoCase{"E A B7 C#m", true, {4}}, CapoCase{"D G A Bm", true, {2}}, CapoCase{"C F G Am", true, {0}}));

// The score's worked example: each chord once, so each weighs a quarter;
// costs over the guitar's reference 34.25, half a point for each barre
// finger, at least 1; 0.05 for a capo and 0.02 a fret.  At capo 1 the
// shapes are D G A Bm, their easiest voicings x x 0 2 3 2 (36), 3 2 0 0 3 3
// (34), x 0 2 2 2 0 (23) and x 2 0 4 0 2 (54, rather than the barre at 40);
// C F G Am at capo 3 come a hair behind, the barred F (30) costing them.
TEST(ChooseCapo, ScoresEachFretAsTheWorkedExampleDoes) {
  constexpr double r = 34.25;
  EXPECT_DOUBLE_EQ(ReferenceCost(StandardGuitar()), r);
  const CapoChoice c = ChooseChordsCapo({"Eb", "Ab", "Bb", "Cm"}, StandardGuitar(), 3, kLead, kNoScales);
  ASSERT_EQ(c.scores.size(), 4u);
  // No capo: x x 1 3 4 3, a barred Ab, and Bb and Cm without a barre (x 1 0 3 3 1, x 3 1 0 1 3).
  EXPECT_NEAR(c.scores[0], (43 / r + (45 / r + 0.5) + 50 / r + 48 / r) / 4, 1e-9);
  // Open D, G and A are all easy: 1.1 each, though D's cost is 36.
  EXPECT_NEAR(c.scores[1], (1.1 + 1.1 + 1.1 + 54 / r) / 4 + 0.05 + 0.02, 1e-9);
  EXPECT_NEAR(c.scores[3], (38 / r + (30 / r + 0.5) + 1.1 + 1.1) / 4 + 0.05 + 0.06, 1e-9);
  EXPECT_EQ(c.best, 3);
}

// The score from shapes given by hand, whatever the order's costs: one
// chord at capo 0 and capo 1, its first voicings as (cost, barres).
TEST(ScoreCapos, ABarreIsHardAndOpenChordsAreAllEasy) {
  struct Case {
    const char* what;
    std::vector<ShapeVoicing> none, one;  // at capo 0, at capo 1
    int best;
  };
  const Case cases[] = {
      // The order ranks the barre first and cheaper, the player takes the capo.
      {"cheap barre or dearer open shape", {{0.9, 1}, {1.5, 0}}, {{1.1, 0}}, 1},
      // Below the easy floor two open shapes are alike: the capo costs.
      {"two open shapes", {{0.9, 0}}, {{0.6, 0}}, 0},
      // A shape without a barre among the first voicings counts at its cost.
      {"barre-free second voicing", {{0.9, 1}, {1.2, 0}}, {{1.25, 0}}, 0},
      // No voicing at all is the hardest.
      {"no voicing", {}, {{2.0, 2}}, 1},
  };
  for (const Case& c : cases) {
    const CapoShapes shapes{{1.0}, {{c.none}, {c.one}}};
    EXPECT_EQ(ScoreCapos(shapes).best, c.best) << c.what;
  }
  // Nothing played keeps capo 0 and scores only the capo's own cost.
  const CapoChoice silent = ScoreCapos(CapoShapes{{0.0}, {{{{0.9, 1}}}, {{{0.5, 0}}}}});
  EXPECT_EQ(silent.best, 0);
  EXPECT_DOUBLE_EQ(silent.scores[1], CapoWeights{}.anyCapo + CapoWeights{}.perFret);
}

TEST(ChooseCapo, BoundsTheFretsAndWeighsChordsByTheirWeight) {
  const std::vector<std::string> eb = {"Eb", "Ab", "Bb", "Cm"};
  const CapoChoice two = ChooseChordsCapo(eb, StandardGuitar(), 2, kLead, kNoScales);
  EXPECT_EQ(two.scores.size(), 3u);
  EXPECT_EQ(two.best, 1);
  EXPECT_EQ(ChooseChordsCapo(eb, StandardGuitar(), 40, kLead, kNoScales).scores.size(), 13u);
  EXPECT_EQ(ChooseChordsCapo(eb, StandardGuitar(), -3, kLead, kNoScales).scores.size(), 1u);

  // Nothing to play keeps the capo off; a chord of no weight counts for nothing.
  EXPECT_EQ(ChooseCapo({}, StandardGuitar(), 7).best, 0);
  const CapoChoice alone = ChooseChordsCapo({"C"}, StandardGuitar(), 0, kLead, kNoScales);
  NoLookupEffects none;
  const std::string cBar = ReadChord("C", kLead, kNoScales, none).bar;
  const std::string ebBar = ReadChord("Eb", kLead, kNoScales, none).bar;
  const std::vector<CapoChord> weighted = {{cBar, 7, 1}, {ebBar, 10, 0}};
  EXPECT_DOUBLE_EQ(ChooseCapo(weighted, StandardGuitar(), 0).scores[0], alone.scores[0]);
}

TEST(ChooseSongCapo, ChoosesForTheSoundNotTheShapesWritten) {
  // D shapes under a capo at 1 sound in Eb: the chooser hears Eb and picks as for Eb.
  const SongFile written = ReadSongs("{capo: 1}\n[D]a [G]b [A]c [Bm]d\n", "s.cho", {});
  const SongFile sounding = ReadSongs("[Eb]a [Ab]b [Bb]c [Cm]d\n", "s.cho", {});
  const CapoChoice a = ChooseSongCapo(written.songs[0], StandardGuitar(), 7, kLead, kNoScales);
  const CapoChoice b = ChooseSongCapo(sounding.songs[0], StandardGuitar(), 7, kLead, kNoScales);
  EXPECT_EQ(a.scores, b.scores);
  EXPECT_EQ(a.best, 1);
}

TEST(ChooseSongCapo, ReadsGermanAndLatinRootsAsTheBarsAre) {
  // The same song spelled three ways: the roots behind H, Fis and Si are B,
  // F# and B, not the C and F an A-to-G reading takes them for.
  const char* const kSpellings[] = {
      "{capo: 3}\n[D]a [Bm]b [A]c [G]d [F#m]e [D]f\n",
      "{capo: 3}\n[D]a [Hmi]b [A]c [G]d [Fismi]e [D]f\n",
      "{capo: 3}\n[Re]a [Sim]b [La]c [Sol]d [Fa#m]e [Re]f\n",
  };
  const SongFile english = ReadSongs(kSpellings[0], "s.cho", {});
  const CapoChoice want = ChooseSongCapo(english.songs[0], StandardGuitar(), 7, kLead, kNoScales);
  const FoundKey wantKey = FindSongKey(english.songs[0], kLead, kNoScales);
  for (const char* text : kSpellings) {
    const SongFile f = ReadSongs(text, "s.cho", {});
    EXPECT_EQ(ChooseSongCapo(f.songs[0], StandardGuitar(), 7, kLead, kNoScales).scores, want.scores) << text;
    const FoundKey key = FindSongKey(f.songs[0], kLead, kNoScales);
    EXPECT_EQ(key.tonic, wantKey.tonic) << text;
    EXPECT_EQ(key.minor, wantKey.minor) << text;
  }
  EXPECT_EQ(wantKey.tonic, 2);
}

TEST(ChordUses, CountPlaysAndTheShareOfEachLine) {
  const SongFile f =
      ReadSongs("{soc}\n[C]la la [G]la\n{eoc}\n[C]la [*Riff] [N.C.]\n{chorus}\n", "s.cho", {});
  const SongChordUses uses = ChordUsesOf(f.songs[0]);
  ASSERT_EQ(uses.chords.size(), 2u);
  EXPECT_EQ(uses.chords[0].text, "C");
  EXPECT_DOUBLE_EQ(uses.chords[0].plays, 3);  // the chorus twice, the line between once
  EXPECT_EQ(uses.chords[1].text, "G");
  EXPECT_DOUBLE_EQ(uses.chords[1].plays, 2);
  // "la la la": C stands over 6 of its 8 bytes, G over the last 2.
  EXPECT_DOUBLE_EQ(uses.chords[1].lines, 2 * 2.0 / 8);
  EXPECT_EQ(uses.first, "C");
  EXPECT_EQ(uses.last, "G");
}

// Every major and minor key, the same progressions moved to each tonic.
TEST(FindKey, FindsEveryKeyAndMode) {
  for (int tonic = 0; tonic < 12; ++tonic) {
    const Spelling s = tonic == 6 || tonic == 1 ? Spelling::kSharps : Spelling::kFlats;
    const auto name = [&](int steps, const char* quality) {
      return std::string(SpellNote((tonic + steps) % 12, Spelling::kNatural)) + quality;
    };
    // I vi IV V I, and I IV I V I.
    const std::vector<std::string> major = {name(0, ""), name(9, "m"), name(5, ""), name(7, "7"),
                                            name(0, ""), name(5, ""),  name(0, ""), name(7, ""), name(0, "")};
    // i iv V i, bVI bVII i.
    const std::vector<std::string> minor = {name(0, "m"), name(5, "m"), name(7, "7"), name(0, "m"),
                                            name(8, ""),  name(10, ""), name(0, "m")};
    const FoundKey ma = FindChordsKey(major, kLead, kNoScales);
    EXPECT_TRUE(ma.found);
    EXPECT_EQ(ma.tonic, tonic) << major[0];
    EXPECT_FALSE(ma.minor) << major[0];
    const FoundKey mi = FindChordsKey(minor, kLead, kNoScales);
    EXPECT_EQ(mi.tonic, tonic) << minor[0];
    EXPECT_TRUE(mi.minor) << minor[0];
    EXPECT_GT(mi.confidence, 0.5) << minor[0];
  }
}

// A hymn that opens on its dominant and starts half its lines there, and
// ends each line on its tonic: G C F ... in C.  The dominant's own key
// (G, with C and F as IV and bVII) fits its chords nearly as well; the
// changes from G to C and the last chord tell them apart.
const char* const kHymn =
    "[V]Morning light [I]over the hills and [IV]fields\nSo [I]far the [V]rivers run to [I]sea\n"
    "[V]Evening [I]stars above the [IV]quiet lands\nAnd [I]all the [V]world is [I]home\n"
    "{soc}\nSo [I]sing the [IV]morning [I]song\nSo [V]sing the evening [I]song\n{eoc}\n";

// The hymn with its degrees spelled in the key of `tonic`.
std::string HymnIn(int tonic) {
  std::string song = kHymn;
  const std::pair<const char*, int> degrees[] = {{"[IV]", 5}, {"[V]", 7}, {"[I]", 0}};
  for (const auto& [mark, steps] : degrees) {
    const std::string chord = "[" + std::string(SpellNote((tonic + steps) % 12, Spelling::kNatural)) + "]";
    for (std::size_t at = song.find(mark); at != std::string::npos; at = song.find(mark, at + chord.size())) {
      song.replace(at, std::string(mark).size(), chord);
    }
  }
  return song;
}

TEST(FindKey, AHymnThatOpensOnItsDominantIsInItsTonicInEveryKey) {
  for (int tonic = 0; tonic < 12; ++tonic) {
    const SongFile f = ReadSongs(HymnIn(tonic), "hymn.cho", {});
    const FoundKey key = FindSongKey(f.songs[0], kLead, kNoScales);
    EXPECT_EQ(key.tonic, tonic) << HymnIn(tonic);
    EXPECT_FALSE(key.minor) << HymnIn(tonic);
    EXPECT_GT(key.confidence, 0.5) << HymnIn(tonic);
  }
}

TEST(KeyChanges, FollowTheChordsAsPlayedAndSkipRepeats) {
  const SongFile f = ReadSongs("[G]a [C]b [C]c\n[Q7]d [F]e [F]\n", "s.cho", {});
  const std::vector<KeyChange> changes = KeyChangesOf(f.songs[0], kLead, kNoScales);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].from.root, 7);
  EXPECT_EQ(changes[0].to.root, 0);
  EXPECT_EQ(changes[1].from.root, 0);  // the unread chord between left out
  EXPECT_EQ(changes[1].to.root, 5);
}

TEST(FindKey, RelativeKeysAreToldApartByTheirTonicChords) {
  // The same chords of C major and A minor: where the song starts and what it dwells on decide.
  EXPECT_EQ(KeyName(FindChordsKey({"C", "F", "G", "C", "Am", "F", "G", "C"}, kLead, kNoScales)), "C");
  EXPECT_EQ(KeyName(FindChordsKey({"Am", "Dm", "Am", "E7", "Am", "F", "G", "Am"}, kLead, kNoScales)), "Am");
  EXPECT_FALSE(FindChordsKey({}, kLead, kNoScales).found);
  EXPECT_FALSE(FindChordsKey({"Q7", "N.C."}, kLead, kNoScales).found);
}

TEST(SongCapoKeys, StateTheKeyHeardTheCapoAndTheKeyPlayed) {
  const SongFile stated = ReadSongs("{key: G}\n{capo: 2}\n[G]a [C]b\n", "s.cho", {});
  const CapoKeys a = SongCapoKeys(stated.songs[0], kLead, kNoScales);
  EXPECT_EQ(a.heard, "A");
  EXPECT_EQ(a.capo, 2);
  EXPECT_EQ(a.played, "G");
  EXPECT_TRUE(a.stated);
  EXPECT_EQ(CapoKeysLine(a), "Key: A   Capo: 2   Played: G");

  const SongFile found = ReadSongs("{capo: 3}\n[Am]a [Dm]b [E7]c [Am]d\n", "s.cho", {});
  const CapoKeys b = SongCapoKeys(found.songs[0], kLead, kNoScales);
  EXPECT_EQ(b.played, "Am");
  EXPECT_EQ(b.heard, "Cm");
  EXPECT_FALSE(b.stated);

  // A key stated as the chord reader reads it, moved as the printer moves it.
  for (const auto& [song, heard, played] :
       {std::tuple{"{key: am}\n{capo: 2}\n[Am]a [C]b [F]c [C]d\n", "bm", "am"},
        std::tuple{"{key: Hm}\n{capo: 2}\n[D]a [G]b\n", "C#m", "Hm"},
        std::tuple{"{key: Es}\n{capo: 3}\n[Cm]a [Fm]b [Cm]c\n", "F#", "Es"}}) {
    const SongFile f = ReadSongs(song, "s.cho", {});
    const CapoKeys k = SongCapoKeys(f.songs[0], kLead, kNoScales);
    EXPECT_TRUE(k.stated) << song;
    EXPECT_EQ(k.heard, heard) << song;
    EXPECT_EQ(k.played, played) << song;
  }

  const SongFile none = ReadSongs("{title: Words}\nno chords\n", "s.cho", {});
  EXPECT_FALSE(SongCapoKeys(none.songs[0], kLead, kNoScales).known);
  EXPECT_EQ(CapoKeysLine(SongCapoKeys(none.songs[0], kLead, kNoScales)), "");
}

}  // namespace
}  // namespace quivanto

// quivanto-print --capo best, --capo-max, --key, --transpose-to and --show,
// run as a user runs the program, with the shipped instruments beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/run_program.h"

namespace quivanto {
namespace {

using testing::ProgramRun;
using testing::TempDir;
using testing::RunProgramIn;

// The program on a song file of the folder, "s.cho".
ProgramRun OnSong(const std::string& song, const std::string& options) {
  TempDir dir;
  dir.Write("cwd/s.cho", song);
  return RunProgramIn(dir, "", QUIVANTO_PRINT, "--song s.cho " + options);
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "PREFIX N % sure\n" with N a whole number from 50 to 100.
bool SureLine(const std::string& line, const std::string& prefix) {
  if (line.compare(0, prefix.size(), prefix) != 0 || !EndsWith(line, " % sure\n")) return false;
  const int sure = std::stoi(line.substr(prefix.size()));
  return sure >= 50 && sure <= 100;
}

const std::string kInEb = "{title: Eb}\n[Eb]One [Ab]two [Bb]three [Cm]four\n";
const std::string kInE = "{title: In E}\n[E]One [A]two [B7]three [C#m]four\n";

TEST(CapoBest, PrintsTheSongAsTheChosenCapoWouldAndEachScoreToStandardError) {
  const ProgramRun best = OnSong(kInEb, "--capo best");
  EXPECT_EQ(best.status, 0);
  EXPECT_EQ(best.out, OnSong(kInEb, "--capo 3").out);
  EXPECT_EQ(best.out, "Eb\nKey: C   Capo: 3\n\nC   F   G     Am\nOne two three four\n");
  // One line a song: every fret 0 to 7 and the choice.
  EXPECT_EQ(best.err.substr(0, 17), "s.cho:1: capo 0: ");
  EXPECT_NE(best.err.find("  7: "), std::string::npos) << best.err;
  EXPECT_TRUE(EndsWith(best.err, "  best 3\n")) << best.err;
  EXPECT_EQ(std::count(best.err.begin(), best.err.end(), '\n'), 1);

  const ProgramRun bounded = OnSong(kInEb, "--capo best --capo-max 2");
  EXPECT_EQ(bounded.err.find("  3: "), std::string::npos) << bounded.err;
  EXPECT_TRUE(EndsWith(bounded.err, "  best 1\n")) << bounded.err;
  EXPECT_NE(bounded.out.find("Capo: 1"), std::string::npos);
}

// G C F ... ending on C, in C: D G C shapes at the third fret score a hair
// under the open chords, and the line shows by how much.
const std::string kHymn =
    "{title: Hymn}\n[G]Morning light [C]over the hills and [F]fields\nSo [C]far the [G]rivers run to [C]sea\n"
    "[G]Evening [C]stars above the [F]quiet lands\nAnd [C]all the [G]world is [C]home\n"
    "{soc}\nSo [C]sing the [F]morning [C]song\nSo [G]sing the evening [C]song\n{eoc}\n";

// The score printed for each fret on a "capo 0: S  1: S ... best N" line.
std::vector<std::string> PrintedScores(const std::string& line, int* best) {
  std::vector<std::string> scores;
  for (std::size_t at = line.find(": ", line.find("capo ")); at != std::string::npos; at = line.find(": ", at + 2)) {
    scores.push_back(line.substr(at + 2, line.find(' ', at + 2) - at - 2));
  }
  *best = std::stoi(line.substr(line.rfind("best ") + 5));
  return scores;
}

TEST(CapoBest, PrintsEnoughDecimalsToShowTheChoice) {
  struct Case {
    const char* what;
    std::string song;
  };
  const Case cases[] = {{"a hair between two frets", kHymn}, {"a clear choice", kInEb}};
  for (const Case& c : cases) {
    const ProgramRun run = OnSong(c.song, "--capo best");
    int best = -1;
    const std::vector<std::string> scores = PrintedScores(run.err, &best);
    ASSERT_EQ(scores.size(), 8u) << run.err;
    for (int fret = 0; fret < best; ++fret) {
      EXPECT_GT(std::stod(scores[fret]), std::stod(scores[best])) << c.what << ": " << run.err;
    }
    for (std::size_t fret = best; fret < scores.size(); ++fret) {
      EXPECT_GE(std::stod(scores[fret]), std::stod(scores[best])) << c.what << ": " << run.err;
    }
    EXPECT_GE(scores[0].size(), 4u) << run.err;  // two decimals at least
  }
}

TEST(CapoBest, IsTheInstrumentsOwn) {
  const ProgramRun guitar = OnSong(kInE, "--capo best");
  EXPECT_EQ(guitar.out, "In E\nKey: E\n\nE   A   B7    C#m\nOne two three four\n");
  const ProgramRun ukulele = OnSong(kInE, "--capo best --instrument ukulele");
  EXPECT_EQ(ukulele.out, "In E\nKey: C   Capo: 4\n\nC   F   G7    Am\nOne two three four\n");
  EXPECT_TRUE(EndsWith(ukulele.err, "  best 4\n")) << ukulele.err;
  // The song sounded, or drawn, is chosen for the same strings.
  const ProgramRun sounded = OnSong(kInE, "--capo best --instrument ukulele --sound s.wav");
  EXPECT_EQ(sounded.status, 0) << sounded.err;
  EXPECT_TRUE(EndsWith(sounded.err, "  best 4\n")) << sounded.err;
  EXPECT_EQ(std::count(sounded.err.begin(), sounded.err.end(), '\n'), 1) << sounded.err;
}

TEST(CapoBest, LeavesASongWithoutChordsAsItIs) {
  const std::string song = "{title: A}\n[Eb]a [Ab]b [Bb]c\n{new_song}\n{title: Words}\nno chords\n";
  const ProgramRun run = OnSong(song, "--capo best");
  // Eb Ab Bb: D G A at the first fret, all open.
  EXPECT_EQ(run.out, "A\nKey: D   Capo: 1\n\nD G A\na b c\n\n\nWords\n\nno chords\n");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(CapoBest, MovesChordTextsDownToTheShapesPlayed) {
  TempDir dir;
  const ProgramRun best = RunProgramIn(dir, "", QUIVANTO_PRINT, "--notation lead-sheet --bar --capo best Eb Ab Bb Cm");
  const ProgramRun shapes = RunProgramIn(dir, "", QUIVANTO_PRINT, "--notation lead-sheet --bar C F G Am");
  EXPECT_EQ(best.status, 0);
  EXPECT_EQ(best.out, shapes.out);
  EXPECT_EQ(best.err.substr(0, 24), "quivanto-print: capo 0: ");
}

// The scores from "capo 0:" on, without the song's or the program's name.
std::string ScoresOf(const std::string& err) { return err.substr(err.find("capo 0:")); }

TEST(CapoBest, WeighsChordTextsOnTheVoicingsTheyArePlayedWith) {
  // --inversions lets any tone be lowest, so the scores are the song's with it.
  const ProgramRun song = OnSong(kInEb, "--capo best --inversions --sound s.wav");
  ASSERT_EQ(song.status, 0) << song.err;
  EXPECT_NE(ScoresOf(song.err), ScoresOf(OnSong(kInEb, "--capo best").err));
  TempDir dir;
  const ProgramRun chords =
      RunProgramIn(dir, "", QUIVANTO_PRINT, "--notation lead-sheet --voicings 1 --inversions --capo best Eb Ab Bb Cm");
  EXPECT_EQ(chords.status, 0) << chords.err;
  EXPECT_EQ(ScoresOf(chords.err), ScoresOf(song.err));
}

TEST(ShowSound, WritesShapeAndSoundAndTheHeaderStatesBothKeys) {
  const std::string song = "{title: Up}\n{key: G}\n{capo: 2}\n[G]Sun [D/F#]comes [Em]up\n";
  EXPECT_EQ(OnSong(song, "--capo 2 --show both").out,
            "Up\nKey: A   Capo: 2   Played: G\n\nG (A) D/F# (E/G#) Em (F#m)\nSun   comes       up\n");
  EXPECT_EQ(OnSong(song, "--capo 2 --show sound").out,
            "Up\nKey: A   Capo: 2   Played: G\n\nA   E/G#  F#m\nSun comes up\n");
  EXPECT_EQ(OnSong(song, "--capo 2 --show shape").out, OnSong(song, "--capo 2").out);
  // Under no capo the shapes are the sound: nothing is written twice, and no capo is stated.
  EXPECT_EQ(OnSong(song, "--capo 0 --show both").out, "Up\nKey: A\n\nA   E/G#  F#m\nSun comes up\n");
  // The shapes move to the new capo, the sound stays.
  EXPECT_EQ(OnSong(song, "--capo 4 --show both").out,
            "Up\nKey: A   Capo: 4   Played: F\n\nF (A) C/E (E/G#) Dm (F#m)\nSun   comes      up\n");
}

TEST(Key, IsPrintedWithHowSureTheFinderIs) {
  const ProgramRun found = OnSong(kInE, "--key");
  EXPECT_EQ(found.status, 0);
  EXPECT_TRUE(SureLine(found.out, "In E: E, found from the chords, ")) << found.out;
  const ProgramRun stated = OnSong("{title: S}\n{key: Eb}\n[Eb]a [Bb7]b [Eb]c\n", "--key");
  EXPECT_TRUE(SureLine(stated.out, "S: Eb, as the song states; its chords say Eb, ")) << stated.out;
  const ProgramRun none = OnSong("{title: Words}\nno chords here\n", "--key");
  EXPECT_EQ(none.out, "Words: no key: no chord to find it from\n");
  TempDir dir;
  const ProgramRun chords = RunProgramIn(dir, "", QUIVANTO_PRINT, "--notation lead-sheet --key Am Dm E7 Am");
  EXPECT_TRUE(SureLine(chords.out, "Am, found from the chords, ")) << chords.out;
  // Quivanto's own notation refuses a first letter outside A to G: such a chord is no C.
  EXPECT_EQ(RunProgramIn(dir, "", QUIVANTO_PRINT, "--key Xyz").out, "no key: no chord to find it from\n");
  const ProgramRun h = RunProgramIn(dir, "", QUIVANTO_PRINT, "--key Hm C G");
  EXPECT_TRUE(SureLine(h.out, "C, found from the chords, ")) << h.out;
}

// A song without {key} takes the key found: in the header and for the spelling of a move.
TEST(Key, FoundStandsForAMissingKey) {
  const ProgramRun moved = OnSong("[Dm]a [Gm]b [A7]c [Dm]d\n", "--transpose 1");
  EXPECT_EQ(moved.out, "Key: Ebm\n\nEbm Abm Bb7 Ebm\na   b   c   d\n");
}

struct ToCase {
  const char* name;
  const char* song;
  const char* key;
  const char* sheet;
};

class TransposeTo : public ::testing::TestWithParam<ToCase> {};

TEST_P(TransposeTo, MovesTheSongToTheKeyNamedSpelledInIt) {
  const ProgramRun run = OnSong(GetParam().song, std::string("--transpose-to ") + GetParam().key);
  EXPECT_EQ(run.out, GetParam().sheet);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    CapoKey, TransposeTo,
    ::testing::Values(
        ToCase{"UpToFlats", "{key: G}\n[G]a [D/F#]b [Em]c\n", "Bb", "Key: Bb\n\nBb F/A Gm\na  b   c\n"},
        ToCase{"DownToSharps", "{key: G}\n[G]a [D/F#]b [Em]c\n", "E", "Key: E\n\nE B/D# C#m\na b    c\n"},
        ToCase{"TheNearerWayDown", "{key: C}\n[C]a [F]b\n", "A", "Key: A\n\nA D\na b\n"},
        ToCase{"FlatsAsNamed", "{key: B}\n[B]a [F#]b\n", "Db", "Key: Db\n\nDb Ab\na  b\n"},
        ToCase{"AMinorKey", "{key: Em}\n[Em]a [C]b [B7]c\n", "F#m", "Key: F#m\n\nF#m D C#7\na   b c\n"},
        ToCase{"AMinorKeyInFlats", "{key: Em}\n[Em]a [C]b [B7]c\n", "Ebm", "Key: Ebm\n\nEbm B Bb7\na   b c\n"},
        ToCase{"FromTheKeyFound", "[Am]a [Dm]b [E7]c [Am]d\n", "Cm", "Key: Cm\n\nCm Fm G7 Cm\na  b  c  d\n"},
        // Opens on its dominant, ends on its tonic: found in C, so a fourth down to Bb, not to Eb.
        ToCase{"FromAKeyFoundAtTheCadence", "[G]a [C]b [F]c [C]d [G]e [C]f\n", "Bb",
               "Key: Bb\n\nF Bb Eb Bb F Bb\na b  c  d  e f\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The hymn has no {key}: it is found in C, so each key named is reached by
// the interval from C, G going to the new key's dominant and C to its tonic.
TEST(TransposeTo, MovesAHymnFoundInCToEveryKey) {
  const char* const keys[] = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  const char* const dominants[] = {"G", "Ab", "A", "Bb", "B", "C", "C#", "D", "Eb", "E", "F", "F#"};
  for (int k = 0; k < 12; ++k) {
    const ProgramRun run = OnSong(kHymn, std::string("--transpose-to ") + keys[k]);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string header = std::string("Hymn\nKey: ") + keys[k] + "\n\n";
    ASSERT_EQ(run.out.substr(0, header.size()), header) << run.out;
    const std::string first = run.out.substr(header.size(), run.out.find(' ', header.size()) - header.size());
    EXPECT_EQ(first, dominants[k]) << run.out;
    const std::size_t lastLine = run.out.rfind('\n', run.out.size() - 2);
    const std::size_t chordLine = run.out.rfind('\n', lastLine - 1) + 1;
    const std::string chords = run.out.substr(chordLine, lastLine - chordLine);
    EXPECT_EQ(chords.substr(chords.rfind(' ') + 1), keys[k]) << run.out;
  }
}

TEST(TransposeTo, KeepsTheSongsModeAndSaysSo) {
  const ProgramRun run = OnSong("{key: G}\n[G]a\n", "--transpose-to Em");
  EXPECT_EQ(run.out, "Key: E\n\nE\na\n");
  EXPECT_EQ(run.err, "s.cho:1: the song is in a major key: moved to E\n");
  // A key written as a chord is read so too: "am" is minor.
  const ProgramRun lower = OnSong("{key: am}\n[Am]a [E]b\n", "--transpose-to C");
  EXPECT_EQ(lower.out, "Key: Cm\n\nCm G\na  b\n");
  EXPECT_EQ(lower.err, "s.cho:1: the song is in a minor key: moved to Cm\n");
}

struct UsageCase {
  const char* name;
  const char* args;
  const char* err;
};

class CapoKeyUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CapoKeyUsage, IsReported) {
  TempDir dir;
  const ProgramRun run = RunProgramIn(dir, "", QUIVANTO_PRINT, GetParam().args);
  EXPECT_EQ(run.err, std::string("quivanto-print: ") + GetParam().err + "\nTry 'quivanto-print --help'.\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    CapoKey, CapoKeyUsage,
    ::testing::Values(
        UsageCase{"CapoNeitherFretNorBest", "--song - --capo worst", "--capo: 'worst' is not a fret from 0 to 12 or best"},
        UsageCase{"BestWithoutChords", "--capo best", "--capo best needs --song or chord texts"},
        UsageCase{"CapoMaxWithoutBest", "--song - --capo 2 --capo-max 4", "--capo-max needs --capo best"},
        UsageCase{"CapoMaxOutOfRange", "--song - --capo best --capo-max 13", "--capo-max: '13' is not a fret from 0 to 12"},
        UsageCase{"ShowWithoutCapo", "--song - --show both", "--show needs --capo"},
        UsageCase{"ShowOfWhat", "--song - --capo 2 --show chords", "--show: 'chords' is not shape, sound or both"},
        UsageCase{"ShowWithoutSong", "--capo best --show both C", "--show needs --song"},
        UsageCase{"KeyWithChordPro", "--song - --key --chordpro",
                  "--key prints only the key: not with --chordpro, --picture, --sound, --bar, --voicings or --name"},
        UsageCase{"KeyWithAMove", "--song - --key --transpose 2",
                  "--key gives the key as written: not with --transpose, --transpose-to or --capo"},
        UsageCase{"KeyOfChordsWithCapoBest", "--key --capo best C F G",
                  "--key gives the key as written: not with --transpose, --transpose-to or --capo"},
        UsageCase{"ShowWithChordPro", "--song - --capo 2 --show both --chordpro",
                  "--show writes the sheet and the pages: not with --chordpro"},
        UsageCase{"NoKeyToGoTo", "--song - --transpose-to H", "--transpose-to: 'H' is not a key such as C, Bb or F#m"},
        UsageCase{"TransposeToWithoutSong", "--transpose-to Bb C", "--transpose-to needs --song"},
        UsageCase{"TransposeToAndTranspose", "--song - --transpose 2 --transpose-to Bb",
                  "--transpose-to and --transpose exclude each other"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quivanto

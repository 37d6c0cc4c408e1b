// What is played when: the strings of a voicing, a scale's run upwards,
// chords and notes one after another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/score.h"
#include "peaks.h"

namespace quivanto::sound {
namespace {

using testing::LevelAt;

TEST(SoundingPitchesTest, OpenPitchPlusFretMutedLeftOut) {
  const std::vector<int> guitar = {40, 45, 50, 55, 59, 64};
  const std::vector<std::int8_t> c = {-1, 3, 2, 0, 1, 0};
  EXPECT_EQ(SoundingPitches(c, guitar), (std::vector<int>{48, 52, 55, 60, 64}));
  const std::vector<std::int8_t> ukuleleC = {0, 0, 0, 3};
  EXPECT_EQ(SoundingPitches(ukuleleC, std::vector<int>{67, 60, 64, 69}), (std::vector<int>{67, 60, 64, 72}));
  EXPECT_TRUE(SoundingPitches(ukuleleC, guitar).empty());
}

struct RunCase {
  const char* name;
  std::string bar;
  int root;
  std::vector<int> open;
  std::vector<int> run;
};

TEST(ScaleRunTest, AnOctaveUpFromTheRootOnTheLowestString) {
  const std::vector<int> guitar = {40, 45, 50, 55, 59, 64};
  const RunCase cases[] = {
      // D Dorian on C-based cells: the low E string holds D at fret 10.
      {"DDorian", "m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|", 2, guitar, {50, 52, 53, 55, 57, 59, 60, 62}},
      // E is the open low string itself.
      {"EMinorPentatonic", "  |  |m7|  |p1|  |  |m3|  |p4|  |p5|", 4, guitar, {40, 43, 45, 47, 50, 52}},
      // The ukulele's lowest string is the C, not the G listed first.
      {"UkuleleCMajor", "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|", 0, {67, 60, 64, 69}, {60, 62, 64, 65, 67, 69, 71, 72}},
      // Bare mode names: the white keys, from the root given.
      {"ModeNamesFromD", "Io|  |Do|  |Ph|Ly|  |Mi|  |Ae|  |Lo|", 2, guitar, {50, 52, 53, 55, 57, 59, 60, 62}},
      // A root the scale lacks starts at the first tone above it.
      {"RootNotInTheBar", "  |  |  |  |M3|  |  |p5|  |  |  |  |", 0, guitar, {52, 55}},
      {"NoTone", "  |  |  |  |  |  |  |  |  |  |  |  |", 0, guitar, {}},
      {"ShortBar", "p1|  |M2|", 0, guitar, {}},
      {"NoStrings", "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|", 0, {}, {}},
  };
  for (const RunCase& c : cases) {
    EXPECT_EQ(ScaleRun(c.bar, c.root, c.open), c.run) << c.name;
  }
}

TEST(RootPitchClassTest, TheRootOrTheScalesRootOverAChord) {
  const struct {
    const char* text;
    int root;
  } cases[] = {{"DscDorian", 2}, {"B bsc Dorian", 10}, {"C/DscDorian", 2}, {"F#m7/E", 6}, {"Ebsc", 3},
               {"C/Ebsc", 3}, {"c/esc", 4}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(RootPitchClass(c.text), c.root) << c.text;
}

TEST(ScoreTest, ChordsFollowOneAnotherAndEachStrumSpreadsItsStrings) {
  Score score;
  AppendStrum(score, std::vector<int>{48, 52, 55}, kChordSeconds);
  AppendStrum(score, std::vector<int>{}, kChordSeconds);  // nothing to strum
  AppendStrum(score, std::vector<int>{43, 47}, 1.0);
  ASSERT_EQ(score.plucks.size(), 5u);
  EXPECT_EQ(score.length, SamplesOf(kChordSeconds) + SamplesOf(1.0));
  const std::size_t gap = SamplesOf(kStrumGapSeconds), chord = SamplesOf(kChordSeconds);
  const std::size_t starts[] = {0, gap, 2 * gap, chord, chord + gap};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(score.plucks[i].start, starts[i]) << i;
    // Every string of a strum stops with its chord.
    EXPECT_EQ(score.plucks[i].start + score.plucks[i].length, i < 3 ? chord : score.length) << i;
  }
}

// One note at a time: while a note sounds, the one before it is damped.
TEST(ScoreTest, AMelodyPlaysOneNoteAtATime) {
  Score score;
  const std::vector<int> notes = {50, 52, 53, 55, 57, 59, 60, 62};
  AppendMelody(score, notes);
  EXPECT_EQ(score.length, (notes.size() - 1) * SamplesOf(kScaleNoteSeconds) + SamplesOf(kLastNoteSeconds));
  const std::vector<std::int16_t> samples = RenderScore(score);
  const std::size_t step = SamplesOf(kScaleNoteSeconds), window = SamplesOf(0.2);
  for (std::size_t i = 1; i < notes.size(); ++i) {
    const std::size_t from = i * step + SamplesOf(0.05);
    const double now = LevelAt(samples, from, window, PitchHz(notes[i]), kSampleRate);
    const double before = LevelAt(samples, from, window, PitchHz(notes[i - 1]), kSampleRate);
    EXPECT_GT(now, 10 * before) << "note " << i;
  }
}

}  // namespace
}  // namespace quivanto::sound

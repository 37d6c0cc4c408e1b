// What the printer hands the picture plugin for each chord text.
#include <gtest/gtest.h>

#include "cli/print_chord.h"
#include "datafile/data_file.h"
#include "fretboard/instrument.h"

namespace quivanto {
namespace {

// One octave of a C chord in twelve cells, a semitone each, from the root: p1 in cell 0, M3 in
// cell 4, p5 in cell 7.
constexpr std::string_view kC = "p1|  |  |  |M3|  |  |p5|  |  |  |  |";

PrintJob Job(std::size_t voicings) {
  PrintJob job;
  // The scale names come from the fixture file; the tests that draw "DscDorian" need it for the
  // scale's message.
  job.library = ScaleLibrary::FromLines(ReadDataFile(QUIVANTO_TEST_DATA "/scales.txt").lines);
  job.voicings = voicings;
  return job;
}

// Each call makes its own printer and picture, so nothing carries over between calls; reuse has a
// test of its own below. The messages are copied out only for a caller that passes a string.
ChordPicture Picture(const PrintJob& job, std::string_view chord, std::string* messages = nullptr) {
  ChordPrinter printer(job);
  ChordPicture picture;
  std::string err;
  printer.AppendPicture(chord, picture, err);
  if (messages) *messages = err;
  return picture;
}

TEST(ChordPictureTest, NeckOfTheJobsStringsRightHanded) {
  PrintJob job = Job(0);
  job.openNotes = {"e", "bb", "a3", "X", "", "G"};
  // Taken from openNotes, so it has to follow the line that sets them.
  job.pitches = PitchesOfTuning(job.openNotes);
  job.lastFret = 15;
  job.leftHanded = true;  // the plugin mirrors; the rows stay right-handed
  const ChordPicture p = Picture(job, "C");
  EXPECT_EQ(p.title, "C");
  // Note names come out normalised: "e" becomes "E", "a3" becomes "A#", and both "X" and the empty
  // name fall back to "C".
  EXPECT_EQ(p.openNotes, (std::vector<std::string>{"E", "Bb", "A#", "C", "C", "G"}));
  EXPECT_EQ(p.rows, InstrumentRows(kC, job.openNotes, 15, false));
  EXPECT_EQ(p.lastFret, 15);
  EXPECT_FALSE(p.withBoxes);
  EXPECT_TRUE(p.boxes.empty());
}

TEST(ChordPictureTest, TitleAndNotesAreUtf8) {
  PrintJob job = Job(0);
  const ChordPicture p = Picture(job, "Cド");
  EXPECT_EQ(p.title, "Cド");
  EXPECT_EQ(p.openNotes, (std::vector<std::string>{"E", "B", "G", "D", "A", "E"}));
}

TEST(ChordPictureTest, BoxesLowStringFirstWithTheirLabels) {
  const ChordPicture p = Picture(Job(1), "C");
  ASSERT_TRUE(p.withBoxes);
  ASSERT_EQ(p.boxes.size(), 1u);
  // -1 is a string left out, labelled "--". On the fifth string fret 3 is C, so p1; on the fourth,
  // fret 2 is E, so M3.
  EXPECT_EQ(p.boxes[0].frets, (std::vector<std::int8_t>{-1, 3, 2, 0, 1, 0}));
  EXPECT_EQ(p.boxes[0].labels, (std::vector<std::string>{"--", "p1", "M3", "p5", "p1", "M3"}));
  EXPECT_EQ(p.noBoxes, "");
}

TEST(ChordPictureTest, EveryMissingBoxSaysWhy) {
  const struct {
    const char* chord;
    std::string noBoxes;
    std::string messages;
  } cases[] = {
      {"C7(b9,#9,11,#11,b13)", "no voicing of C7(b9,#9,11,#11,b13) on these strings",
       "quivanto-print: no voicing of C7(b9,#9,11,#11,b13) on these strings\n"},
      {"DscDorian", "DscDorian is a scale: no voicings",
       "Quivanto - スケール名 : scDorian ドリアン\nquivanto-print: DscDorian is a scale: no voicings\n"},
      {"H7", "Quivanto - [Error]1文字目はA～Gにしてください", "Quivanto - [Error]1文字目はA～Gにしてください\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chord);
    std::string messages;
    const ChordPicture p = Picture(Job(3), c.chord, &messages);
    EXPECT_TRUE(p.withBoxes);
    EXPECT_TRUE(p.boxes.empty());
    EXPECT_EQ(p.noBoxes, c.noBoxes);
    EXPECT_EQ(messages, c.messages);
  }
}

// --follow: each box is the path's shape, a chord played again keeps its
// shape, and the boxes of a chord that leaves tones out say which.
TEST(ChordPictureTest, FollowedBoxesAreThePathsShapes) {
  PrintJob job = Job(2);
  ChordPrinter printer(job);
  const std::vector<std::string> chords = {"Dm7", "G7", "Dm7", "C7(b9,#9,#11,13)"};
  const std::vector<std::vector<std::int8_t>> path = printer.Follow(chords);
  ASSERT_EQ(path.size(), chords.size());
  EXPECT_EQ(path[0], path[2]);
  std::string err;
  for (std::size_t i = 0; i < chords.size(); ++i) {
    ChordPicture p;
    printer.AppendPicture(chords[i], p, err);
    ASSERT_FALSE(p.boxes.empty()) << chords[i];
    EXPECT_EQ(p.boxes[0].frets, path[i]) << chords[i];
  }
  ChordPicture rootless;
  printer.AppendPicture("C7(b9,#9,#11,13)", rootless, err);
  ASSERT_FALSE(rootless.boxes.empty());
  EXPECT_EQ(rootless.boxes[0].leftOut, "no 1");
  EXPECT_EQ(Picture(Job(1), "C").boxes[0].leftOut, "");
}

// A scale request among the chords has no shape on the path; the chords
// after it keep theirs.
TEST(ChordPictureTest, AScaleOnThePathKeepsTheChordsAfterItInStep) {
  PrintJob job = Job(3);
  ChordPrinter printer(job);
  const std::vector<std::vector<std::int8_t>> path = printer.Follow({"Gm", "DscDorian", "E7"});
  EXPECT_TRUE(path[1].empty());
  sound::Score score;
  std::string err;
  for (const char* chord : {"Gm", "DscDorian"}) printer.AppendSound(chord, score, err);
  ChordPicture p;
  printer.AppendPicture("E7", p, err);
  // The scale broke the path: E7 starts afresh, ranked as alone, not after
  // Gm's 3 5 5 3 3 3 (which would bring x x 2 4 3 4 up).
  const ChordPicture alone = Picture(job, "E7");
  ASSERT_EQ(p.boxes.size(), alone.boxes.size());
  for (std::size_t i = 0; i < p.boxes.size(); ++i) EXPECT_EQ(p.boxes[i].frets, alone.boxes[i].frets) << i;
}

// One printer draws many chords: nothing of one is left in the next.
TEST(ChordPictureTest, APrinterReusedStartsEachPictureAfresh) {
  const PrintJob job = Job(2);
  ChordPrinter printer(job);
  ChordPicture p;
  std::string err;
  printer.AppendPicture("C", p, err);
  ASSERT_EQ(p.boxes.size(), 2u);
  // A scale between two chords checks both directions: the two boxes of C must go, and the reason
  // set here must be gone again after Am.
  printer.AppendPicture("DscDorian", p, err);
  EXPECT_TRUE(p.boxes.empty());
  EXPECT_EQ(p.title, "DscDorian");
  printer.AppendPicture("Am", p, err);
  EXPECT_EQ(p.boxes.size(), 2u);
  EXPECT_EQ(p.noBoxes, "");
}

// A chord's error is its own: neither --follow's search of the chords to
// come nor the chord before gives another chord one.
TEST(ChordPictureTest, AnErrorOfAChordOfTheSearchIsNoOtherChordsError) {
  PrintJob job = Job(0);
  job.filter.spread = Spread::kDrop2;
  ChordPrinter printer(job);
  printer.Follow({"C", "CM7(9)"});
  ChordPicture p;
  std::string err;
  EXPECT_FALSE(printer.AppendPicture("C", p, err)) << err;
  EXPECT_EQ(err, "");

  PrintJob sounded = Job(1);
  sounded.filter.spread = Spread::kDrop2;
  ChordPrinter player(sounded);
  sound::Score score;
  EXPECT_TRUE(player.AppendSound("CM7(9)", score, err));
  err.clear();
  EXPECT_FALSE(player.AppendSound("DscDorian", score, err)) << err;
}

}  // namespace
}  // namespace quivanto

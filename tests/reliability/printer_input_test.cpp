// Bad chord texts, tunings and --transpose values through quivanto-print.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bad_data.h"
#include "datafile/data_file.h"
#include "datafile/temp_dir.h"
#include "engine/text.h"
#include "run_printer.h"

namespace quivanto::testing {
namespace {

// This constant and kFirstLetter end in a newline because standard error is compared whole: a
// message printed twice, or any text after it, fails the case.
const std::string kUndefined = "Quivanto - [エラー]未定義のスケールです Scale.txt参照\n";
const std::string kFirstLetter = "Quivanto - [Error]1文字目はA～Gにしてください\n";
// String 1 comes first, one open note per line, in the same order in which --tuning takes its
// comma-separated notes.
const std::string kTuningLines = "E\nB\nG\nD\nA\nE\n";

// A folder with good data files, for the runs that test something else.
class GoodFolder {
 public:
  // A scale takes two consecutive lines, its name and then its bar. With both files in place the
  // cases can compare standard error exactly, and often expect it to be empty.
  GoodFolder() {
    dir_.Write("Scale.txt", "scDorian\n" + std::string(kDorianBar) + "\n");
    dir_.Write("Tuning.txt", kTuningLines);
  }
  const TempDir& dir() const { return dir_; }
  const std::string& path() const { return dir_.path(); }

 private:
  TempDir dir_;
};

// One run and its complete expected result. The rows keep a pattern: status 0 when no chord text
// was refused, 1 when one was refused but a blank bar still goes to standard output, and 2 when an
// option was refused, with nothing on standard output.
struct InputCase {
  std::string name;
  std::vector<std::string> args;
  std::string in;
  int status;
  std::string out;
  std::string err;
};

// Transposing wraps at twelve semitones, so even the 64-bit limits have exact bars.
// 9223372036854775807 is 7 modulo 12: C moves to G, so p1 stands in cell 7 counted from 0, M3 in
// 11 and p5 in 14 - 12 = 2. The minimum is 4 modulo 12 with a non-negative remainder, which puts
// p1 in cell 4, E. A value outside 64 bits has to be refused, not clamped, because a clamped one
// would print one of these same bars and hide the mistake.
std::vector<InputCase> InputCases() {
  // The length is 1 + 2 * 49999 + 1 = 100,000 characters. The repeated m7 must not change the
  // chord: both rows that use it expect the bar of a plain Cm7.
  const std::string longChord = "C" + [] {
    std::string s;
    for (int i = 0; i < 49999; ++i) s += "m7";
    return s;
  }() + "m";
  // The length is 3 + 99997 = 100,000 characters. The text is a scale request for a name that
  // Scale.txt lacks, so it expects kUndefined and not the first-letter message.
  const std::string longRequest = "Csc" + std::string(99997, 'x');
  const std::string cm7 = "p1|  |  |m3|  |  |  |p5|  |  |m7|  |\n";
  // Texts with a NUL are built with an explicit length, since a string made from a plain literal
  // ends at its first NUL: with length 6, "C\0m7\r\n" keeps its m7 and line break instead of
  // shrinking to C. Its expected bar holds M3 and m7, so the m after the NUL does not make the
  // third minor. Refused option values are quoted whole in the message, even 100,000 commas.
  return {
      {"ChordOf100000CharactersOnInput", {"--bar"}, longChord + "\n", 0, cm7, ""},
      {"ChordOf100000CharactersAsArgument", {"--bar", longChord}, "", 0, cm7, ""},
      // Spans 128 reads of the input: the line is searched once, not per read.
      {"LineOf8MiBOnInput", {"--bar"}, "C" + std::string(8 << 20, 'x') + "\nDm7\n", 0,
       std::string(kCMajorBar) + "\nm7|  |p1|  |  |m3|  |  |  |p5|  |  |\n", ""},
      {"ScaleRequestOf100000Characters", {"--bar"}, longRequest, 1, std::string(kEmptyBarLine), kUndefined},
      {"NulInsideAChordText", {"--bar"}, std::string("C\0m7\r\n", 6), 0, "p1|  |  |  |M3|  |  |p5|  |  |m7|  |\n",
       ""},
      {"NulBeforeTheRoot", {"--bar"}, std::string("\0C\n", 3), 1, std::string(kEmptyBarLine), kFirstLetter},
      {"InvalidUtf8ReadAsCp932", {"--bar"}, "C\xFF\xC3(\n", 0, std::string(kCMajorBar) + "\n", ""},
      {"OnlyBlankAndEmptyLines", {"--bar"}, "\n \r\n\r\n   \n", 0, "", ""},
      {"TransposeInt64Max", {"--bar", "--transpose", "9223372036854775807", "C"}, "", 0,
       "  |  |p5|  |  |  |  |p1|  |  |  |M3|\n", ""},
      {"TransposeInt64MaxJoined", {"--bar", "--transpose=9223372036854775807", "C"}, "", 0,
       "  |  |p5|  |  |  |  |p1|  |  |  |M3|\n", ""},
      {"TransposeInt64Min", {"--bar", "--transpose", "-9223372036854775808", "C"}, "", 0,
       "  |  |  |  |p1|  |  |  |M3|  |  |p5|\n", ""},
      {"TransposeBeyondInt64", {"--bar", "--transpose", "99999999999999999999", "C"}, "", 2, "",
       "quivanto-print: --transpose: '99999999999999999999' is not a whole number\n"
       "Try 'quivanto-print --help'.\n"},
      {"TransposeBelowInt64", {"--bar", "--transpose=-9223372036854775809", "C"}, "", 2, "",
       "quivanto-print: --transpose: '-9223372036854775809' is not a whole number\n"
       "Try 'quivanto-print --help'.\n"},
      {"TransposeWithoutValue", {"--bar", "C", "--transpose"}, "", 2, "",
       "quivanto-print: --transpose needs a value\nTry 'quivanto-print --help'.\n"},
      {"TuningOfThreeNotes", {"--tuning", "E,B,G", "C"}, "", 2, "",
       "quivanto-print: --tuning: 'E,B,G' is not 4 to 8 notes separated by commas\nTry 'quivanto-print --help'.\n"},
      {"TuningOfNineNotes", {"--tuning=E,B,G,D,A,E,B,F#,C#", "C"}, "", 2, "",
       "quivanto-print: --tuning: 'E,B,G,D,A,E,B,F#,C#' is not 4 to 8 notes separated by commas\n"
       "Try 'quivanto-print --help'.\n"},
      {"TuningOf100000Commas", {"--tuning", std::string(100000, ','), "C"}, "", 2, "",
       "quivanto-print: --tuning: '" + std::string(100000, ',') +
           "' is not 4 to 8 notes separated by commas\nTry 'quivanto-print --help'.\n"},
      {"FretZero", {"--frets", "0", "C"}, "", 2, "",
       "quivanto-print: --frets: '0' is not a last fret from 12 to 24\nTry 'quivanto-print --help'.\n"},
      {"Fret99", {"--frets=99", "C"}, "", 2, "",
       "quivanto-print: --frets: '99' is not a last fret from 12 to 24\nTry 'quivanto-print --help'.\n"},
      {"FretBeyondInt64", {"--frets", "99999999999999999999", "C"}, "", 2, "",
       "quivanto-print: --frets: '99999999999999999999' is not a last fret from 12 to 24\n"
       "Try 'quivanto-print --help'.\n"},
      {"VoicingsZero", {"--voicings", "0", "C"}, "", 2, "",
       "quivanto-print: --voicings: '0' is not a positive count or all\nTry 'quivanto-print --help'.\n"},
      {"VoicingsNotACount", {"--voicings", "x", "C"}, "", 2, "",
       "quivanto-print: --voicings: 'x' is not a positive count or all\nTry 'quivanto-print --help'.\n"},
      {"VoicingsBeyondInt64", {"--voicings", "99999999999999999999", "C"}, "", 2, "",
       "quivanto-print: --voicings: '99999999999999999999' is not a positive count or all\n"
       "Try 'quivanto-print --help'.\n"},
  };
}

// The parameter picks the way to run: false calls the printer in-process, true starts the built
// program. Both share one table, so they must agree to the byte.
class InputTest : public ::testing::TestWithParam<bool> {};

TEST_P(InputTest, EveryBadInputGivesItsMessageAndSaneOutput) {
  const bool program = GetParam();
  for (const InputCase& c : InputCases()) {
    SCOPED_TRACE(c.name);
    // A new folder per case keeps what one run leaves behind, such as .stdin or the bin folder,
    // away from the next.
    GoodFolder folder;
    // Linux limits a single argument to 128 KiB with 4 KiB pages. The arguments of 100,000
    // characters therefore still reach the program, while the line of 8 MiB has to come through
    // standard input.
    const PrinterRun r = program ? RunProgram(c.args, c.in, folder.path()) : RunInProcess(c.args, c.in, folder.path());
    // These are EXPECT and not ASSERT, so that one failing case does not keep the rest of the
    // table from running.
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// The lambda turns the two values into the suffixes InProcess and Program; without it the tests
// would be numbered 0 and 1.
INSTANTIATE_TEST_SUITE_P(Printer, InputTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Program" : "InProcess"; });

// Bad instruments files in the current folder; {file} is the file's path as
// the printer names it.
struct InstrumentFileCase {
  std::string name;
  // Written to Instruments.txt unchanged, so a row can hold CP932 bytes and CR LF line ends.
  std::string bytes;
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;
};

std::vector<InstrumentFileCase> InstrumentFileCases() {
  const std::string pitch = "is not a pitch from C-1 to G9 (such as E2 or F#1)";
  const std::string count = "expected a name, 4 to 8 pitches such as E2, and the last fret";
  const std::string fret = "is not a number from 12 to 24";
  // What follows is the list of names whose lines could be read, or none. In
  // LastFretBeyondMidiRange the line for mine is dropped and the list is just ok.
  const std::string unknown = "quivanto-print: unknown instrument 'mine'; known: ";
  const std::string bar = std::string(kCMajorBar) + "\n";
  // In Cp932AndCrLf the bytes 0x83 and 0x68 form one CP932 character whose second byte is also the
  // letter h. The name must be decoded as a pair to be listed as ド in UTF-8.
  return {
      {"BadLineIsNamedAndSkipped", "# c\nmine E2 A2 D3 G3 B3 E4 22\nbad E2 A2 H3 G3 22\n",
       {"--instrument", "mine", "--bar", "C"}, 0, bar,
       "quivanto-print: {file}:3: 'H3' " + pitch + "\n"},
      {"PitchBeyondMidiRange", "mine E2 A2 D3 G#9 22\n", {"--instrument", "mine", "C"}, 2, "",
       "quivanto-print: {file}:1: 'G#9' " + pitch + "\n" + unknown + "none\n"},
      {"LastFretBeyondMidiRange", "mine C6 E6 G6 G9 12\nok C6 E6 G6 G8 12\n", {"--instrument", "mine", "C"}, 2, "",
       "quivanto-print: {file}:1: the highest string's last fret lies beyond the MIDI range (127)\n" + unknown +
           "ok\n"},
      {"TooFewStrings", "mine E2 A2 D3 22\n", {"--instrument", "mine", "C"}, 2, "",
       "quivanto-print: {file}:1: " + count + "\n" + unknown + "none\n"},
      {"TooManyStrings", "mine B0 E1 A1 D2 G2 C3 F3 A#3 D4 24\n", {"--instrument", "mine", "C"}, 2, "",
       "quivanto-print: {file}:1: " + count + "\n" + unknown + "none\n"},
      {"FretZero", "mine E1 A1 D2 G2 0\n", {"--instrument", "mine", "C"}, 2, "",
       "quivanto-print: {file}:1: last fret '0' " + fret + "\n" + unknown + "none\n"},
      {"Fret99", "mine E1 A1 D2 G2 99\n", {"--instrument", "mine", "C"}, 2, "",
       "quivanto-print: {file}:1: last fret '99' " + fret + "\n" + unknown + "none\n"},
      {"NameOf1MiB", std::string(1 << 20, 'n') + " E1 A1 D2 G2 20\nmine E1 A1 D2 G2 20\n",
       {"--instrument", "mine", "--bar", "C"}, 0, bar, ""},
      {"Cp932AndCrLf", "\x83h E1 A1 D2 G2 20\r\nmine E1 A1 D2 G2 20\r\n", {"--list-instruments"}, 0,
       "ド  E1 A1 D2 G2  20\nmine  E1 A1 D2 G2  20\n", ""},
  };
}

class InstrumentFileTest : public ::testing::TestWithParam<bool> {};

TEST_P(InstrumentFileTest, EveryBadLineIsNamedAndTheRunStopsOnlyWithoutThePreset) {
  const bool program = GetParam();
  for (const InstrumentFileCase& c : InstrumentFileCases()) {
    SCOPED_TRACE(c.name);
    GoodFolder folder;
    folder.dir().Write("Instruments.txt", c.bytes);
    const PrinterRun r = program ? RunProgram(c.args, "", folder.path()) : RunInProcess(c.args, "", folder.path());
    std::string err = c.err;
    // The program is started inside the folder and names the file relative to it, while the
    // in-process run is given the folder's full path. The expected text can be completed only once
    // the folder exists.
    ReplaceAll(err, "{file}", program ? "./Instruments.txt" : folder.path() + "/Instruments.txt");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, err);
  }
}

INSTANTIATE_TEST_SUITE_P(Printer, InstrumentFileTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Program" : "InProcess"; });

// Whatever Instruments.txt holds, a listing is UTF-8 and every message names a line.
TEST(InstrumentContentTest, RandomFilesGiveListsAndLineMessages) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GoodFolder folder;
    std::string bytes = RandomBytes(1 << 14, seed);
    // A line break at every 97th byte cuts the 16,384 random bytes into lines of at most 96 bytes,
    // so that one file holds well over a hundred bad lines.
    for (std::size_t i = 0; i < bytes.size(); i += 97) bytes[i] = '\n';
    // The leading line break ends the last random line; without it, mine would become the tail of
    // that line and not be listed.
    folder.dir().Write("Instruments.txt", bytes + "\nmine E1 A1 D2 G2 20\n");
    const PrinterRun r = RunInProcess({"--list-instruments"}, "", folder.path());
    // Unreadable lines are only reported: a listing needs no particular instrument, so they do not
    // change the status.
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(IsValidUtf8(r.out));
    EXPECT_NE(r.out.find("mine  E1 A1 D2 G2  20\n"), std::string::npos);
    const std::string prefix = "quivanto-print: " + folder.path() + "/Instruments.txt:";
    for (std::size_t p = 0; p < r.err.size(); p = r.err.find('\n', p) + 1) {
      // Compares the start of each message line with the prefix. ASSERT ends the test at the first
      // wrong line, and the message shows at most 80 bytes of it.
      ASSERT_EQ(r.err.compare(p, prefix.size(), prefix), 0) << r.err.substr(p, 80);
    }
  }
}

TEST(RandomInputTest, EveryLineGivesOneEntryAndEveryMessageIsATitle) {
  GoodFolder folder;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string in = RandomBytes(1 << 16, seed);
    // Without --bar each chord text gives a full diagram of 8 lines: the chord text, six string
    // rows and the row of fret numbers. This is where the factor in the line count below comes
    // from.
    const PrinterRun r = RunInProcess({}, in, folder.path());
    EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status;
    EXPECT_TRUE(IsValidUtf8(r.out));
    EXPECT_EQ(static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n')), 8 * ChordLines(in));
    std::size_t messages = 0;
    for (std::size_t p = 0; p < r.err.size(); p = r.err.find('\n', p) + 1, ++messages) {
      // The prefix "Quivanto - " is 11 characters long, and the length given here must match it.
      ASSERT_EQ(r.err.compare(p, 11, "Quivanto - "), 0) << r.err.substr(p, 80);
    }
    // A chord line may add one title to standard error at most.
    EXPECT_LE(messages, ChordLines(in));
    // Checked in both directions: status 1 needs an error title, and an error title needs status
    // 1. Both spellings count, because the first-letter message says [Error] and the undefined
    // scale says [エラー].
    EXPECT_EQ(r.status == 1, r.err.find("[Error]") != std::string::npos ||
                                 r.err.find("[エラー]") != std::string::npos);
  }
}

// Diagrams that cannot be written are lost; the program must not claim success.
TEST(OutputTest, AFullDiskIsReportedAndFails) {
  GoodFolder folder;
  std::string many;
  for (int i = 0; i < 1000; ++i) many += "Dm7\n";
  for (const std::string& in : {std::string(), many}) {
    SCOPED_TRACE(in.size());
    // Writes to /dev/full fail with no space left. One chord is little enough to sit in a buffer
    // until the final flush, while 1,000 diagrams are more than 400 KB and meet the failure during
    // the run. The error has to be noticed in both situations.
    const PrinterRun r = RunProgram(in.empty() ? std::vector<std::string>{"C"} : std::vector<std::string>{}, in,
                                    folder.path(), "/dev/full");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "quivanto-print: cannot write standard output\n");
  }
}

// An open note of 1,000 characters names no note: its row is laid out from C.
TEST(LongTuningTest, ALineOf1000CharactersLaysItsRowOutFromC) {
  GoodFolder folder;
  const std::string longNote(1000, 'E');
  const PrinterRun fromC = RunInProcess({"--tuning=C,B,G,D,A,E", "Am7"}, "", folder.path());
  // The later runs are compared with this output, so a failed reference run would make those
  // comparisons meaningless.
  ASSERT_EQ(fromC.status, 0);

  folder.dir().Write("Tuning.txt", longNote + "\nB\nG\nD\nA\nE\n");
  const PrinterRun fromFile = RunInProcess({"Am7"}, "", folder.path());
  const PrinterRun fromOption = RunInProcess({"--tuning=" + longNote + ",B,G,D,A,E", "Am7"}, "", folder.path());
  // The same note has to give the same diagram from the file and from the option; only the message
  // on standard error differs.
  for (const PrinterRun* r : {&fromFile, &fromOption}) {
    EXPECT_EQ(r->status, 0);
    EXPECT_EQ(r->out, fromC.out);
  }
  // The window's own file is read as the window reads it; an option says so.
  EXPECT_EQ(fromFile.err, "");
  EXPECT_EQ(fromOption.err, "quivanto-print: --tuning '" + longNote + ",B,G,D,A,E': note 1 ('" + longNote +
                                "') is no note name: its string is laid out from C, as in the window\n");
}

// Whatever Tuning.txt holds, each of its first six lines lays out one row of
// 23 cells; a line that names no note lays it out from C.
TEST(TuningContentTest, BadTuningFilesStillGiveSixRowsOf23Cells) {
  // NulBytes has its length given, 13, because a NUL would end the text early; its six lines
  // include E followed by a NUL and a line that is a lone NUL. In InvalidUtf8AndCp932 the bytes
  // 0x81 and 0x84 each begin a CP932 pair, but a space and a line break follow, which cannot
  // complete one.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"BinaryGarbage", RandomBytes(1 << 12, 7)},
      {"InvalidUtf8AndCp932", "E\xC3\n\x81\x20\nG\xFF\nD\x84\nA\nE"},
      {"NulBytes", std::string("E\0\nB\n\0\nD\nA\nE\n", 13)},
      {"LineOf1MiB", std::string(1 << 20, 'B') + "\nB\nG\nD\nA\nE\n"},
      {"OnlyLineBreaks", "\r\n\r\n\r\r\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GoodFolder folder;
    folder.dir().Write("Tuning.txt", c.bytes);
    const PrinterRun r = RunInProcess({"Am7"}, "", folder.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_TRUE(IsValidUtf8(r.out));
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < r.out.size();) {
      const std::size_t nl = r.out.find('\n', p);
      lines.push_back(r.out.substr(p, nl - p));
      p = nl + 1;
    }
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Am7");
    // A cell is two characters and a bar, so 23 cells take 23 * 3 = 69 bytes.
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(lines[s].size(), 69u) << "string " << s;
    EXPECT_EQ(lines[7], " 0  1     3     5     7     9       12       15    17    19    21");
  }
}

}  // namespace
}  // namespace quivanto::testing

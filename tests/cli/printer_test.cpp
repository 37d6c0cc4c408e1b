#include "cli/printer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "datafile/temp_dir.h"
#include "engine/interval_bar.h"
#include "expected.h"
#include "fretboard/diagram.h"

namespace quivanto {
namespace {

using testing::kAbmOverG7Entry;
using testing::kDDorianBar;
using testing::kDm7Bar;
using testing::ReadBytes;

const std::string kData = QUIVANTO_TEST_DATA;

const std::string kC = "p1|  |  |  |M3|  |  |p5|  |  |  |  |";
const std::string kCSharp = "  |p1|  |  |  |M3|  |  |p5|  |  |  |";
const std::string kB = "  |  |  |M3|  |  |p5|  |  |  |  |p1|";
const std::string kD = "  |  |p1|  |  |  |M3|  |  |p5|  |  |";
const std::string kE = "  |  |  |  |p1|  |  |  |M3|  |  |p5|";
const std::string kFm7 = "p5|  |  |m7|  |p1|  |  |m3|  |  |  |";
const std::string kCm7 = "p1|  |  |m3|  |  |  |p5|  |  |m7|  |";
const std::string kEmpty(EmptyBar);

const std::string kFirstLetter = "Quivanto - [Error]1文字目はA～Gにしてください\n";
const std::string kUndefined = "Quivanto - [エラー]未定義のスケールです Scale.txt参照\n";
const std::string kPrompt = "Quivanto - scに続けてスケール名を入力 [例]DscDorian\n";
const std::string kDorianFound = "Quivanto - スケール名 : scDorian ドリアン\n";
const std::string kUsageHint = "Try 'quivanto-print --help'.\n";
const std::string kLookedIn = "(looked in /cwd, /xdg/quivanto, /exe, /share/quivanto)";

const Tuning kOpenD = {"D", "A", "F#", "D", "A", "D"};

// The log entry of a chord text (UTF-8) whose bar is `bar`.
std::string Entry(const std::string& chord, const std::string& bar, const Tuning& tuning = StandardTuning()) {
  std::string text;
  for (const std::string& line : LogEntry(chord, DiagramRows(bar, tuning))) text += line + "\n";
  return text;
}

std::string Bars(std::initializer_list<std::string> bars) {
  std::string text;
  for (const std::string& b : bars) text += b + "\n";
  return text;
}

// What the lookup finds.
enum class Files { kShipped, kNone, kUnreadableScale, kUnreadableTuning };

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string out;
  std::string err;
  int status;
  Files files = Files::kShipped;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The lookup's folders are /cwd, /xdg/quivanto, /exe and /share/quivanto;
// the shipped files stand in /exe, the fixtures in /data.
MemoryFileSource MakeFiles(Files which) {
  MemoryFileSource files;
  for (const char* name : {"scales_cp932_crlf.txt", "tuning_crlf.txt", "tuning_short.txt", "tuning_odd.txt"}) {
    files.Add(std::string("/data/") + name, ReadBytes(kData + "/" + name));
  }
  if (which == Files::kNone) return files;
  files.Add("/exe/Scale.txt", ReadBytes(kData + "/scales.txt"));
  files.Add("/exe/Tuning.txt", "E\nB\nG\nD\nA\nE\n");
  if (which == Files::kUnreadableScale) files.AddUnreadable("/cwd/Scale.txt", "Permission denied");
  if (which == Files::kUnreadableTuning) files.AddUnreadable("/xdg/quivanto/Tuning.txt", "Permission denied");
  return files;
}

struct Outcome {
  std::string out, err;
  int status;
};

Outcome RunIn(const std::vector<std::string>& args, const std::string& input, Files which, bool terminal = false,
          bool oneStream = false) {
  const MemoryFileSource files = MakeFiles(which);
  PrinterEnvironment env;
  env.data = {"/cwd", "/xdg", "/home", "/exe"};
  env.files = &files;
  env.stdoutIsTerminal = terminal;
  std::istringstream in(input);
  std::ostringstream out, err;
  Outcome run;
  run.status = RunPrinter(args, in, out, oneStream ? out : err, env);
  run.out = out.str();
  run.err = err.str();
  return run;
}

class RunPrinterTest : public ::testing::TestWithParam<Case> {};

TEST_P(RunPrinterTest, PrintsWhatTheCaseSays) {
  const Case& c = GetParam();
  const Outcome run = RunIn(c.args, c.input, c.files);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Chords, RunPrinterTest,
    ::testing::Values(
        Case{"EntryOfAnArgument", {"Abm/G7"}, "", kAbmOverG7Entry, "", 0},
        Case{"EntriesFollowEachOther", {"Abm/G7", "C"}, "", kAbmOverG7Entry + Entry("C", kC), "", 0},
        Case{"BarOfAnArgument", {"--bar", "C"}, "", Bars({kC}), "", 0},
        Case{"ArgumentsLeaveInputUnread", {"--bar", "C"}, "D\n", Bars({kC}), "", 0},
        Case{"InputLines", {"--bar"}, "Dm7\nDscDorian\n", Bars({kDm7Bar, kDDorianBar}), kDorianFound, 0},
        Case{"InputLineEnds", {"--bar"}, "C\r\n\n   \r\n\r\nD", Bars({kC, kD}), "", 0},
        Case{"InputKeepsInnerBlanks", {}, "C m7\n", Entry("C m7", kCm7), "", 0},
        Case{"LeadingBlankFails", {"--bar"}, " C\n", Bars({kEmpty}), kFirstLetter, 1},
        Case{"FailingTextPrintsBlankRows", {"H7"}, "", Entry("H7", kEmpty), kFirstLetter, 1},
        Case{"EmptyArgumentFails", {""}, "", Entry("", kEmpty), kFirstLetter, 1},
        Case{"AnyErrorGivesOne", {"--bar", "C", "EscPhrygian", "D"}, "", Bars({kC, kEmpty, kD}), kUndefined, 1},
        Case{"PromptIsNoError", {"--bar", "Dsc"}, "", Bars({std::string(ModeNameBar)}), kPrompt, 0},
        Case{"LongLibraryBarAsResolved", {"--bar", "CscLong"}, "", Bars({"XX|p1|  |M2|  |M3|p4|  |p5|  |M6|  |"}),
             "Quivanto - スケール名 : scLong 長すぎるバー\n", 0},
        Case{"TitleOnTheLastLine", {"--bar", "CscLast"}, "", "\n", "Quivanto - スケール名 : scLast 最後の行\n", 0},
        Case{"Utf8Input", {}, "Cド\n", Entry("Cド", kC), "", 0},
        Case{"Cp932Input", {}, "C\x83\x68\n", Entry("Cド", kC), "", 0},
        Case{"UnmappableCharacter", {"C😀"}, "", Entry("C?", kC), "", 0},
        Case{"DoubleDashEndsOptions", {"--", "--bar"}, "", Entry("--bar", kEmpty), kFirstLetter, 1}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Transpose, RunPrinterTest,
    ::testing::Values(
        Case{"Up", {"--bar", "--transpose", "1", "C"}, "", Bars({kCSharp}), "", 0},
        Case{"DownWithEquals", {"--bar", "--transpose=-1", "C"}, "", Bars({kB}), "", 0},
        Case{"PlusSign", {"--bar", "--transpose", "+2", "C"}, "", Bars({kD}), "", 0},
        Case{"TwelveLeavesTextUntouched", {"--bar", "--transpose", "12", " C"}, "", Bars({kEmpty}), kFirstLetter, 1},
        Case{"MoveRemovesBlanks", {"--bar", "--transpose", "13", " C"}, "", Bars({kCSharp}), "", 0},
        Case{"Lowest64BitNumber", {"--bar", "--transpose", "-9223372036854775808", "C"}, "", Bars({kE}), "", 0},
        Case{"MovedTextIsPrinted", {"--transpose", "2", "Eb m7"}, "", Entry("Fm7", kFm7), "", 0}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    DataFiles, RunPrinterTest,
    ::testing::Values(
        Case{"TuningOption", {"--tuning", "D,A,F#,D,A,D", "D"}, "", Entry("D", kD, kOpenD), "", 0},
        Case{"TuningOptionReadsNoteNames", {"--tuning=e,bb,a3,X,,G", "C"}, "",
             Entry("C", kC, {"E", "Bb", "A#", "C", "C", "G"}), "", 0},
        Case{"TuningOptionOverTuningFile", {"--tuning", "D,A,F#,D,A,D", "--tuning-file", "/nope", "D"}, "",
             Entry("D", kD, kOpenD), "", 0},
        Case{"TuningFileCrLf", {"--tuning-file", "/data/tuning_crlf.txt", "D"}, "", Entry("D", kD, kOpenD), "", 0},
        Case{"TuningFileShort", {"--tuning-file", "/data/tuning_short.txt", "C"}, "",
             Entry("C", kC, {"G", "D", "G", "C", "C", "C"}), "", 0},
        // "E " and "XYZ" are no note names; lines 7 and 8 are not used.
        Case{"TuningFileOddLines", {"--tuning-file=/data/tuning_odd.txt", "C"}, "",
             Entry("C", kC, {"C", "Bb", "C", "D", "A#", "E"}), "", 0},
        Case{"ScalesFileInCp932", {"--bar", "--scales", "/data/scales_cp932_crlf.txt", "DscDorian"}, "",
             Bars({kDDorianBar}), kDorianFound, 0},
        Case{"ListScales", {"--list-scales", "C"}, "C\n",
             "scIonian アイオニアン\nscDorian ドリアン\nscLong 長すぎるバー\nscLast 最後の行\n", "", 0},
        Case{"NoneFound", {"C", "DscDorian"}, "", Entry("C", kC) + Entry("DscDorian", kEmpty),
             "quivanto-print: Scale.txt: not found " + kLookedIn + "; using an empty scale library\n" +
                 "quivanto-print: Tuning.txt: not found " + kLookedIn +
                 "; using the standard tuning E,B,G,D,A,E\n" + kUndefined,
             1, Files::kNone},
        Case{"NamedFileMissing", {"--scales", "/nope.txt", "C"}, "", "",
             "quivanto-print: nope.txt: cannot read /nope.txt: No such file or directory\n", 2},
        Case{"FoundScaleUnreadable", {"C"}, "", "",
             "quivanto-print: Scale.txt: cannot read /cwd/Scale.txt: Permission denied\n", 2,
             Files::kUnreadableScale},
        Case{"FoundTuningUnreadable", {"C"}, "", "",
             "quivanto-print: Tuning.txt: cannot read /xdg/quivanto/Tuning.txt: Permission denied\n", 2,
             Files::kUnreadableTuning},
        Case{"VersionReadsNoFile", {"--version", "C"}, "", "quivanto-print " QUIVANTO_VERSION "\n", "", 0,
             Files::kUnreadableScale}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    BadUsage, RunPrinterTest,
    ::testing::Values(
        Case{"UnknownOption", {"--frob", "C"}, "", "", "quivanto-print: unknown option '--frob'\n" + kUsageHint, 2},
        Case{"ShortOption", {"-x"}, "", "", "quivanto-print: unknown option '-x'\n" + kUsageHint, 2},
        Case{"FlagWithValue", {"--bar=yes", "C"}, "", "", "quivanto-print: --bar takes no value\n" + kUsageHint, 2},
        Case{"MissingValue", {"C", "--scales"}, "", "", "quivanto-print: --scales needs a value\n" + kUsageHint, 2},
        Case{"EmptyFileName", {"C", "--scales="}, "", "", "quivanto-print: --scales needs a file name\n" + kUsageHint, 2},
        Case{"EmptyTuningFileName", {"--tuning-file", "", "C"}, "", "", "quivanto-print: --tuning-file needs a file name\n" + kUsageHint, 2},
        Case{"TransposeNotWhole", {"--transpose", "1.5", "C"}, "", "",
             "quivanto-print: --transpose: '1.5' is not a whole number\n" + kUsageHint, 2},
        Case{"TransposeEmpty", {"--transpose=", "C"}, "", "",
             "quivanto-print: --transpose: '' is not a whole number\n" + kUsageHint, 2},
        Case{"TransposeBeyond64Bits", {"--transpose", "9223372036854775808", "C"}, "", "",
             "quivanto-print: --transpose: '9223372036854775808' is not a whole number\n" + kUsageHint, 2},
        Case{"ThreeNotes", {"--tuning", "E,B,G", "C"}, "", "",
             "quivanto-print: --tuning: 'E,B,G' is not 4 to 8 notes separated by commas\n" + kUsageHint, 2},
        Case{"NineNotes", {"--tuning", "E,B,G,D,A,E,B,F#,C#", "C"}, "", "",
             "quivanto-print: --tuning: 'E,B,G,D,A,E,B,F#,C#' is not 4 to 8 notes separated by commas\n" + kUsageHint, 2},
        // Six notes are read as they always were; seven must all be names.
        Case{"SevenNotesWithAnEmptyOne", {"--tuning", "E,B,G,D,A,E,", "C"}, "", "",
             "quivanto-print: --tuning: note 7 of 'E,B,G,D,A,E,' is not a note name such as E, F# or Bb\n" +
                 kUsageHint, 2},
        Case{"FiveNotesOneUnknown", {"--tuning", "G,D,X,E,B", "C"}, "", "",
             "quivanto-print: --tuning: note 3 of 'G,D,X,E,B' is not a note name such as E, F# or Bb\n" +
                 kUsageHint, 2}),
    [](const auto& info) { return info.param.name; });

TEST(RunPrinterHelpTest, NamesEveryOption) {
  const Outcome run = RunIn({"--help"}, "", Files::kUnreadableScale);
  EXPECT_EQ(run.out.rfind("Usage: quivanto-print [OPTIONS] [CHORD...]\n", 0), 0u) << run.out;
  for (const char* option : {"--bar", "--transpose N", "--scales FILE", "--tuning-file FILE", "--tuning NOTES",
                             "--list-scales", "--help", "--version"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// With both streams on one sink the order shows: on a terminal each entry
// comes before its message, otherwise the output is gathered first.
TEST(RunPrinterOrderTest, TerminalGetsEachEntryBeforeItsMessage) {
  const std::vector<std::string> args = {"--bar", "Dsc", "C", "H"};
  const std::string mode(ModeNameBar);
  EXPECT_EQ(RunIn(args, "", Files::kShipped, true, true).out,
            mode + "\n" + kPrompt + kC + "\n" + kEmpty + "\n" + kFirstLetter);
  EXPECT_EQ(RunIn(args, "", Files::kShipped, false, true).out,
            mode + "\n" + kC + "\n" + kEmpty + "\n" + kPrompt + kFirstLetter);
}

TEST(RunPrinterBulkTest, LongInputKeepsEveryLineInOrder) {
  std::string input, expected;
  for (int i = 0; i < 20000; ++i) {
    input += i % 2 ? "C\r\n" : "Dm7\n";
    expected += (i % 2 ? kC : kDm7Bar) + "\n";
  }
  const Outcome run = RunIn({"--bar"}, input, Files::kShipped);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace quivanto

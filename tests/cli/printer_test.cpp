/*
 * Runs quivanto-print's entry point, RunPrinter, inside the test process and compares its output,
 * its messages and its exit status character for character. A table row of type Case holds the
 * arguments, the standard input and the expected results; RunIn builds in-memory files for it,
 * calls the printer on string streams and returns an Outcome. Expected texts come from two
 * sources: Entry reuses the program's own LogEntry and DiagramRows, while Layout and Ruler rebuild
 * the same kind of text from plain numbers, so the two check different things. Tests that compare
 * several runs, such as mirrored rows or bulk input, call RunIn directly. The constants are shared
 * by the tables, so changing one changes the expectation of many cases.
 */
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

// Folder of the fixture files on the real disk. MakeFiles appends "/" and a file name, so the
// macro has to expand to a string literal naming a folder.
const std::string kData = QUIVANTO_TEST_DATA;
// Folder of the data files handed out with the program. The Instruments.txt read from here is
// compared with kShippedList, so a change to that file needs the same change in the list.
const std::string kShippedData = QUIVANTO_SHIPPED_DATA;

// A bar has twelve cells of three characters, two for a label and one for "|". The cell's index is
// the pitch class counted from C as 0, so here p1 stands at 0, M3 at 4 and p5 at 7. Layout depends
// on this spacing when it cuts out labels at 3 times the index.
const std::string kC = "p1|  |  |  |M3|  |  |p5|  |  |  |  |";
const std::string kCSharp = "  |p1|  |  |  |M3|  |  |p5|  |  |  |";
// The cells wrap round at the octave: B is 11, so its M3 is 11 + 4 = 15, which lands in cell 3,
// and its p5 is 11 + 7 = 18, which lands in cell 6.
const std::string kB = "  |  |  |M3|  |  |p5|  |  |  |  |p1|";
const std::string kD = "  |  |p1|  |  |  |M3|  |  |p5|  |  |";
const std::string kE = "  |  |  |  |p1|  |  |  |M3|  |  |p5|";
// Labels name the distance from the root, not from C: F is 5, so p5 falls in cell 0 (5 + 7 = 12)
// and m7 in cell 3 (5 + 10 = 15).
const std::string kFm7 = "p5|  |  |m7|  |p1|  |  |m3|  |  |  |";
const std::string kCm7 = "p1|  |  |m3|  |  |  |p5|  |  |m7|  |";
// A std::string copy of the library's blank bar, so that it can be passed to Bars and Entry and
// joined with +. It is what a text prints when it cannot be read.
const std::string kEmpty(EmptyBar);

// Says that the first character must be A to G. A text with this message gives exit status 1 and
// still prints its blank bar or rows.
const std::string kFirstLetter = "Quivanto - [Error]1文字目はA～Gにしてください\n";
// Says that the scale is not defined and points to Scale.txt. Like kFirstLetter it goes with exit
// status 1.
const std::string kUndefined = "Quivanto - [エラー]未定義のスケールです Scale.txt参照\n";
// Asks for a scale name after "sc". It goes to the error stream too, but it is a hint, so the
// status stays 0.
const std::string kPrompt = "Quivanto - scに続けてスケール名を入力 [例]DscDorian\n";
// Names the scale that was found, with its title from the scale file. It is written to the error
// stream with status 0, which keeps standard output free for bars and entries.
const std::string kDorianFound = "Quivanto - スケール名 : scDorian ドリアン\n";
// Follows kDorianFound when voicings are asked for: a scale text gets its heading and this line
// instead of shapes, and that is no error.
const std::string kDorianNone = "quivanto-print: DscDorian is a scale: no voicings\n";
// The folders in this text follow from "/exe" in RunIn's environment, so changing that folder
// there means changing it here as well.
const std::string kNoPlugin =
    "quivanto-print: the picture plugin quivanto-picture.so is not installed (looked in /exe, /exe/../lib/quivanto)\n";
// A voicing line: frets from the lowest string to the highest, a tab, then the label of each
// string in the same order, with x for a muted string and "--" as its label. The rows of a diagram
// run the other way, string 1 first.
const std::string kCShape = "x 3 2 0 1 0\t-- p1 M3 p5 p1 M3\n";
// Ends the messages about a wrong command line. Failures of files, of the picture plugin or of the
// input lines come without it.
const std::string kUsageHint = "Try 'quivanto-print --help'.\n";
// The folders in the order they are searched. /cwd comes before /exe, so a file placed in /cwd by
// MakeFiles hides the shipped one of the same name.
const std::string kLookedIn = "(looked in /cwd, /xdg/quivanto, /exe, /share/quivanto)";

// String 1 first, as --tuning lists it. The order matters because the notes do not read the same
// backwards: F# belongs to string 3, not string 4.
const Tuning kOpenD = {"D", "A", "F#", "D", "A", "D"};

// The log entry of a chord text (UTF-8) whose bar is `bar`.
std::string Entry(const std::string& chord, const std::string& bar, const Tuning& tuning = StandardTuning()) {
  // Takes its rows from DiagramRows and its framing from LogEntry, so a case built with it shows
  // that the printer passes on the right text, bar and tuning. It cannot show that the layout
  // itself is right, which is what Layout is for.
  std::string text;
  // Every line gets its newline, the last one too, so entries can be joined with + to give the
  // output for several chords.
  for (const std::string& line : LogEntry(chord, DiagramRows(bar, tuning))) text += line + "\n";
  return text;
}

// The output of --bar: one bar a line in the order of the texts. With a bar that is an empty
// string the result is a bare newline, as the case TitleOnTheLastLine expects.
std::string Bars(std::initializer_list<std::string> bars) {
  std::string text;
  for (const std::string& b : bars) text += b + "\n";
  return text;
}

// What the lookup finds.
enum class Files { kShipped, kNone, kUnreadableScale, kUnreadableTuning, kOwnInstruments, kUnreadableInstruments };

// A user's instruments file in the current folder: two good lines among bad ones.
const std::string kOwnInstruments =
    "# mine\n"
    "tenor A3 D4 G4 B4 E5 20\n"
    "high C6 E6 G6 G9 12\n"
    "low C2 G2 X2 E3 22\n"
    "few E2 A2 22\n"
    "Open-C C2 G2 C3 G3 C4 E4 22\n";

// One row of the tables. The members are filled by position, so a new one belongs at the end with
// a default, as files has; put anywhere else it would shift the values of the existing rows.
struct Case {
  // Becomes the last part of the test's name through the lambda of each suite. GoogleTest accepts
  // letters, digits and underscores there and needs the names within one suite to differ.
  const char* name;
  // The arguments without the program's name, one element for each word: "--transpose", "1" is two
  // elements and "--transpose=-1" is one.
  std::vector<std::string> args;
  // What standard input holds. When chord texts stand among the arguments it is left unread, so a
  // case can put a chord here to show that it has no effect.
  std::string input;
  std::string out;
  // The whole text of the error stream. Notes and prompts land here as well, so a filled err does
  // not mean a failing status.
  std::string err;
  // The tables use three values: 0 when the run succeeded, with or without notes; 1 when at least
  // one chord text failed while the others were still printed; 2 for bad usage, an unusable file
  // or shape, or nothing to draw or sound.
  int status;
  Files files = Files::kShipped;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// It makes a failure show the case's name in place of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The lookup's folders are /cwd, /xdg/quivanto, /exe and /share/quivanto;
// the shipped files stand in /exe, the fixtures in /data.
MemoryFileSource MakeFiles(Files which) {
  MemoryFileSource files;
  // Added before the test for kNone, so the fixtures under /data exist with every value of Files.
  // No lookup searches /data; a case reaches these files by giving the path to --scales or
  // --tuning-file.
  for (const char* name : {"scales_cp932_crlf.txt", "tuning_crlf.txt", "tuning_short.txt", "tuning_odd.txt",
                           "tuning_bass_four.txt", "tuning_pitches.txt", "tuning_six_unknown.txt"}) {
    files.Add(std::string("/data/") + name, ReadBytes(kData + "/" + name));
  }
  // Leaves the four lookup folders empty, which brings out the "not found" messages and the
  // fallbacks to an empty scale library and the standard tuning.
  if (which == Files::kNone) return files;
  // The small fixture library, not a shipped one. The cases count on its four scales, and
  // ListScales spells them out in file order.
  files.Add("/exe/Scale.txt", ReadBytes(kData + "/scales.txt"));
  // The standard tuning, string 1 first and one note a line. It equals the fallback for a missing
  // file, so the two are told apart by the message on the error stream, not by the rows.
  files.Add("/exe/Tuning.txt", "E\nB\nG\nD\nA\nE\n");
  files.Add("/exe/Instruments.txt", ReadBytes(kShippedData + "/Instruments.txt"));
  // /cwd is searched first, so this entry is met before the good file in /exe. The run then has to
  // stop with status 2 instead of moving on to the next folder.
  if (which == Files::kUnreadableScale) files.AddUnreadable("/cwd/Scale.txt", "Permission denied");
  // Sits in the second folder, so the search passes /cwd, where the file is absent, and stops
  // here. An absent file lets the search go on and an unreadable one ends it.
  if (which == Files::kUnreadableTuning) files.AddUnreadable("/xdg/quivanto/Tuning.txt", "Permission denied");
  // Replaces the shipped list as a whole rather than adding to it: with this file in place
  // "guitar" is an unknown instrument.
  if (which == Files::kOwnInstruments) files.Add("/cwd/Instruments.txt", kOwnInstruments);
  // Used in both directions: a run that lists instruments fails on it with status 2, and a run
  // with just --tuning succeeds, which shows that the file is not opened when no instrument is
  // asked for.
  if (which == Files::kUnreadableInstruments) files.AddUnreadable("/cwd/Instruments.txt", "Permission denied");
  return files;
}

// The results of one run, copied out of the streams so that they outlive them.
struct Outcome {
  // With oneStream set, out holds both kinds of text in the order they were written and err stays
  // empty.
  std::string out, err;
  int status;
};

// The one place where the tests call the program. It opens no real console or output stream, and
// each call builds its files and environment anew, so no run can influence another.
Outcome RunIn(const std::vector<std::string>& args, const std::string& input, Files which, bool terminal = false,
          bool oneStream = false) {
  // Has to live until RunPrinter returns, because env keeps a pointer to it and not a copy.
  const MemoryFileSource files = MakeFiles(which);
  PrinterEnvironment env;
  // The order of these values matters: the messages in kLookedIn and kNoPlugin are made from them.
  // /xdg shows up there as /xdg/quivanto, and /home does not show up at all.
  env.data = {"/cwd", "/xdg", "/home", "/exe"};
  env.files = &files;
  // Decides when messages are written. On a terminal they follow their entry; otherwise the output
  // is gathered first, as TerminalGetsEachEntryBeforeItsMessage checks.
  env.stdoutIsTerminal = terminal;
  std::istringstream in(input);
  std::ostringstream out, err;
  Outcome run;
  // Passing the same stream twice makes the order between output and messages visible, which two
  // separate strings would lose.
  run.status = RunPrinter(args, in, out, oneStream ? out : err, env);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Needs no set-up of its own, since RunIn builds everything a case uses. The leading :: names
// GoogleTest's namespace even where another namespace called testing is nearer in scope.
class RunPrinterTest : public ::testing::TestWithParam<Case> {};

// The single body behind all the tables below. A new case is a new row; a check that needs more
// than one run has to be a test of its own.
TEST_P(RunPrinterTest, PrintsWhatTheCaseSays) {
  const Case& c = GetParam();
  const Outcome run = RunIn(c.args, c.input, c.files);
  // The three checks are EXPECT and not ASSERT, so a failing case shows output, messages and
  // status together. A wrong status is often explained by the message beside it.
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

// How texts arrive and what a failing one does. Input lines lose their line ends and blank lines
// are skipped, so "C\r\n\n   \r\n\r\nD" gives two bars, and the last line needs no newline. Blanks
// at the front stay and make " C" fail. Input may be UTF-8 or CP932: the bytes 83 68 are ド in
// CP932, and both spellings print the same entry. One failing text sets status 1, but the texts
// after it are still printed.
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

// Moves count in semitones modulo 12. By 12 nothing moves and the text is left as typed, so " C"
// still fails on its blank; by 13 it is rewritten, loses the blank and becomes C#. The lowest
// 64-bit number tests the reduction: 2 to the power 63 leaves 8 when divided by 12, so its
// negative leaves 4, and C becomes E.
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

// C9 as lead-sheet notation reads it: the 9 brings the seventh along, so m7 stands in cell 10.
const std::string kC9Lead = "p1|  |M2|  |M3|  |  |p5|  |  |m7|  |";
// The same text in the default notation: M2 is added and cell 10 stays blank. The two bars differ
// in that one cell.
const std::string kC9Quivanto = "p1|  |M2|  |M3|  |  |p5|  |  |  |  |";
// Cø7 as a lead-sheet symbol: m3, tt and m7. The default notation keeps the sign in the text and
// gives the bar of a plain C7.
const std::string kCHalfDim = "p1|  |  |m3|  |  |tt|  |  |  |m7|  |";
// Labels of both chords count from A, the root of the lower one. Bbm has Bb, Db and F, which are
// m2, M3 and m6 above A; A7 adds p1, p5 and m7 and shares the M3.
const std::string kBbmOverA7 = "  |M3|  |  |p5|m6|  |m7|  |p1|m2|  |";
// The one-word form with "=", which saves an element in the rows that use it. The form in two
// words has a case of its own.
const std::string kLeadSheet = "--notation=lead-sheet";
// Cell for cell the same as kCSharp: a bar carries positions and no spelling. Whether Db or C# was
// chosen shows in the heading of the entry alone.
const std::string kDb = "  |p1|  |  |  |M3|  |  |p5|  |  |  |";
const std::string kFm = "p5|  |  |  |  |p1|  |  |m3|  |  |  |";
const std::string kAb7 = "M3|  |  |p5|  |  |m7|  |p1|  |  |  |";
const std::string kFSharp = "  |p5|  |  |  |  |p1|  |  |  |M3|  |";
const std::string kASharp7 = "  |  |M3|  |  |p5|  |  |m7|  |p1|  |";

// The same chord texts under both notations. Lead-sheet moves both parts of a slash chord, Abm/G7
// by 2 giving Bbm/A7; the default moves the first root alone, giving A#m/G7. The first chord sets
// the spelling for those after it: D down 1 is Db, so A7 becomes Ab7, while E up 2 is F#, so G#7
// becomes A#7. A symbol that cannot be read is quoted with the unread part, printed unmoved over
// blank rows, and gives status 1.
INSTANTIATE_TEST_SUITE_P(
    Notation, RunPrinterTest,
    ::testing::Values(
        Case{"QuivantoByDefault", {"--bar", "C9"}, "", Bars({kC9Quivanto}), "", 0},
        Case{"QuivantoNamed", {"--notation", "quivanto", "--bar", "C9"}, "", Bars({kC9Quivanto}), "", 0},
        Case{"LeadSheetArgument", {"--notation", "lead-sheet", "--bar", "C9"}, "", Bars({kC9Lead}), "", 0},
        Case{"LeadSheetInput", {kLeadSheet, "--bar"}, "C9\r\nCø7\n", Bars({kC9Lead, kCHalfDim}), "", 0},
        Case{"LeadSheetUpperStructure", {kLeadSheet, "Abm/G7"}, "", kAbmOverG7Entry, "", 0},
        Case{"LeadSheetReadsGermanH", {kLeadSheet, "--bar", "H7"}, "", Bars({"  |  |  |M3|  |  |p5|  |  |m7|  |p1|"}),
             "", 0},
        Case{"LeadSheetScaleRequest", {kLeadSheet, "--bar", "DscDorian"}, "", Bars({kDDorianBar}), kDorianFound, 0},
        Case{"UnreadSymbolIsAnError", {kLeadSheet, "--bar", "C", "C7xyz", "D"}, "", Bars({kC, kEmpty, kD}),
             "quivanto-print: 'C7xyz': cannot read 'xyz'\n", 1},
        Case{"UnreadSymbolPrintsBlankRows", {kLeadSheet, "Cq"}, "", Entry("Cq", kEmpty),
             "quivanto-print: 'Cq': cannot read 'q'\n", 1},
        Case{"UnreadSymbolHasNoVoicings", {kLeadSheet, "--voicings", "1", "c"}, "", "c\n",
             "quivanto-print: 'c' does not begin with a note name such as C, F# or Bb\n", 1},
        Case{"ClashIsAnError", {kLeadSheet, "--bar", "C7maj7"}, "", Bars({kEmpty}),
             "quivanto-print: 'C7maj7': 7 and b7 in one chord\n", 1},
        Case{"HalfDiminishedSignIsKept", {"--bar", "Cø7"}, "", Bars({"p1|  |  |  |M3|  |  |p5|  |  |m7|  |"}), "", 0},
        Case{"HalfDiminishedSignInTheEntry", {"Cø7"}, "", Entry("Cø7", "p1|  |  |  |M3|  |  |p5|  |  |m7|  |"), "",
             0},
        // Whole chords move, spelled in the key of the first chord moved.
        Case{"LeadSheetMovesWholeChords", {kLeadSheet, "--bar", "--transpose", "2", "Abm/G7"}, "",
             Bars({kBbmOverA7}), "", 0},
        Case{"LeadSheetMovedTextIsPrinted", {kLeadSheet, "--transpose", "2", "Abm/G7"}, "",
             Entry("Bbm/A7", kBbmOverA7), "", 0},
        Case{"FirstArgumentIsTheKey", {kLeadSheet, "--transpose", "-1", "D", "F#m", "A7"}, "",
             Entry("Db", kDb) + Entry("Fm", kFm) + Entry("Ab7", kAb7), "", 0},
        Case{"FirstLineIsTheKey", {kLeadSheet, "--transpose", "2"}, "E\nG#7\n", Entry("F#", kFSharp) + Entry("A#7", kASharp7),
             "", 0},
        Case{"UnreadSymbolIsNotMoved", {kLeadSheet, "--transpose", "2", "Cq"}, "", Entry("Cq", kEmpty),
             "quivanto-print: 'Cq': cannot read 'q'\n", 1},
        Case{"QuivantoMovesOnlyTheRoot", {"--transpose", "2", "Abm/G7"}, "",
             Entry("A#m/G7", "  |tt|p5|  |  |m7|  |p1|  |  |m3|M3|"), "", 0}),
    [](const auto& info) { return info.param.name; });

// Where scales and tunings come from and what happens when they are missing or odd. Six notes are
// read leniently: an unknown one is laid out from C with a note, at status 0. Four, five, seven or
// eight must all be names or pitches, or the run ends with status 2 and no output. --tuning wins
// over --tuning-file, so the missing /nope gives no message. A file absent from the lookup has a
// fallback; one named on the command line has none.
INSTANTIATE_TEST_SUITE_P(
    DataFiles, RunPrinterTest,
    ::testing::Values(
        Case{"TuningOption", {"--tuning", "D,A,F#,D,A,D", "D"}, "", Entry("D", kD, kOpenD), "", 0},
        // Six notes as the window's fields: what names no note starts from C, and says so.
        Case{"TuningOptionReadsNoteNames", {"--tuning=e,bb,a3,X,,G", "C"}, "",
             Entry("C", kC, {"E", "Bb", "A#", "C", "C", "G"}),
             "quivanto-print: --tuning 'e,bb,a3,X,,G': notes 4, 5 ('X', '') are no note names: their strings are "
             "laid out from C, as in the window\n",
             0},
        Case{"TuningOptionTrimsBlanksAroundCommas", {"--tuning", " E, B ,G,D,A,\tE", "C"}, "", Entry("C", kC), "", 0},
        Case{"TuningOptionTakesPitchesAsListed", {"--tuning", "E4,B3,G3,D3,A2,E2", "C"}, "", Entry("C", kC), "", 0},
        Case{"TuningOptionOverTuningFile", {"--tuning", "D,A,F#,D,A,D", "--tuning-file", "/nope", "D"}, "",
             Entry("D", kD, kOpenD), "", 0},
        Case{"TuningFileCrLf", {"--tuning-file", "/data/tuning_crlf.txt", "D"}, "", Entry("D", kD, kOpenD), "", 0},
        // A tuning file has a string a line, from 4 to 8 of them.
        Case{"TuningFileShort", {"--tuning-file", "/data/tuning_short.txt", "C"}, "", "",
             "quivanto-print: /data/tuning_short.txt: 3 lines, but a tuning file holds 4 to 8 open notes, one a line, "
             "string 1 first\n",
             2},
        // Eight lines are eight strings, each a note: "E " is trimmed, "XYZ" is none.
        Case{"TuningFileOddLines", {"--tuning-file=/data/tuning_odd.txt", "C"}, "", "",
             "quivanto-print: /data/tuning_odd.txt:3: 'XYZ' is not a note name such as E, F# or Bb, nor a pitch such "
             "as E4\n",
             2},
        Case{"TuningFileOfPitches", {"--tuning-file", "/data/tuning_pitches.txt", "C"}, "", Entry("C", kC), "", 0},
        Case{"TuningFileOfSixWithOneUnknown", {"--tuning-file", "/data/tuning_six_unknown.txt", "C"}, "",
             Entry("C", kC, {"E", "B", "G", "C", "A", "E"}),
             "quivanto-print: /data/tuning_six_unknown.txt: line 4 ('XYZ') is no note name: its string is laid out "
             "from C, as in the window\n",
             0},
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

// Runs that end with status 2 and print nothing to standard output. Ranges are tested just outside
// their limits: 11 and 25 for frets 12 to 24, and 9223372036854775808, one more than a signed
// 64-bit number holds. Options that need or exclude another are reported before the plugin is
// looked for, so kNoPlugin in a row means that the command line itself was accepted, as with
// "C.PDF" and "Letter", where case does not matter. In "x3\x83h201" the h ends the hex escape and
// is also the second CP932 byte, 68.
INSTANTIATE_TEST_SUITE_P(
    BadUsage, RunPrinterTest,
    ::testing::Values(
        Case{"UnknownOption", {"--frob", "C"}, "", "", "quivanto-print: unknown option '--frob'\n" + kUsageHint, 2},
        Case{"UnknownNotation", {"--notation", "jazz", "C"}, "", "",
             "quivanto-print: --notation: 'jazz' is not lead-sheet or quivanto\n" + kUsageHint, 2},
        Case{"NotationNeedsAValue", {"C", "--notation"}, "", "", "quivanto-print: --notation needs a value\n" + kUsageHint, 2},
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
             "quivanto-print: --tuning: note 7 of 'E,B,G,D,A,E,' is not a note name such as E, F# or Bb, nor a pitch "
             "such as E4\n" +
                 kUsageHint, 2},
        Case{"FiveNotesOneUnknown", {"--tuning", "G,D,X,E,B", "C"}, "", "",
             "quivanto-print: --tuning: note 3 of 'G,D,X,E,B' is not a note name such as E, F# or Bb, nor a pitch "
             "such as E4\n" +
                 kUsageHint, 2},
        Case{"SomeNotesWithOctaves", {"--tuning", "E4,B,G,D", "C"}, "", "",
             "quivanto-print: --tuning: note 1 of 'E4,B,G,D' has an octave, but not every note has one: give all of "
             "them one (E4,B3,G3,D3,A2,E2) or none\n" +
                 kUsageHint, 2},
        Case{"FretsZero", {"--frets", "0", "C"}, "", "",
             "quivanto-print: --frets: '0' is not a last fret from 12 to 24\n" + kUsageHint, 2},
        Case{"FretsEleven", {"--frets=11", "C"}, "", "",
             "quivanto-print: --frets: '11' is not a last fret from 12 to 24\n" + kUsageHint, 2},
        Case{"FretsTwentyFive", {"--frets", "25", "C"}, "", "",
             "quivanto-print: --frets: '25' is not a last fret from 12 to 24\n" + kUsageHint, 2},
        Case{"FretsNotANumber", {"--frets", "12.5", "C"}, "", "",
             "quivanto-print: --frets: '12.5' is not a last fret from 12 to 24\n" + kUsageHint, 2},
        Case{"VoicingsZero", {"--voicings", "0", "C"}, "", "",
             "quivanto-print: --voicings: '0' is not a positive count or all\n" + kUsageHint, 2},
        Case{"VoicingsNegative", {"--voicings=-3", "C"}, "", "",
             "quivanto-print: --voicings: '-3' is not a positive count or all\n" + kUsageHint, 2},
        Case{"VoicingsAllInCapitals", {"--voicings", "ALL", "C"}, "", "",
             "quivanto-print: --voicings: 'ALL' is not a positive count or all\n" + kUsageHint, 2},
        Case{"VoicingsWithBar", {"--voicings", "3", "--bar", "C"}, "", "",
             "quivanto-print: --voicings and --bar exclude each other\n" + kUsageHint, 2},
        Case{"PictureWithBar", {"--bar", "--picture", "c.svg", "C"}, "", "",
             "quivanto-print: --picture and --bar exclude each other\n" + kUsageHint, 2},
        Case{"PictureOfAnotherFormat", {"--picture", "c.jpg", "C"}, "", "",
             "quivanto-print: --picture: 'c.jpg' does not end in .pdf, .svg or .png, the formats it writes\n" + kUsageHint, 2},
        Case{"PaperOfAnSvg", {"--picture", "c.svg", "--paper", "a4", "C"}, "", "",
             "quivanto-print: --paper needs --picture with a .pdf file\n" + kUsageHint, 2},
        Case{"PaperWithoutPicture", {"--paper=letter", "C"}, "", "",
             "quivanto-print: --paper needs --picture with a .pdf file\n" + kUsageHint, 2},
        Case{"PaperUnknown", {"--picture", "c.pdf", "--paper", "a5", "C"}, "", "",
             "quivanto-print: --paper: 'a5' is not a4 or letter\n" + kUsageHint, 2},
        Case{"PaperEmpty", {"--picture", "c.pdf", "--paper=", "C"}, "", "",
             "quivanto-print: --paper: '' is not a4 or letter\n" + kUsageHint, 2},
        Case{"NoNeckWithoutPicture", {"--no-neck", "--voicings", "2", "C"}, "", "",
             "quivanto-print: --no-neck needs --picture\n" + kUsageHint, 2},
        Case{"NoNeckTakesNoValue", {"--no-neck=yes", "--picture", "c.pdf", "C"}, "", "",
             "quivanto-print: --no-neck takes no value\n" + kUsageHint, 2},
        Case{"PaperInCapitalsOfAPdfInCapitals", {"--picture", "C.PDF", "--paper", "Letter", "C"}, "", "", kNoPlugin,
             2},
        Case{"SongToAPng", {"--song", "s.cho", "--picture", "s.png"}, "", "",
             "quivanto-print: --song draws pages: --picture needs a .pdf file\n" + kUsageHint, 2},
        Case{"SongWithoutNecks", {"--song", "s.cho", "--no-neck", "--picture", "s.pdf"}, "", "",
             "quivanto-print: --no-neck and --song exclude each other\n" + kUsageHint, 2},
        Case{"PictureWithoutEnding", {"--picture=svg", "C"}, "", "",
             "quivanto-print: --picture: 'svg' does not end in .pdf, .svg or .png, the formats it writes\n" + kUsageHint, 2},
        Case{"ScaleOfAnSvg", {"--picture", "c.svg", "--scale", "2", "C"}, "", "",
             "quivanto-print: --scale needs --picture with a .png file\n" + kUsageHint, 2},
        Case{"ScaleWithoutPicture", {"--scale", "2", "C"}, "", "",
             "quivanto-print: --scale needs --picture with a .png file\n" + kUsageHint, 2},
        Case{"ScaleTooLarge", {"--picture", "c.png", "--scale", "8.5", "C"}, "", "",
             "quivanto-print: --scale: '8.5' is not a number from 0.5 to 8\n" + kUsageHint, 2},
        Case{"ScaleTooSmall", {"--picture", "c.png", "--scale=0.25", "C"}, "", "",
             "quivanto-print: --scale: '0.25' is not a number from 0.5 to 8\n" + kUsageHint, 2},
        Case{"ScaleNotANumber", {"--picture", "c.png", "--scale", "nan", "C"}, "", "",
             "quivanto-print: --scale: 'nan' is not a number from 0.5 to 8\n" + kUsageHint, 2},
        Case{"DarkWithoutPicture", {"--dark", "C"}, "", "", "quivanto-print: --dark needs --picture\n" + kUsageHint, 2},
        Case{"InversionsWithoutVoicings", {"--inversions", "C"}, "", "",
             "quivanto-print: --inversions needs --voicings, --sound or --name\n" + kUsageHint, 2},
        Case{"NameWithBar", {"--name", "--bar", "x32010"}, "", "",
             "quivanto-print: --name and --bar exclude each other\n" + kUsageHint, 2},
        Case{"NameWithVoicings", {"--voicings", "3", "--name", "x32010"}, "", "",
             "quivanto-print: --name and --voicings exclude each other\n" + kUsageHint, 2},
        Case{"NameWithPicture", {"--name", "--picture", "c.svg", "x32010"}, "", "",
             "quivanto-print: --name and --picture exclude each other\n" + kUsageHint, 2},
        Case{"NameWithTranspose", {"--name", "--transpose", "2", "x32010"}, "", "",
             "quivanto-print: --name and --transpose exclude each other\n" + kUsageHint, 2},
        Case{"NameWithSong", {"--name", "--song", "-"}, "", "",
             "quivanto-print: --name and --song exclude each other\n" + kUsageHint, 2},
        Case{"SoundWithChordPro", {"--song", "s.cho", "--sound", "c.wav", "--chordpro"}, "", "",
             "quivanto-print: --chordpro and --sound exclude each other\n" + kUsageHint, 2},
        Case{"SoundOfABadShape", {"--name", "--sound", "c.wav", "x32010", "x3201"}, "", "",
             "quivanto-print: --name: 'x3201' is 5 strings; the instrument has 6\n" + kUsageHint, 2},
        // Every shape is checked before the first is named.
        Case{"NameOfTooFewStrings", {"--name", "x32010", "x3201"}, "", "",
             "quivanto-print: --name: 'x3201' is 5 strings; the instrument has 6\n" + kUsageHint, 2},
        Case{"NameOfTooManyStrings", {"--name", "--instrument", "ukulele", "x 3 2 0 1"}, "", "",
             "quivanto-print: --name: 'x 3 2 0 1' is 5 strings; the instrument has 4\n" + kUsageHint, 2},
        Case{"NameOfAFretBeyondTheNeck", {"--name", "--frets", "12", "x 3 2 0 1 13"}, "", "",
             "quivanto-print: --name: fret 13 of 'x 3 2 0 1 13' lies beyond the last fret, 12\n" + kUsageHint, 2},
        Case{"NameOfAWordThatIsNoFret", {"--name", "x 3 2 0 o 0"}, "", "",
             "quivanto-print: --name: 'o' in 'x 3 2 0 o 0' is no fret (0 to 22, or x for a muted string)\n" +
                 kUsageHint, 2},
        Case{"NameOfAPackedWordThatIsNoFret", {"--name", "x3-010"}, "", "",
             "quivanto-print: --name: '-' in 'x3-010' is no fret (0 to 22, or x for a muted string)\n" + kUsageHint,
             2},
        // A shape typed in CP932, or with a byte no encoding has, is quoted in UTF-8.
        Case{"NameOfACp932Line", {"--name"}, "x3\x83h201\n#\xff\n", "",
             "quivanto-print: standard input, line 1: '?' in 'x3ド201' is no fret (0 to 22, or x for a muted string)\n"
             "quivanto-print: standard input, line 2: '#' in '#?' is no fret (0 to 22, or x for a muted string)\n",
             2},
        Case{"FingersWithoutVoicings", {"--fingers", "C"}, "", "",
             "quivanto-print: --fingers needs --voicings\n" + kUsageHint, 2},
        Case{"PictureWithoutPlugin", {"--picture", "c.svg", "C"}, "", "", kNoPlugin, 2},
        // Drawn as they come: without the plugin no chord is worked on.
        Case{"PictureStopsAtTheFirstChordWithoutThePlugin",
             {"--voicings", "2", "--picture", "c.png", "DscDorian", "H7"}, "", "", kNoPlugin, 2},
        Case{"PictureEndingInCapitals", {"--picture", "C.SVG", "C"}, "", "", kNoPlugin, 2},
        Case{"ScaleOfAPngInCapitals", {"--picture", "C.Png", "--scale", "1", "C"}, "", "", kNoPlugin, 2},
        Case{"PictureOfNoChord", {"--picture", "c.svg"}, "\n  \n", "", "quivanto-print: no chord text to draw into c.svg\n",
             2},
        Case{"SoundWithBar", {"--sound", "c.wav", "--bar", "C"}, "", "",
             "quivanto-print: --sound and --bar exclude each other\n" + kUsageHint, 2},
        Case{"SoundWithPicture", {"--sound=c.wav", "--picture", "c.svg", "C"}, "", "",
             "quivanto-print: --sound and --picture exclude each other\n" + kUsageHint, 2},
        Case{"SoundOfAnotherFormat", {"--sound", "c.mp3", "C"}, "", "",
             "quivanto-print: --sound: 'c.mp3' does not end in .wav, the format it writes\n" + kUsageHint, 2},
        Case{"SoundWithoutFile", {"C", "--sound"}, "", "", "quivanto-print: --sound needs a value\n" + kUsageHint, 2},
        Case{"SoundOfNoChord", {"--sound", "c.wav"}, "\n  \n", "", "quivanto-print: nothing to sound into c.wav\n", 2},
        Case{"SoundOfNoVoicing", {"--sound", "c.wav", "H", "C7(b9,#9,11,#11,b13)"}, "", "",
             kFirstLetter + "quivanto-print: no voicing of C7(b9,#9,11,#11,b13) on these strings\n"
                 "quivanto-print: nothing to sound into c.wav\n", 2},
        Case{"FollowOfASongDrawsOrSounds", {"--song", "s.cho", "--follow"}, "", "",
             "quivanto-print: --follow with --song needs --picture or --sound\n" + kUsageHint, 2},
        Case{"FollowAlone", {"--follow", "C", "G"}, "", "",
             "quivanto-print: --follow needs --voicings, --picture or --sound\n" + kUsageHint, 2},
        Case{"AfterAndFollow", {"--voicings", "1", "--follow", "--after", "x32010", "C"}, "", "",
             "quivanto-print: --after and --follow exclude each other\n" + kUsageHint, 2},
        Case{"FilterWithoutVoicings", {"--drop", "2", "CM7"}, "", "",
             "quivanto-print: --strings, --position, --drop and --close need --voicings, --picture or --sound\n" + kUsageHint, 2},
        Case{"DropOfNoSpread", {"--voicings", "1", "--drop", "4", "CM7"}, "", "",
             "quivanto-print: --drop: '4' is not 2, 3 or 2+4\n" + kUsageHint, 2},
        Case{"StringsOfNoSet", {"--voicings", "1", "--strings", "4-4", "C"}, "", "",
             "quivanto-print: --strings: '4-4' is not strings A-B or a list A,B,C of strings 1 to 8\n" + kUsageHint, 2},
        Case{"EmptyInstrumentName", {"--instrument=", "C"}, "", "",
             "quivanto-print: --instrument needs a name (--list-instruments prints them)\n" + kUsageHint, 2}),
    [](const auto& info) { return info.param.name; });


// The answer to --name: the shape with its frets spread out, then a line for each chord text that
// fits, with the labels under that reading. Both readings have C as the lowest tone and count from
// it, so their labels agree.
const std::string kCNames = "x 3 2 0 1 0\nC\t-- p1 M3 p5 p1 M3\nEm/C\t-- p1 M3 p5 p1 M3\n";
// The same four tones read three ways. C6 and Em(b13) get "/A" because A is the lowest string that
// sounds.
const std::string kAm7Names =
    "x 0 2 0 1 0\nAm7\t-- p1 p5 m7 m3 p5\nC6/A\t-- p1 p5 m7 m3 p5\nEm(b13)/A\t-- p1 p5 m7 m3 p5\n";

// Shapes are typed low string first, packed as "x32010" or with blanks between the frets; the
// output has blanks either way. With --inversions the labels count from the named root and not
// from the lowest tone: 3 2 0 0 0 3 read as Bm(b13) starts with m6, the G below B. A shape without
// a name is a note at status 0. A bad input line gives status 2 but the good lines are still
// named, whereas a bad argument stops the run before any name is printed.
INSTANTIATE_TEST_SUITE_P(
    Names, RunPrinterTest,
    ::testing::Values(
        Case{"OfArguments", {"--name", "x32010", "x 0 2 0 1 0"}, "", kCNames + kAm7Names, "", 0},
        Case{"OfInputLines", {"--name"}, "x32010\r\n\n  \nx 0 2 0 1 0", kCNames + kAm7Names, "", 0},
        Case{"OnAnInstrument", {"--instrument", "ukulele", "--name", "2000"}, "",
             "2 0 0 0\nAm\tp1 m3 p5 p1\nC6\tM6 p1 M3 M6\nEsus4(b13)\tp4 m6 p1 p4\n", "", 0},
        Case{"OnATuning", {"--tuning", "E,B,G,D,A,D", "--name", "000232"}, "",
             "0 0 0 2 3 2\nD\tp1 p5 p1 p5 p1 M3\nF#m/D\tp1 p5 p1 p5 p1 M3\n", "", 0},
        Case{"InLeadSheetNotation", {"--notation", "lead-sheet", "--name", "x32330", "x30013"}, "",
             "x 3 2 3 3 0\nC9\t-- p1 M3 m7 M2 M3\nBb(b5)/C\t-- p1 M3 m7 M2 M3\nBb#11/C\t-- p1 M3 m7 M2 M3\n"
             "x 3 0 0 1 3\nCsus2\t-- p1 M2 p5 p1 p5\nGsus4/C\t-- p1 M2 p5 p1 p5\nD7sus4/C\t-- p1 M2 p5 p1 p5\n",
             "", 0},
        Case{"WithInversions", {"--name", "--inversions", "320003"}, "",
             "3 2 0 0 0 3\nG\tp1 M3 p5 p1 M3 p1\nBm(b13)\tm6 p1 m3 m6 p1 m6\n", "", 0},
        // The hand's rules do not matter: two strings have a name.
        Case{"OfTwoStrings", {"--name", "x35xxx"}, "", "x 3 5 x x x\nComit3\t-- p1 p5 -- -- --\n", "", 0},
        Case{"OfOneString", {"--name", "xxxxx3", "x32010"}, "", "x x x x x 3\n" + kCNames,
             "quivanto-print: x x x x x 3: fewer than two strings sound, so there is no chord to name\n", 0},
        Case{"WithoutAName", {"--name", "xxxx12"}, "", "x x x x 1 2\n",
             "quivanto-print: x x x x 1 2: no chord text names these notes\n", 0},
        // A bad input line is reported with its number; the others are named.
        Case{"BadInputLine", {"--name"}, "x32010\n\nx 3 2 0 1\nx 0 2 0 1 0\n", kCNames + kAm7Names,
             "quivanto-print: standard input, line 3: 'x 3 2 0 1' is 5 strings; the instrument has 6\n", 2}),
    [](const auto& info) { return info.param.name; });

// Rulers for the last frets the presets use, written out.
std::string Ruler(int lastFret) {
  // A fret's number ends in the second column of its three-column cell, so fret 9 has its digit at
  // offset 28 and 12 starts at offset 36. The text stops after the last number, without blanks out
  // to the end of the rows.
  switch (lastFret) {
    case 12: return " 0  1     3     5     7     9       12";
    case 15: return " 0  1     3     5     7     9       12       15";
    case 17: return " 0  1     3     5     7     9       12       15    17";
    // Shares the ruler of 20: fret 20 has no number, so both end with 19 although their rows
    // differ by one cell.
    case 19:
    case 20: return " 0  1     3     5     7     9       12       15    17    19";
    case 22: return " 0  1     3     5     7     9       12       15    17    19    21";
    case 24: return " 0  1     3     5     7     9       12       15    17    19    21       24";
    // Cannot equal real output, so a case with another last fret fails and its message says which
    // ruler has to be added.
    default: return "no ruler written for " + std::to_string(lastFret);
  }
}

// The entry of a chord on strings whose open notes have these pitch classes
// (string 1 first): each fret's cell read from the bar at the string's pitch
// class plus the fret; left-handed, fret 0 at the right and "|" first.
std::string Layout(const std::string& chord, const std::string& bar, const std::vector<int>& pitchClasses,
                   int lastFret, bool leftHanded = false) {
  // Built from numbers alone, without DiagramRows, which makes it an independent check of the
  // rows. The chord text is copied as the heading and not read, so bar has to be the right one for
  // it.
  std::string text = chord + "\n";
  for (int pc : pitchClasses) {
    // Fret 0 is the open string and the last fret is included, so a row has lastFret + 1 cells: 23
    // of them for 22 frets.
    for (int i = 0; i <= lastFret; ++i) {
      // Turns the order round for left-handed rows: with lastFret 22 the first cell is fret 22 and
      // the last one fret 0.
      const int fret = leftHanded ? lastFret - i : i;
      // The sum wraps at the octave. On an open E (4) with kC, fret 3 is class 7, and substr(21,
      // 2) gives "p5"; fret 8 is class 12, which wraps to 0 and gives "p1". The length 2 leaves
      // out the "|".
      const std::string label = bar.substr(3 * static_cast<std::size_t>((pc + fret) % 12), 2);
      // The separator stands on the side away from the open string: after the label in
      // right-handed rows, before it in left-handed ones.
      text += leftHanded ? "|" + label : label + "|";
    }
    text += "\n";
  }
  // Written for 22 frets, with 21 ending in the sixth column. A left-handed layout with another
  // last fret needs its own ruler, so leftHanded goes together with lastFret 22.
  const std::string leftRuler = "    21    19    17    15       12        9     7     5     3     1  0";
  return text + (leftHanded ? leftRuler : Ruler(lastFret)) + "\n";
}

// E, B, G, D, A, E counted from C as 0, string 1 first.
const std::vector<int> kStandardClasses = {4, 11, 7, 2, 9, 4};
// The exact output of --list-instruments: name, pitches from the low string to the high one, last
// fret and, for some, the word "inversions", which lets a tone other than the root be lowest. The
// pitch order is the reverse of the pitch class lists given to Layout: the ukulele's G4 C4 E4 A4
// is {9, 4, 0, 7} there.
const std::string kShippedList =
    "guitar  E2 A2 D3 G3 B3 E4  22\n"
    "drop-d  D2 A2 D3 G3 B3 E4  22\n"
    "dadgad  D2 A2 D3 G3 A3 D4  22\n"
    "open-g  D2 G2 D3 G3 B3 D4  22  inversions\n"
    "open-d  D2 A2 D3 F#3 A3 D4  22\n"
    "open-e  E2 B2 E3 G#3 B3 E4  22\n"
    "half-step-down  D#2 G#2 C#3 F#3 A#3 D#4  22\n"
    "guitar-7  B1 E2 A2 D3 G3 B3 E4  24\n"
    "guitar-8  F#1 B1 E2 A2 D3 G3 B3 E4  24\n"
    "bass  E1 A1 D2 G2  20\n"
    "bass-5  B0 E1 A1 D2 G2  24\n"
    "ukulele  G4 C4 E4 A4  15  inversions\n"
    "baritone-ukulele  D3 G3 B3 E4  19  inversions\n"
    "mandolin  G3 D4 A4 E5  17  inversions\n";
// The names in the order of kShippedList. They end the message about an unknown instrument, so a
// new preset has to be added in both places.
const std::string kShippedNames =
    "guitar, drop-d, dadgad, open-g, open-d, open-e, half-step-down, guitar-7, guitar-8, bass, bass-5, ukulele, "
    "baritone-ukulele, mandolin";
const std::string kOwnFileErrors =
    "quivanto-print: /cwd/Instruments.txt:3: the highest string's last fret lies beyond the MIDI range (127)\n"
    "quivanto-print: /cwd/Instruments.txt:4: 'X2' is not a pitch from C-1 to G9 (such as E2 or F#1)\n"
    "quivanto-print: /cwd/Instruments.txt:5: expected a name, 4 to 8 pitches such as E2, and the last fret\n";

// An instrument brings strings and a last fret, and each can be replaced alone: E,B,G,D on a
// mandolin keeps its 17 frets, and a bass with --frets 24 keeps its strings. Strings without an
// instrument get 22 frets. Pitches and names differ for voicings: with A4,E4,C4,G4 the C is lowest
// and 0 0 0 3 is found; the names A,E,C,G climb from octave 2, which puts G lowest, so the best
// shape is 5 4 3 3.
INSTANTIATE_TEST_SUITE_P(
    Instruments, RunPrinterTest,
    ::testing::Values(
        Case{"UkulelePreset", {"--instrument", "ukulele", "C"}, "", Layout("C", kC, {9, 4, 0, 7}, 15), "", 0},
        Case{"NameIgnoresCase", {"--instrument=UKULELE", "C"}, "", Layout("C", kC, {9, 4, 0, 7}, 15), "", 0},
        Case{"EightStringPreset", {"--instrument", "guitar-8", "D"}, "",
             Layout("D", kD, {4, 11, 7, 2, 9, 4, 11, 6}, 24), "", 0},
        Case{"FourNotes", {"--tuning", "G,D,A,E", "C"}, "", Layout("C", kC, {7, 2, 9, 4}, 22), "", 0},
        Case{"FiveNotesWithFlats", {"--tuning=Bb,eb,Ab,db,gb", "D"}, "", Layout("D", kD, {10, 3, 8, 1, 6}, 22), "", 0},
        Case{"SevenNotes", {"--tuning", "E,B,G,D,A,E,B", "C"}, "", Layout("C", kC, {4, 11, 7, 2, 9, 4, 11}, 22), "",
             0},
        Case{"EightNotesReadLikeFields", {"--tuning", "e,b,g,d,a,e,b,f3", "C"}, "",
             Layout("C", kC, {4, 11, 7, 2, 9, 4, 11, 6}, 22), "", 0},
        Case{"Frets24", {"--frets", "24", "C"}, "", Layout("C", kC, kStandardClasses, 24), "", 0},
        Case{"Frets12", {"--frets=12", "Abm/G7"}, "",
             Layout("Abm/G7", "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|", kStandardClasses, 12), "", 0},
        Case{"Frets22IsToday", {"--frets", "22", "Abm/G7"}, "", kAbmOverG7Entry, "", 0},
        Case{"FretsOverThePresets", {"--instrument", "bass", "--frets", "24", "C"}, "",
             Layout("C", kC, {7, 2, 9, 4}, 24), "", 0},
        Case{"TuningReplacesThePresetsStrings", {"--instrument", "mandolin", "--tuning", "E,B,G,D", "C"}, "",
             Layout("C", kC, {4, 11, 7, 2}, 17), "", 0},
        // The file's four strings on the preset's frets: no strings added.
        Case{"FourLineTuningFileOnABass", {"--instrument", "bass", "--tuning-file", "/data/tuning_bass_four.txt", "C"},
             "", Layout("C", kC, {7, 2, 9, 4}, 20), "", 0},
        // Pitches count as a preset's do: the re-entrant G4 is not the lowest.
        Case{"TuningPitchesCountForVoicings", {"--voicings", "2", "--tuning", "A4,E4,C4,G4", "C"}, "",
             "C\n0 0 0 3\tp5 p1 M3 p1\n0 0 0 x\tp5 p1 M3 --\n", "", 0},
        Case{"TuningNamesClimbFromOctaveTwo", {"--voicings", "2", "--tuning", "A,E,C,G", "C"}, "",
             "C\n5 4 3 3\tp1 M3 p5 p1\n5 7 8 7\tp1 p5 p1 M3\n", "", 0},
        Case{"TuningFileReplacesThePresetsStrings",
             {"--instrument", "bass", "--tuning-file", "/data/tuning_crlf.txt", "D"}, "",
             Layout("D", kD, {2, 9, 6, 2, 9, 2}, 20), "", 0},
        Case{"LeftHanded", {"--left-handed", "C"}, "", Layout("C", kC, kStandardClasses, 22, true), "", 0},
        Case{"BarIgnoresTheInstrument", {"--bar", "--instrument", "bass", "--left-handed", "--frets", "12", "C"}, "",
             Bars({kC}), "", 0},
        Case{"ListInstruments", {"--list-instruments", "C"}, "C\n", kShippedList, "", 0},
        Case{"ListReadsNoScaleFile", {"--list-instruments"}, "", kShippedList, "", 0, Files::kUnreadableScale},
        Case{"UnknownInstrument", {"--instrument", "banjo", "C"}, "", "",
             "quivanto-print: unknown instrument 'banjo'; known: " + kShippedNames + "\n", 2},
        Case{"OwnFileBadLinesAreSkipped", {"--instrument", "open-c", "C"}, "", Layout("C", kC, {4, 0, 7, 0, 7, 0}, 22),
             kOwnFileErrors, 0, Files::kOwnInstruments},
        Case{"OwnFileListed", {"--list-instruments"}, "", "tenor  A3 D4 G4 B4 E5  20\nOpen-C  C2 G2 C3 G3 C4 E4  22\n",
             kOwnFileErrors, 0, Files::kOwnInstruments},
        Case{"OwnFileReplacesTheShipped", {"--instrument", "guitar", "C"}, "", "",
             kOwnFileErrors + "quivanto-print: unknown instrument 'guitar'; known: tenor, Open-C\n", 2,
             Files::kOwnInstruments},
        Case{"InstrumentsNotFound", {"--instrument", "bass", "C"}, "", "",
             "quivanto-print: Instruments.txt: not found " + kLookedIn + "\n", 2, Files::kNone},
        Case{"InstrumentsUnreadable", {"--list-instruments"}, "", "",
             "quivanto-print: Instruments.txt: cannot read /cwd/Instruments.txt: Permission denied\n", 2,
             Files::kUnreadableInstruments},
        Case{"TextPathsReadNoInstrumentsFile", {"--tuning", "G,D,A,E", "C"}, "", Layout("C", kC, {7, 2, 9, 4}, 22),
             "", 0, Files::kUnreadableInstruments}),
    [](const auto& info) { return info.param.name; });

// Every preset of the shipped file: four to eight rows over its own frets.
TEST(PresetRowsTest, EachPresetLaysOutC) {
  // Pitch classes worked out by hand from the pitches in kShippedList, read backwards: drop-d's D2
  // A2 D3 G3 B3 E4 becomes 4, 11, 7, 2, 9, 2. A preset added to the shipped file needs a row here,
  // since the loop goes through this table and not through the file.
  const struct {
    const char* name;
    std::vector<int> pitchClasses;  // string 1 first
    int lastFret;
  } presets[] = {
      {"guitar", {4, 11, 7, 2, 9, 4}, 22},           {"drop-d", {4, 11, 7, 2, 9, 2}, 22},
      {"dadgad", {2, 9, 7, 2, 9, 2}, 22},            {"open-g", {2, 11, 7, 2, 7, 2}, 22},
      {"open-d", {2, 9, 6, 2, 9, 2}, 22},            {"open-e", {4, 11, 8, 4, 11, 4}, 22},
      {"half-step-down", {3, 10, 6, 1, 8, 3}, 22},   {"guitar-7", {4, 11, 7, 2, 9, 4, 11}, 24},
      {"guitar-8", {4, 11, 7, 2, 9, 4, 11, 6}, 24},  {"bass", {7, 2, 9, 4}, 20},
      {"bass-5", {7, 2, 9, 4, 11}, 24},              {"ukulele", {9, 4, 0, 7}, 15},
      {"baritone-ukulele", {4, 11, 7, 2}, 19},       {"mandolin", {4, 9, 2, 7}, 17},
  };
  for (const auto& p : presets) {
    // Adds the preset's name to a failure, which would otherwise show two long layouts without
    // saying whose they are.
    SCOPED_TRACE(p.name);
    const Outcome run = RunIn({"--instrument", p.name, "C"}, "", Files::kShipped);
    EXPECT_EQ(run.out, Layout("C", kC, p.pitchClasses, p.lastFret));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

// The lines of an entry.
std::vector<std::string> Lines(const std::string& text) {
  // Splits at newlines and leaves them out. Empty lines are kept as empty strings.
  std::vector<std::string> lines;
  // A line counts once its newline is found, so text after the last one is dropped: "a\nb" gives
  // just "a". Printed entries end in a newline and lose nothing.
  for (std::size_t start = 0, nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
    lines.push_back(text.substr(start, nl - start));
  }
  return lines;
}

// A row mirrored cell by cell: "ab|" cells read backwards become "|ab" cells.
std::string MirroredCells(const std::string& row) {
  std::string mirrored;
  // Walks from the end in steps of one cell: "ab|cd|" gives "|cd" and then "|ab". The test end >=
  // 3 comes before each subtraction, which keeps the unsigned end from wrapping below zero. The
  // row's length has to be a multiple of 3.
  for (std::size_t end = row.size(); end >= 3; end -= 3) mirrored += "|" + row.substr(end - 3, 2);
  return mirrored;
}

// Compares two runs with each other, so it covers last frets for which no left-handed ruler is
// written out.
TEST(LeftHandedTest, RowsAreTheMirrorOfRightHandedOnes) {
  // The first element is spelled out as a vector because the braces alone do not give the list an
  // element type; the rest then convert to it.
  for (const std::vector<std::string>& instrument :
       {std::vector<std::string>{"--instrument", "bass"}, {"--instrument", "guitar-8"}, {"--frets", "12"},
        {"--tuning", "D,A,F#,D,A,D"}}) {
    // Element 1 is the option's value, such as "bass", which tells the four rounds apart.
    SCOPED_TRACE(instrument[1]);
    std::vector<std::string> right = instrument, left = instrument;
    right.push_back("Abm/G7");
    left.insert(left.end(), {"--left-handed", "Abm/G7"});
    const Outcome r = RunIn(right, "", Files::kShipped), l = RunIn(left, "", Files::kShipped);
    // ASSERT stops the test here, since comparing the rows of a failed run would only add noise.
    ASSERT_EQ(l.status, 0);
    const std::vector<std::string> rightLines = Lines(r.out), leftLines = Lines(l.out);
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(leftLines.size(), rightLines.size());
    // A heading, at least four strings and a ruler make six lines. Without this check an output
    // with no rows would pass, because the loop would compare nothing.
    ASSERT_GE(leftLines.size(), 6u);
    EXPECT_EQ(leftLines.front(), "Abm/G7");
    // Skips the heading at 0 and the ruler at the end. The ruler is no row of cells and its
    // right-handed form has no blanks after the last number, so it cannot be mirrored this way.
    // The index is therefore the string's number.
    for (std::size_t i = 1; i + 1 < leftLines.size(); ++i) {
      EXPECT_EQ(leftLines[i], MirroredCells(rightLines[i])) << "string " << i;
    }
  }
}



// Output under --voicings: the heading, then a line per shape with frets and labels, then the
// fingers if asked for, and last a column such as "no 9" for a tone left out. A chord without a
// shape is a note at status 0, and so is a known scale, even with blanks in it or over a chord. A
// text that fails, an undefined scale or --drop on a chord without four tones gives status 1, and
// later chords are still printed. --after changes which shape comes first: beside x35553 C is x 3
// 5 5 5 3 and not the open shape.
INSTANTIATE_TEST_SUITE_P(
    Voicings, RunPrinterTest,
    ::testing::Values(
        Case{"BestOne", {"--voicings", "1", "C"}, "", "C\n" + kCShape, "", 0},
        Case{"MovedTextIsPrinted", {"--transpose=-2", "--voicings", "1", "D"}, "", "C\n" + kCShape, "", 0},
        Case{"NoVoicing", {"--voicings", "3", "C7(b9,#9,11,#11,b13)"}, "", "C7(b9,#9,11,#11,b13)\n",
             "quivanto-print: no voicing of C7(b9,#9,11,#11,b13) on these strings\n", 0},
        Case{"LeftOutToneHasAColumnOfItsOwn", {"--notation", "lead-sheet", "--instrument", "ukulele", "--voicings", "1", "C13"},
             "", "C13\n2 0 0 1\tM6 p1 M3 m7\tno 9\n", "", 0},
        Case{"LeftOutColumnComesAfterTheFingers", {"--voicings", "1", "--fingers", "C7(b9,#9,#11,13)"}, "",
             "C7(b9,#9,#11,13)\n0 1 1 2 2 2\tM3 m7 m3 M6 m2 tt\t0 1 1 2 3 4\tno 1\n", "", 0},
        Case{"DropOfAChordOfOtherThanFourTones", {"--voicings", "1", "--drop", "2", "CM7(9)", "C7"}, "",
             "CM7(9)\nC7\nx x 2 3 1 3\t-- -- M3 m7 p1 p5\n",
             "quivanto-print: drop and close voicings are of four-tone chords; CM7(9) has 5 tones\n", 1},
        Case{"FiltersCombine", {"--voicings", "2", "--drop", "2", "--strings", "4-1", "--position", "5", "CM7"}, "",
             "CM7\nx x 5 5 5 7\t-- -- p5 p1 M3 M7\n", "", 0},
        Case{"FilterLettingNothingThrough", {"--voicings", "1", "--strings", "6,4,3,2", "--close", "C7"}, "", "C7\n",
             "quivanto-print: no voicing of C7 on these strings that the filters let through\n", 0},
        Case{"StringTheInstrumentLacks", {"--instrument", "ukulele", "--voicings", "1", "--strings", "5-2", "C"}, "", "",
             "quivanto-print: --strings: '5-2' names a string the instrument lacks: it has 4 strings\n", 2},
        Case{"AfterPutsTheShapeBeforeFirst", {"--voicings", "1", "--after", "x35553", "C"}, "",
             "C\nx 3 5 5 5 3\t-- p1 p5 p1 M3 p5\n", "", 0},
        Case{"AfterAShapeOfOtherStrings", {"--voicings", "1", "--after", "x3201", "C"}, "", "",
             "quivanto-print: --after: 'x3201' is 5 strings; the instrument has 6\n", 2},
        Case{"FollowTakesTheInputWhole", {"--voicings", "1", "--follow"}, "E7\nA7\nE7\n",
             "E7\n0 2 0 1 0 0\tp1 p5 m7 M3 p5 p1\nA7\nx 0 2 0 2 0\t-- p1 p5 m7 M3 p5\nE7\n0 2 0 1 0 0\tp1 p5 m7 M3 p5 p1\n",
             "", 0},
        Case{"ScaleGetsNone", {"--voicings", "3", "DscDorian"}, "", "DscDorian\n", kDorianFound + kDorianNone, 0},
        Case{"ScaleWithBlanksGetsNone", {"--voicings", "3", "D sc Dorian"}, "", "D sc Dorian\n",
             kDorianFound + "quivanto-print: D sc Dorian is a scale: no voicings\n", 0},
        Case{"ScaleOfAFlatRootSplitByABlankGetsNone", {"--voicings", "3", "B bscDorian"}, "", "B bscDorian\n",
             kDorianFound + "quivanto-print: B bscDorian is a scale: no voicings\n", 0},
        Case{"BareScaleGetsNone", {"--voicings", "all", "Dsc"}, "", "Dsc\n",
             kPrompt + "quivanto-print: Dsc is a scale: no voicings\n", 0},
        Case{"ScaleOverAChordGetsNone", {"--voicings", "3", "C/DscDorian"}, "", "C/DscDorian\n",
             kDorianFound + "quivanto-print: C/DscDorian is a scale: no voicings\n", 0},
        Case{"BareScaleOverAChordGetsNone", {"--voicings", "3", "C/Dsc"}, "", "C/Dsc\n",
             kPrompt + "quivanto-print: C/Dsc is a scale: no voicings\n", 0},
        Case{"UndefinedScaleIsAnError", {"--voicings", "2", "EscNone"}, "", "EscNone\n",
             kUndefined + "quivanto-print: EscNone is a scale: no voicings\n", 1},
        Case{"FirstLetterFails", {"--voicings", "2", "H7"}, "", "H7\n", kFirstLetter, 1},
        Case{"InputLines", {"--voicings", "1"}, "C\r\nDscDorian\n\nH7\n", "C\n" + kCShape + "DscDorian\nH7\n",
             kDorianFound + kDorianNone + kFirstLetter, 1},
        Case{"BassHoldsATriadOnThreeStrings", {"--instrument", "bass", "--voicings", "1", "C"}, "",
             "C\nx 3 2 0\t-- p1 M3 p5\n", "", 0},
        // The fingers: 1-4, 0 open, x muted, low string first.
        Case{"FingersAsAThirdColumn", {"--voicings", "1", "--fingers", "C", "F"}, "",
             "C\nx 3 2 0 1 0\t-- p1 M3 p5 p1 M3\tx 3 2 0 1 0\nF\n1 3 3 2 1 1\tp1 p5 p1 M3 p5 p1\t1 3 4 2 1 1\n", "",
             0},
        Case{"FingersOfInputLines", {"--voicings=1", "--fingers"}, "Am\n", "Am\nx 0 2 2 1 0\t-- p1 p5 p1 m3 p5\tx 0 2 3 1 0\n",
             "", 0}),
    [](const auto& info) { return info.param.name; });

// Whether the output of a run lists this voicing line.
bool Lists(const std::vector<std::string>& args, const std::string& line) {
  // The status is checked here so that a run that failed cannot pass for one that merely lacks the
  // line in an EXPECT_FALSE.
  const Outcome run = RunIn(args, "", Files::kShipped);
  EXPECT_EQ(run.status, 0);
  // The newline put in front lets the first line match like the others. Both ends are pinned so
  // that a shape is not found inside a longer one: "0 0 0 3" also stands at the end of "10 0 0 3".
  return ("\n" + run.out).find("\n" + line + "\n") != std::string::npos;
}

// The search gets the strings, frets and rule of the command line.
TEST(VoicingsTest, SearchFollowsTheCommandLine) {
  // A ukulele's high G lies above its C: 0 0 0 3 has C lowest on the preset,
  // but on G,C,E,A read by names (G lowest in octave 2) G is lowest.
  EXPECT_TRUE(Lists({"--instrument", "ukulele", "--voicings", "all", "C"}, "0 0 0 3\tp5 p1 M3 p1"));
  // The shipped ukulele lets any tone be lowest, as its players hold chords.
  EXPECT_TRUE(Lists({"--instrument", "ukulele", "--voicings", "1", "Am"}, "2 0 0 0\tp1 m3 p5 p1"));
  // The same frets and labels as the preset's case, so the difference comes from the octaves given
  // to the strings and not from the notes.
  EXPECT_FALSE(Lists({"--tuning", "A,E,C,G", "--voicings", "all", "C"}, "0 0 0 3\tp5 p1 M3 p1"));
  // Dropped D from the names of --tuning.
  EXPECT_TRUE(Lists({"--tuning", "E,B,G,D,A,D", "--voicings", "all", "D"}, "0 0 0 2 3 2\tp1 p5 p1 p5 p1 M3"));
  // In standard tuning the open low string is E, so these frets do not have D as their lowest tone
  // and the labels would differ too.
  EXPECT_FALSE(Lists({"--voicings", "all", "D"}, "0 0 0 2 3 2\tp1 p5 p1 p5 p1 M3"));
  // The open C with E lowest is an inversion.
  EXPECT_TRUE(Lists({"--inversions", "--voicings", "all", "C"}, "0 3 2 0 1 0\tM3 p1 M3 p5 p1 M3"));
  // The same line without --inversions, which shows that the option and not the search order lets
  // it in.
  EXPECT_FALSE(Lists({"--voicings", "all", "C"}, "0 3 2 0 1 0\tM3 p1 M3 p5 p1 M3"));
  // The last fret bounds the search.
  EXPECT_TRUE(Lists({"--instrument", "bass", "--voicings", "all", "C"}, "x 15 14 12\t-- p1 M3 p5"));
  // Frets 15 and 14 lie beyond 12. The preset's own 20 frets allowed them in the line before.
  EXPECT_FALSE(Lists({"--instrument", "bass", "--frets", "12", "--voicings", "all", "C"}, "x 15 14 12\t-- p1 M3 p5"));
  // The last fret itself can be played: 15 is enough for a shape that uses fret 15.
  EXPECT_TRUE(Lists({"--instrument", "bass", "--frets", "15", "--voicings", "all", "C"}, "x 15 14 12\t-- p1 M3 p5"));
}

TEST(VoicingsTest, AllIsEveryVoicingAndACountCutsTheList) {
  const Outcome all = RunIn({"--voicings", "all", "Am7"}, "", Files::kShipped);
  // A count far above the number of shapes is no error and gives the same text as "all".
  const Outcome many = RunIn({"--voicings", "100000", "Am7"}, "", Files::kShipped);
  const Outcome three = RunIn({"--voicings", "3", "Am7"}, "", Files::kShipped);
  const std::vector<std::string> lines = Lines(all.out);
  // Stops the test when the list is short, because begin() + 4 below would otherwise run past its
  // end.
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(many.out, all.out);
  // Four lines are the heading and three voicings. A count cuts the list from the back, so the
  // best shapes and their order stay the same.
  EXPECT_EQ(Lines(three.out), std::vector<std::string>(lines.begin(), lines.begin() + 4));
  EXPECT_EQ(lines[0], "Am7");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t tab = lines[i].find('\t');
    // Has to stop the test: with npos the iterator in the next check would point outside the
    // string.
    ASSERT_NE(tab, std::string::npos) << lines[i];
    // Six frets and six labels, each of one or two characters.
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].begin() + tab, ' '), 5) << lines[i];
    // Six labels of two characters and five blanks make 12 + 5 = 17. The sum also rules out a
    // further column, so no Am7 shape here leaves a tone out.
    EXPECT_EQ(lines[i].size() - tab - 1, 17u) << lines[i];
  }
}

// The threaded bulk path prints what one line at a time prints.
TEST(VoicingsTest, BulkInputGivesWhatEachLineGives) {
  // One text for each kind of result: shapes found, a scale with its notes, a failing first
  // letter, a chord without a shape, and two slash chords. Mixed like this, a block of input put
  // back in the wrong order would show in both streams.
  const std::vector<std::string> kinds = {"C", "DscDorian", "H7", "C7(b9,#9,11,#11,b13)", "Abm/G7", "C/E"};
  const std::vector<std::string> args = {"--instrument", "guitar-7", "--voicings", "2"};
  std::string input, out, err;
  for (const std::string& k : kinds) {
    std::vector<std::string> one = args;
    one.push_back(k);
    // One process-like run for each text, with the chord as an argument. The joined results are
    // what the bulk run has to reproduce.
    const Outcome run = RunIn(one, "", Files::kShipped);
    out += run.out;
    err += run.err;
  }
  std::string allOut, allErr;
  // Repeats the six texts 1500 times, which makes 9000 lines, and repeats the expected texts alike
  // instead of running the program once a line.
  for (int i = 0; i < 1500; ++i) {
    for (const std::string& k : kinds) input += k + "\n";
    allOut += out;
    allErr += err;
  }
  // The same options but no chord argument, so the texts are read from standard input.
  const Outcome run = RunIn(args, input, Files::kShipped);
  EXPECT_EQ(run.out, allOut);
  EXPECT_EQ(run.err, allErr);
  // The H7 lines fail, and a single failing text is enough for status 1 over the whole input.
  EXPECT_EQ(run.status, 1);
}

TEST(RunPrinterHelpTest, NamesEveryOption) {
  // The unreadable scale file shows that --help answers before any data file is opened; otherwise
  // the run would end with status 2.
  const Outcome run = RunIn({"--help"}, "", Files::kUnreadableScale);
  // rfind with position 0 can match at the very start and nowhere else, so this tests how the help
  // begins.
  EXPECT_EQ(run.out.rfind("Usage: quivanto-print [OPTIONS] [CHORD...]\n", 0), 0u) << run.out;
  // Options are listed with their value names, as the help prints them. The check below wants a
  // new line, two blanks, this text and one more blank, so "--scale F" is not satisfied by the
  // line of "--scales FILE". A new option has to be added here by hand.
  for (const char* option : {"--bar", "--transpose N", "--notation NAME", "--scales FILE", "--tuning-file FILE",
                             "--tuning NOTES", "--instrument NAME", "--frets N", "--left-handed", "--voicings N|all",
                             "--inversions", "--name",
                             "--picture FILE", "--dark", "--scale F", "--sound FILE", "--list-scales", "--list-instruments", "--help",
                             "--version", "--strings A-B", "--position N", "--drop 2|3|2+4", "--close", "--after FRETS",
                             "--follow", "--fingers", "--no-neck", "--paper a4|letter", "--song FILE", "--chordpro", "--toc",
                             "--text-size F", "--columns auto|N", "--capo N", "--capo best", "--capo-max M", "--show WHAT",
                             "--key", "--transpose-to KEY"}) {
    // Each at the start of a line of its own.
    EXPECT_NE(run.out.find("\n  " + std::string(option) + " "), std::string::npos) << option;
  }
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// With both streams on one sink the order shows: on a terminal each entry
// comes before its message, otherwise the output is gathered first.
TEST(RunPrinterOrderTest, TerminalGetsEachEntryBeforeItsMessage) {
  // One text with a hint, one without any message and one with an error, so both orders can be
  // told apart.
  const std::vector<std::string> args = {"--bar", "Dsc", "C", "H"};
  const std::string mode(ModeNameBar);
  // The last two arguments of RunIn stand for a terminal and for one shared stream. The hint comes
  // right after the first bar, before C is printed.
  EXPECT_EQ(RunIn(args, "", Files::kShipped, true, true).out,
            mode + "\n" + kPrompt + kC + "\n" + kEmpty + "\n" + kFirstLetter);
  // The same texts without a terminal: three bars first, then both messages in the order of their
  // texts.
  EXPECT_EQ(RunIn(args, "", Files::kShipped, false, true).out,
            mode + "\n" + kC + "\n" + kEmpty + "\n" + kPrompt + kFirstLetter);
}

TEST(RunPrinterBulkTest, LongInputKeepsEveryLineInOrder) {
  // Built in the same loop as the input, so line i of one belongs to line i of the other.
  std::string input, expected;
  for (int i = 0; i < 20000; ++i) {
    // Alternates chords and line ends over 20000 lines. A line lost, doubled or moved breaks the
    // pattern from there on, and a "\r" left on a text would reach the reader as part of the
    // chord.
    input += i % 2 ? "C\r\n" : "Dm7\n";
    expected += (i % 2 ? kC : kDm7Bar) + "\n";
  }
  const Outcome run = RunIn({"--bar"}, input, Files::kShipped);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace quivanto

// Bad Scale.txt and Tuning.txt files through quivanto-print, in-process and
// as the built program: each gets its message and sane output, none hangs.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "as_nobody.h"
#include "bad_data.h"
#include "datafile/temp_dir.h"
#include "run_printer.h"

namespace quivanto::testing {
namespace {

const std::string kUndefined = "Quivanto - [エラー]未定義のスケールです Scale.txt参照\n";
const std::string kFoundPrefix = "Quivanto - スケール名 : ";
// One open note a line, string 1 first: the standard tuning, the same as --tuning=E,B,G,D,A,E.
const std::string kTuningLines = "E\nB\nG\nD\nA\nE\n";

std::string Found(const std::string& title) { return kFoundPrefix + title + "\n"; }

std::string DorianLibrary() { return "scDorian\n" + std::string(kDorianBar) + "\n"; }

// The same rows run through a call inside the test process and through the built program. Both
// must give the same output and messages, apart from how folders are named.
enum class Surface { kInProcess, kProgram };

PrinterRun RunOn(Surface s, const std::vector<std::string>& args, const std::string& in, const std::string& dir) {
  return s == Surface::kInProcess ? RunInProcess(args, in, dir) : RunProgram(args, in, dir);
}

std::string SurfaceName(Surface s) { return s == Surface::kInProcess ? "InProcess" : "Program"; }

// The search goes on behind the inserted text, so a replacement that holds the searched text is
// not replaced again and the loop ends.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t p = 0; (p = text.find(from, p)) != std::string::npos; p += to.size()) {
    text.replace(p, from.size(), to);
  }
}

// A data file that is not a good file, named by an option or found by the
// lookup in the current folder; the other data file is good.
struct SpecialFileCase {
  std::string name;
  std::string file;  // Scale.txt or Tuning.txt
  bool named;        // --scales / --tuning-file, else found in the current folder
  PathKind kind;
  int status;
  std::string err;   // whole; {path} is the bad file, {dirs} the folders searched
  // When the run goes on, its output equals a run with good files holding
  // this library (empty or the Dorian one) and this --tuning.
  bool dorianLibrary = false;
  // Left empty in the rows with status 2, where there is no output to compare.
  std::string sameTuning;
};

// Six rows are written out; the rest come from crossing the files with the reasons in stops. Scale
// and Tuning give 7 named and 6 found rows each, Instruments gives 8, so there are 40 rows, and 80
// tests on the two surfaces.
std::vector<SpecialFileCase> SpecialFileCases() {
  const std::string standard = "E,B,G,D,A,E";
  // An empty Scale.txt is a library without scales, so the chord is undefined and the status 1. An
  // empty Tuning.txt that was found is no error: it acts as six strings without names, which is
  // what the five commas of ",,,,," give.
  std::vector<SpecialFileCase> cases = {
      {"ScaleNamedEmpty", "Scale.txt", true, PathKind::kEmpty, 1, "{undefined}", false, standard},
      {"ScaleFoundMissing", "Scale.txt", false, PathKind::kMissing, 1,
       "quivanto-print: Scale.txt: not found (looked in {dirs}); using an empty scale library\n{undefined}", false,
       standard},
      {"ScaleFoundEmpty", "Scale.txt", false, PathKind::kEmpty, 1, "{undefined}", false, standard},
      // A named tuning file holds its strings, one a line: none is too few.
      {"TuningNamedEmpty", "Tuning.txt", true, PathKind::kEmpty, 2,
       "quivanto-print: {path}: 0 lines, but a tuning file holds 4 to 8 open notes, one a line, string 1 first\n"},
      {"TuningFoundMissing", "Tuning.txt", false, PathKind::kMissing, 0,
       "quivanto-print: Tuning.txt: not found (looked in {dirs}); using the standard tuning E,B,G,D,A,E\n{found}",
       true, standard},
      {"TuningFoundEmpty", "Tuning.txt", false, PathKind::kEmpty, 0, "{found}", true, ",,,,,"},
  };
  // Every file that is there but cannot be read stops the run, named or found.
  const struct {
    const char* name;
    PathKind kind;
    const char* reason;
  } stops[] = {{"Missing", PathKind::kMissing, "No such file or directory"},
               {"Folder", PathKind::kFolder, "Is a directory"},
               {"Fifo", PathKind::kFifo, "not a regular file"},
               {"Unreadable", PathKind::kUnreadable, "Permission denied"},
               {"Device", PathKind::kDevice, "not a regular file"},
               {"TooLarge", PathKind::kTooLarge, "File too large"},
               {"TooManyLines", PathKind::kTooManyLines, "more than 1000000 lines"}};
  for (const std::string file : {"Scale", "Tuning"}) {
    for (const bool named : {true, false}) {
      for (const auto& stop : stops) {
        // A file that is merely not found has its own rows above: the run goes on with a default
        // and the message lists the folders searched.
        if (stop.kind == PathKind::kMissing && !named) continue;
        cases.push_back({file + (named ? "Named" : "Found") + stop.name, file + ".txt", named, stop.kind, 2,
                         "quivanto-print: " + file + ".txt: cannot read {path}: " + stop.reason + "\n"});
      }
    }
  }
  // Instruments.txt is only ever found, and only read for --instrument: a
  // preset that cannot be had stops the run.
  cases.push_back({"InstrumentsFoundMissing", "Instruments.txt", false, PathKind::kMissing, 2,
                   "quivanto-print: Instruments.txt: not found (looked in {dirs})\n"});
  cases.push_back({"InstrumentsFoundEmpty", "Instruments.txt", false, PathKind::kEmpty, 2,
                   "quivanto-print: unknown instrument 'guitar'; known: none\n"});
  for (const auto& stop : stops) {
    // Instruments.txt not being found is the row above, with another message.
    if (stop.kind == PathKind::kMissing) continue;
    cases.push_back({std::string("InstrumentsFound") + stop.name, "Instruments.txt", false, stop.kind, 2,
                     std::string("quivanto-print: Instruments.txt: cannot read {path}: ") + stop.reason + "\n"});
  }
  return cases;
}

// GoogleTest finds these overloads by the argument's type and shows the row's name in place of its
// raw bytes.
void PrintTo(const SpecialFileCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(Surface s, std::ostream* os) { *os << SurfaceName(s); }

class SpecialFileTest : public ::testing::TestWithParam<std::tuple<SpecialFileCase, Surface>> {};

TEST_P(SpecialFileTest, ReportsTheFileAndGoesOnOrStops) {
  const auto& [c, surface] = GetParam();
  // Only the in-process run takes this way, as it reads the file with the rights of the test
  // itself. The child is no longer root, so there the condition is false and the row runs to its
  // end.
  if (c.kind == PathKind::kUnreadable && geteuid() == 0 && surface == Surface::kInProcess) {
    const NobodyRun run = RerunAsNobody();
    if (run == NobodyRun::kCannotRun) GTEST_SKIP() << "root reads every file, and nobody cannot run this test";
    EXPECT_EQ(run, NobodyRun::kPassed) << "as nobody";
    return;
  }

  TempDir dir;
  const bool scale = c.file == "Scale.txt";
  // Both files start out good, so whatever is reported comes from the one file that is made bad
  // below.
  dir.Write("Scale.txt", DorianLibrary());
  dir.Write("Tuning.txt", kTuningLines);
  std::vector<std::string> args = {"CscDorian"};
  if (c.file == "Instruments.txt") args.insert(args.begin(), {"--instrument", "guitar"});
  std::string path = dir / c.file;
  if (c.named) {
    // The named file gets a folder of its own, and the good file of the same name stays in the
    // current folder. A run that fell back on it would not give the expected message.
    path = dir / ("named/" + c.file);
    dir.Write("named/.keep", "");
    args.insert(args.begin(), {scale ? "--scales" : "--tuning-file", path});
  } else {
    // Clears the good file away so that MakePath finds the name free; for kMissing this is the
    // whole step.
    std::remove(path.c_str());
  }
  MakePath(path, c.kind);

  const PrinterRun r = RunOn(surface, args, "", dir.path());

  std::string err = c.err;
  // The program's current folder is the first place looked in, named ".".
  const bool relative = surface == Surface::kProgram && !c.named;
  ReplaceAll(err, "{path}", relative ? "./" + c.file : path);
  // The folders searched depend on the surface, so the list is built for this run instead of being
  // written in the row.
  ReplaceAll(err, "{dirs}", SearchedDirs(dir.path(), surface == Surface::kProgram));
  ReplaceAll(err, "{undefined}", kUndefined);
  ReplaceAll(err, "{found}", Found("scDorian"));
  EXPECT_EQ(r.err, err);
  EXPECT_EQ(r.status, c.status);
  // A stopped run prints nothing on standard output, not even for the chord that was asked for.
  if (c.status == 2) {
    EXPECT_EQ(r.out, "");
    return;
  }
  TempDir good;
  const std::string library = good.Write("library.txt", c.dorianLibrary ? DorianLibrary() : "");
  // The run to compare with gets its library and tuning by option, so it does not depend on the
  // lookup being tested.
  const PrinterRun same = RunInProcess({"--scales", library, "--tuning=" + c.sameTuning, "CscDorian"}, "", good.path());
  EXPECT_EQ(r.out, same.out);
  // The two runs could agree by both printing nothing; the echoed chord, 9 characters and a line
  // break, rules that out.
  EXPECT_EQ(r.out.substr(0, 10), "CscDorian\n");
}

// The names are made of letters only, as GoogleTest allows no blanks or punctuation in them:
// ScaleNamedEmpty becomes ScaleNamedEmptyInProcess.
INSTANTIATE_TEST_SUITE_P(Printer, SpecialFileTest,
                         ::testing::Combine(::testing::ValuesIn(SpecialFileCases()),
                                            ::testing::Values(Surface::kInProcess, Surface::kProgram)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + SurfaceName(std::get<1>(info.param));
                         });

// A folder in the lookup whose path is too long to name a file holds none:
// the lookup goes on to the program's folder.
TEST(LookupTest, AnOverlongDataHomeIsPassedOver) {
  TempDir dir;
  dir.Write("bin/Scale.txt", DorianLibrary());
  dir.Write("bin/Tuning.txt", kTuningLines);
  dir.Write("cwd/.keep", "");
  PrinterEnvironment env;
  env.data.currentDir = dir / "cwd";
  // 5000 characters are more than the 4096 Linux takes for a path, so opening anything below this
  // folder fails with an error other than a missing file.
  env.data.xdgDataHome = "/" + std::string(5000, 'x');
  env.data.executableDir = dir / "bin";
  const PrinterRun r = RunInProcess({"--bar", "CscDorian"}, "", env);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kDorianBar) + "\n");
  EXPECT_EQ(r.err, Found("scDorian"));
}

// A Scale.txt whose content is bad in some way, given by --scales.
struct ContentCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> chords;
  int status;
  std::string out;
  std::string err;
};

std::string Titles(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += "scS" + std::to_string(i) + "\n";
  return s;
}

const std::string kBar = std::string(kDorianBar) + "\n";
// 1 << 20 is 1048576 characters without a line break.
const std::string kMiB(1 << 20, 'x');

// Bad content is no reason to stop: where a title can still be matched the status is 0, and only
// the garbage, which holds no such scale, gives 1. Bytes that are not valid UTF-8 are read as
// CP932: C3 before a bracket is no UTF-8 sequence, so it comes out as the half-width ﾃ. A bar line
// that is too long is cut to 12 cells of 3 characters, and a title with no line after it has an
// empty bar.
std::vector<ContentCase> ContentCases() {
  return {
      {"BinaryGarbage", RandomBytes(1 << 16, 1), {"--bar", "CscDorian"}, 1, std::string(kEmptyBarLine), kUndefined},
      {"InvalidUtf8ReadAsCp932", "scDorian \xC3\x28\n" + kBar, {"--bar", "CscDorian"}, 0, kBar,
       Found("scDorian ﾃ(")},
      {"InvalidCp932", "scDorian \x81\x20\xFD|\x84\n" + kBar, {"--bar", "CscDorian"}, 0, kBar,
       Found("scDorian ? ?|?")},
      {"NulBytes", std::string("scN\0ul\n", 7) + kBar, {"--bar", "CscN"}, 0, kBar,
       Found(std::string("scN\0ul", 6))},
      {"LineOf1MiB", kMiB + "\n" + DorianLibrary(), {"--bar", "CscDorian"}, 0, kBar, Found("scDorian")},
      {"TitleOf1MiB", "scLong" + kMiB + "\n" + kBar, {"--bar", "CscLong"}, 0, kBar, Found("scLong" + kMiB)},
      {"BarLineOf1MiB", "scWide\n" + Repeat("p1|", 1 << 18) + "\n", {"--bar", "CscWide"}, 0,
       Repeat("p1|", 12) + "\n", Found("scWide")},
      {"HundredThousandScales", ManyScales(100000), {"--bar", "CscS99999", "CscS5"}, 0, kBar + kBar,
       Found("scS99999") + Found("scS5")},
      {"HundredThousandScalesListed", ManyScales(100000), {"--list-scales"}, 0, Titles(100000), ""},
      {"LineOf1MiBOfSc", Repeat("sc", 1 << 19) + "\n" + kBar, {"--bar", "CscSc", "Csc" + Repeat("sc", 5000)}, 0,
       kBar + kBar, Found(Repeat("sc", 1 << 19)) + Found(Repeat("sc", 1 << 19))},
      {"TitleOnTheLastLine", DorianLibrary() + "scLast", {"--bar", "CscLast"}, 0, "\n", Found("scLast")},
      {"TitleOnTheLastLineDiagram", DorianLibrary() + "scLast\r\n", {"CscLast"}, 0,
       "CscLast\n" + Repeat("\n", 6) + " 0  1     3     5     7     9       12       15    17    19    21\n",
       Found("scLast")},
  };
}

class ScaleContentTest : public ::testing::TestWithParam<Surface> {};

// All rows run inside one test for each surface, so the trace has to name the row that failed.
TEST_P(ScaleContentTest, EveryBadLibraryGivesItsMessageAndSaneOutput) {
  for (const ContentCase& c : ContentCases()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The tuning is given as an option because this folder has no Tuning.txt, and the message
    // about that would mix with the expected ones.
    std::vector<std::string> args = {"--scales", dir.Write("Scale.txt", c.bytes), "--tuning=E,B,G,D,A,E"};
    args.insert(args.end(), c.chords.begin(), c.chords.end());
    const PrinterRun r = RunOn(GetParam(), args, "", dir.path());
    EXPECT_EQ(r.status, c.status);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, which can be over a
    // megabyte long; 200 characters are enough to see what went wrong.
    EXPECT_TRUE(r.out == c.out) << r.out.substr(0, 200);
    EXPECT_TRUE(r.err == c.err) << r.err.substr(0, 200);
  }
}

INSTANTIATE_TEST_SUITE_P(Printer, ScaleContentTest, ::testing::Values(Surface::kInProcess, Surface::kProgram),
                         [](const auto& info) { return SurfaceName(info.param); });

// A text of any length placed at a root: characters 37 - 3k to 72 - 3k of the
// doubled text, as far as it reaches.
std::string PlacedAt(int k, const std::string& bar) {
  const std::string doubled = bar + bar;
  // The root k is in semitones above C and at most 12, or the unsigned subtraction would wrap. For
  // k = 0 the skip is 36, the second copy of a full bar; for k = 2 it is 30, so the last two cells
  // of the bar come first. A line of 18 characters doubles to 36: nothing is left for k = 0, and 6
  // characters for k = 2.
  const std::size_t skip = 36 - 3 * static_cast<std::size_t>(k);
  return skip < doubled.size() ? doubled.substr(skip, 36) : "";
}

TEST(BarLineLengthTest, EveryWrongLengthPrintsAsResolutionLeavesIt) {
  for (const std::string& bar : WrongLengthBars()) {
    SCOPED_TRACE("bar line of " + std::to_string(bar.size()) + " characters");
    TempDir dir;
    // A second scale follows, so the odd line is not the last of the file and a reader that ran
    // past its end would pick up the next title.
    const std::string library = dir.Write("Scale.txt", "scOdd\n" + bar + "\nscNext\n" + std::string(kDorianBar));
    const PrinterRun r = RunInProcess({"--scales", library, "--tuning=E,B,G,D,A,E", "--bar", "CscOdd", "DscOdd"}, "", dir.path());
    EXPECT_EQ(r.status, 0);
    // C is root 0 and D root 2. An empty bar gives two empty lines, not missing ones.
    EXPECT_EQ(r.out, PlacedAt(0, bar) + "\n" + PlacedAt(2, bar) + "\n");
    EXPECT_EQ(r.err, Found("scOdd") + Found("scOdd"));

    const PrinterRun diagram = RunInProcess({"--scales", library, "--tuning=E,B,G,D,A,E", "DscOdd/E"}, "", dir.path());
    EXPECT_EQ(diagram.status, 0);
    // The chord's name, six strings and the line of fret numbers make 8 lines, however short the
    // bar is.
    EXPECT_EQ(std::count(diagram.out.begin(), diagram.out.end(), '\n'), 8);
    EXPECT_EQ(diagram.out.substr(0, 9), "DscOdd/E\n");
  }
}

}  // namespace
}  // namespace quivanto::testing

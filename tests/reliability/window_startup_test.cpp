// Bad Scale.txt and Tuning.txt files at the window's start-up, offscreen:
// the error box names each file that could not be opened, start-up goes on,
// and the first chord text still gives six sane rows.
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "as_nobody.h"
#include "bad_data.h"
#include "datafile/data_file.h"
#include "engine/interval_bar.h"
#include "datafile/temp_dir.h"
#include "window/form1.h"

namespace quivanto::testing {
namespace {

const std::string kScaleError = "ファイル Scale.txt は開けません.";
const std::string kTuningError = "ファイル Tuning.txt は開けません.";
// The window's title carries no line break, unlike the message the printer writes to standard
// error.
const std::string kUndefinedTitle = "Quivanto - [エラー]未定義のスケールです Scale.txt参照";
const std::vector<std::string> kStandard = {"E", "B", "G", "D", "A", "E"};

// What a user would see after start-up and one chord text. Texts compared with Japanese literals
// are converted to UTF-8; fields and rows keep their bytes, so that a row's size is its number of
// CP932 bytes.
struct Startup {
  std::vector<std::string> errors;  // UTF-8, one per call of the error sink
  std::vector<std::string> tuning;  // the six fields, CP932
  std::string title;                // UTF-8, after the chord text was typed
  std::vector<std::string> rows;    // L1string to L6string, CP932
};

// Creates the window on the folder's data files and gives it a chord text.
Startup StartWindow(const TempDir& dir, const std::string& chord) {
  DataEnvironment data;
  data.currentDir = dir.path();
  data.xdgDataHome = dir / "xdg";
  data.home = dir.path();
  // Declared before the form and so destroyed after it: the error sink holds a reference to this
  // object for as long as the form exists.
  Startup s;
  TForm1 form(data, [&s](std::string_view text) { s.errors.push_back(Cp932ToUtf8(text)); });
  // The fields are read before the chord text is set, so they show what start-up alone put there.
  for (const char* name : {"E1string", "E2string", "E3string", "E4string", "E5string", "E6string"}) {
    s.tuning.push_back(form.Find<ui::Edit>(name)->Text());
  }
  form.ECh1->SetText(chord);
  s.title = Cp932ToUtf8(form.Caption());
  for (const char* name : {"L1string", "L2string", "L3string", "L4string", "L5string", "L6string"}) {
    s.rows.push_back(form.Find<ui::Label>(name)->Caption());
  }
  return s;
}

const std::string kBlankRow = Repeat("  |", 23);
// CscDorian over the standard tuning, string 1 (E) first.
std::vector<std::string> DorianRows(const std::vector<std::string>& tuning) {
  std::vector<std::string> rows;
  for (const std::string& note : tuning) {
    // Three copies are needed for the longest reach: a row starting at cell 11 ends after 11 + 23
    // = 34 cells, more than the 24 of two copies but within the 36 of three.
    const std::string doubled = Repeat(kDorianBar, 3);
    // The bar starts at C, so a string's row starts at its open note: E is cell 4, which is offset
    // 12. The index must not be negative, since the cast would turn it into a huge offset and
    // substr would throw.
    rows.push_back(doubled.substr(3 * static_cast<std::size_t>(NoteIndex(note)), 69));
  }
  return rows;
}

// One bad file and what start-up must make of it. When kind is set it decides what is put at the
// path and bytes is ignored.
struct StartupCase {
  std::string name;
  std::string file;                   // the bad one; the other is good
  std::optional<PathKind> kind;       // a bad kind of path, or
  std::string bytes;                  // these contents
  std::vector<std::string> errors;    // the error box's text, one line per file
  std::vector<std::string> tuning;    // the six fields after start-up
  bool scalesLoaded;                  // CscDorian is found
};

std::vector<StartupCase> StartupCases() {
  std::vector<StartupCase> cases;
  const struct {
    const char* name;
    PathKind kind;
  } kinds[] = {{"Missing", PathKind::kMissing},
               {"Folder", PathKind::kFolder},
               {"Fifo", PathKind::kFifo},
               {"Device", PathKind::kDevice},
               {"Unreadable", PathKind::kUnreadable},
               {"TooLarge", PathKind::kTooLarge},
               {"TooManyLines", PathKind::kTooManyLines}};
  // Each of these kinds cannot be opened as a data file, so each gives an error. Without Scale.txt
  // no scale is known, but without Tuning.txt the fields take the standard tuning and scales still
  // work.
  for (const auto& k : kinds) {
    cases.push_back({std::string("Scale") + k.name, "Scale.txt", k.kind, "", {kScaleError}, kStandard, false});
    cases.push_back({std::string("Tuning") + k.name, "Tuning.txt", k.kind, "", {kTuningError}, kStandard, true});
  }
  const std::string dorian = "scDorian\n" + std::string(kDorianBar) + "\n";
  const std::vector<std::string> none;
  // An empty file opens normally: there is no error box, and the missing scale shows only when a
  // chord text asks for it.
  cases.push_back({"ScaleEmpty", "Scale.txt", PathKind::kEmpty, "", none, kStandard, false});
  cases.push_back({"ScaleGarbage", "Scale.txt", std::nullopt, RandomBytes(1 << 16, 3), none, kStandard, false});
  // The length 13 keeps the NUL and the line break after it. The junk follows the name and a
  // space, and scDorian must still be found.
  cases.push_back({"ScaleInvalidUtf8AndNul", "Scale.txt", std::nullopt,
                   std::string("scDorian \xC3(\0\n", 13) + std::string(kDorianBar) + "\n", none, kStandard, true});
  cases.push_back({"ScaleLineOf1MiB", "Scale.txt", std::nullopt, std::string(1 << 20, 'x') + "\n" + dorian, none,
                   kStandard, true});
  // The wanted scale stands behind all the others, so it is found only if the whole file was
  // loaded.
  cases.push_back({"Scale100000Scales", "Scale.txt", std::nullopt, ManyScales(100000) + dorian, none, kStandard,
                   true});
  // An empty file leaves the fields empty, unlike a file that cannot be opened, which gives the
  // standard tuning.
  cases.push_back({"TuningEmpty", "Tuning.txt", PathKind::kEmpty, "", none, {"", "", "", "", "", ""}, true});
  // CR LF and a lone CR both end a line, the last line needs no line end, and fields without a
  // line stay empty.
  cases.push_back({"TuningThreeLines", "Tuning.txt", std::nullopt, "D\r\nA\rF#", none, {"D", "A", "F#", "", "", ""},
                   true});
  cases.push_back({"TuningLineOf1000", "Tuning.txt", std::nullopt, std::string(1000, 'E') + "\nB\nG\nD\nA\nE\n",
                   none, {std::string(1000, 'E'), "B", "G", "D", "A", "E"}, true});
  return cases;
}

// GoogleTest finds this through the namespace of StartupCase and prints the name; otherwise it
// would dump the object's raw bytes.
void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }

class WindowStartupTest : public ::testing::TestWithParam<StartupCase> {};

TEST_P(WindowStartupTest, ReportsEachFileAndStillDrawsTheChord) {
  const StartupCase& c = GetParam();
  // Permission bits do not stop root, so the file would open and the case would prove nothing. The
  // test is run again as nobody and that result is taken instead.
  if (c.kind == PathKind::kUnreadable && geteuid() == 0) {
    const NobodyRun run = RerunAsNobody();
    if (run == NobodyRun::kCannotRun) GTEST_SKIP() << "root reads every file, and nobody cannot run this test";
    EXPECT_EQ(run, NobodyRun::kPassed) << "as nobody";
    return;
  }
  TempDir dir;
  dir.Write("Scale.txt", "scDorian\n" + std::string(kDorianBar) + "\n");
  dir.Write("Tuning.txt", "E\nB\nG\nD\nA\nE\n");
  const std::string path = dir / c.file;
  // The good file is removed first, so that the bad one is made at a free path and kMissing has
  // nothing left there.
  std::remove(path.c_str());
  if (c.kind) {
    MakePath(path, *c.kind);
  } else {
    dir.Write(c.file, c.bytes);
  }

  const Startup s = StartWindow(dir, "CscDorian");

  if (c.errors.empty()) {
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
  } else {
    ASSERT_EQ(s.errors.size(), 1u);
    std::string text;
    for (const std::string& line : c.errors) text += (text.empty() ? "" : "\n") + line;
    EXPECT_EQ(s.errors.front(), text);
  }
  EXPECT_EQ(s.tuning, c.tuning);
  if (c.scalesLoaded) {
    // Searching backwards from position 0 tests only the start of the title, so whatever follows
    // the scale's name does not matter.
    EXPECT_EQ(s.title.rfind("Quivanto - スケール名 : scDorian", 0), 0u) << s.title.substr(0, 80);
    EXPECT_EQ(s.rows, DorianRows(s.tuning));
  } else {
    EXPECT_EQ(s.title, kUndefinedTitle);
    EXPECT_EQ(s.rows, std::vector<std::string>(6, kBlankRow));
  }
}

INSTANTIATE_TEST_SUITE_P(Window, WindowStartupTest, ::testing::ValuesIn(StartupCases()),
                         [](const auto& info) { return info.param.name; });

TEST(WindowStartupEdgeTest, BothFilesMissingGiveOneBoxNamingBoth) {
  TempDir dir;
  const Startup s = StartWindow(dir, "Am7");
  // Both failures are collected into one call of the sink, with Scale.txt named first.
  ASSERT_EQ(s.errors.size(), 1u);
  EXPECT_EQ(s.errors.front(), kScaleError + "\n" + kTuningError);
  EXPECT_EQ(s.tuning, kStandard);
  for (const std::string& row : s.rows) EXPECT_EQ(row.size(), 69u);
}

// The program may set any text into the chord field; the rows stay 23 cells.
TEST(WindowStartupEdgeTest, HugeAndRandomChordTextsLeaveSaneRows) {
  TempDir dir;
  dir.Write("Scale.txt", "scDorian\n" + std::string(kDorianBar) + "\n");
  dir.Write("Tuning.txt", "E\nB\nG\nD\nA\nE\n");
  // The first two texts are 100,000 characters each. The random ones differ in their start: with a
  // C in front the bytes are read past the root, without it the first letter itself is random.
  const std::string texts[] = {"C" + Repeat("m7", 49999) + "m", "Csc" + std::string(99997, 'x'),
                               "C" + RandomBytes(4096, 9), RandomBytes(4096, 10)};
  for (const std::string& chord : texts) {
    SCOPED_TRACE(chord.substr(0, 8));
    const Startup s = StartWindow(dir, chord);
    EXPECT_TRUE(s.errors.empty());
    for (const std::string& row : s.rows) EXPECT_EQ(row.size(), 69u);
    EXPECT_TRUE(s.title.empty() || s.title.rfind("Quivanto - ", 0) == 0) << s.title.substr(0, 80);
  }
}

TEST(WindowStartupEdgeTest, BarLinesOfEveryWrongLengthLeaveRowsOfAtMost23Cells) {
  for (const std::string& bar : WrongLengthBars()) {
    SCOPED_TRACE("bar line of " + std::to_string(bar.size()) + " characters");
    TempDir dir;
    // The scale scLast is the end of the file, with neither a bar line nor a line break after it.
    dir.Write("Scale.txt", "scOdd\n" + bar + "\nscLast");
    dir.Write("Tuning.txt", "E\nB\nG\nD\nA\nE\n");
    for (const char* chord : {"DscOdd/E", "CscLast"}) {
      const Startup s = StartWindow(dir, chord);
      EXPECT_TRUE(s.errors.empty());
      // An upper limit and not an exact size, because a bar line that is too short may leave a
      // shorter row.
      for (const std::string& row : s.rows) EXPECT_LE(row.size(), 69u);
    }
  }
}

}  // namespace
}  // namespace quivanto::testing

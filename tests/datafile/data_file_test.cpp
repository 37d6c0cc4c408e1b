#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "datafile/data_file.h"
#include "temp_dir.h"

namespace quivanto {
namespace {

using testing::TempDir;
using Lines = std::vector<std::string>;

const std::string kData = QUIVANTO_TEST_DATA;

TEST(ReadDataFileTest, SplitsLinesAtEveryLineEnd) {
  EXPECT_EQ(ReadDataFile(kData + "/tuning_crlf.txt").lines, (Lines{"D", "A", "F#", "D", "A", "D"}));
  // CR LF is one line end, a lone CR or LF is one each, so the two LFs in a row leave an empty
  // line; d counts as a line though nothing ends it.
  EXPECT_EQ(DataFileFromBytes("a\r\nb\rc\n\nd", "x").lines, (Lines{"a", "b", "c", "", "d"}));
  // Lines are not trimmed and a line holding only CR LF stays empty.
  EXPECT_EQ(DataFileFromBytes("E \r\n\r\n bb\n", "x").lines, (Lines{"E ", "", " bb"}));
}

TEST(ReadDataFileTest, Cp932FileReadsLikeItsUtf8Twin) {
  const DataFile utf8 = ReadDataFile(kData + "/scales.txt");
  const DataFile cp932 = ReadDataFile(kData + "/scales_cp932_crlf.txt");
  // Both reads must have worked before the comparison: two failed reads would hold equal, empty
  // lines and pass it.
  ASSERT_TRUE(utf8.ok) << utf8.error;
  ASSERT_TRUE(cp932.ok) << cp932.error;
  EXPECT_EQ(cp932.lines, utf8.lines);
  ASSERT_GE(utf8.lines.size(), 5u);
  EXPECT_EQ(utf8.lines[4], "scDorian \x83\x68\x83\x8A\x83\x41\x83\x93");  // ドリアン
}

TEST(ReadDataFileTest, TellsWhereCharactersCp932CannotHoldBecameQuestionMarks) {
  const auto lost = [](const DataFile& f) {
    std::string s;
    for (const LostCharacters& l : f.lost) s += std::to_string(l.line) + ":" + std::to_string(l.count) + " ";
    return s;
  };
  // ạ and ư have no CP932 form; ド has; a '?' of the file itself is no loss.
  EXPECT_EQ(lost(DataFileFromBytes("Ng\xE1\xBA\xA1?\r\n\xE3\x83\x89\n\xC6\xB0\xC6\xB0\n", "x")), "1:1 3:2 ");
  EXPECT_EQ(lost(DataFileFromBytes("\xEF\xBB\xBF\xE1\xBA\xA1\n", "x")), "1:1 ");
  // The Latin letters CP932 lacks are carried, not lost; beside them an emoji still is.
  EXPECT_EQ(lost(DataFileFromBytes("caf\xC3\xA9 \xC3\xB1 \xC5\x82\n\xC3\xBC\xF0\x9F\x98\x80\n", "x")), "2:1 ");
  // A CP932 file holds what it holds.
  EXPECT_EQ(lost(DataFileFromBytes("\x83\x68?\n", "x")), "");
  EXPECT_EQ(lost(DataFileFromBytes("plain?\n", "x")), "");
}

// Songs are read line by line: UTF-8 lines stay, others are read as CP932
// and listed when the file is UTF-8 elsewhere or when bytes of them are no
// CP932 either; a byte-order mark never stays.
TEST(TextFileTest, DecodesEachLineByItself) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
    std::vector<std::size_t> readAsCp932;
  };
  const Case cases[] = {
      {"UTF-8 throughout", "{t: 한국}\r\n[C]सुन्दर ½ – ά\n", {"{t: 한국}", "[C]सुन्दर ½ – ά"}, {}},
      {"CP932 throughout reads silently", "{t: \x83\x68}\n[C]\x82\xa0\n", {"{t: ド}", "[C]あ"}, {}},
      {"a CP932 line in a UTF-8 file", "{t: é}\n\x83\x68\x83\x8A\nど\n", {"{t: é}", "ドリ", "ど"}, {2}},
      {"a Latin-1 byte in a UTF-8 file", "{t: é}\ncaf\xE9 ok\n", {"{t: é}", "caf? ok"}, {2}},
      {"a mark then a stray byte keeps the title a directive", "\xEF\xBB\xBF{t: A}\n\x83\x68\n", {"{t: A}", "ド"}, {2}},
      {"a mark alone", "\xEF\xBB\xBF{t: A}\n", {"{t: A}"}, {}},
      {"a lead byte cut short", "\xEF\xBB\xBF" "a\x83\n", {"a?"}, {1}},
      // No UTF-8 line: the file is CP932, and a line it does not hold is told of.
      {"a Latin-1 byte in a file with no UTF-8", "{t: ?}\ncaf\xE9 ok\n\x83\x68?\n", {"{t: ?}", "caf? ok", "ド?"}, {2}},
      {"a lead byte cut short in a CP932 file", "\x83\x68\na\x83\n", {"ド", "a?"}, {2}},
  };
  for (const Case& c : cases) {
    const DataFile f = TextFileFromBytes(c.bytes, "s.cho");
    EXPECT_TRUE(f.ok) << c.name;
    EXPECT_EQ(f.lines, c.lines) << c.name;
    EXPECT_EQ(f.readAsCp932, c.readAsCp932) << c.name;
  }
}

TEST(ReadDataFileTest, ReadsARegularFile) {
  TempDir dir;
  const std::string path = dir.Write("Tuning.txt", "E\nB\n");
  const DataFile f = ReadDataFile(path);
  EXPECT_TRUE(f.ok);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.path, path);
  EXPECT_EQ(f.lines, (Lines{"E", "B"}));
  EXPECT_EQ(f.error, "");
}

// Each of these is refused with a message naming the file; none may block.
TEST(ReadDataFileTest, RefusesWhatIsNoRegularFile) {
  TempDir dir;
  std::filesystem::create_directory(dir / "Scale.txt");
  // Nothing opens this FIFO for writing, so a plain blocking open for reading would hang the test
  // here instead of failing it.
  ASSERT_EQ(mkfifo((dir / "Tuning.txt").c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool found;
    std::string error;
  };
  // Each message starts with the last part of the path, so /dev/null reports as null. found is
  // true wherever something stands at the path, even if it is of the wrong kind.
  const Case cases[] = {
      {dir / "Scale.txt", true, "Scale.txt: cannot read " + (dir / "Scale.txt") + ": Is a directory"},
      {dir / "Tuning.txt", true, "Tuning.txt: cannot read " + (dir / "Tuning.txt") + ": not a regular file"},
      {"/dev/null", true, "null: cannot read /dev/null: not a regular file"},
      {dir / "none.txt", false, "none.txt: cannot read " + (dir / "none.txt") + ": No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const DataFile f = ReadDataFile(c.path);
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.found, c.found);
    EXPECT_EQ(f.path, c.found ? c.path : "");
    EXPECT_TRUE(f.lines.empty());
    EXPECT_EQ(f.error, c.error);
  }
}

// env is filled by position: working folder, XDG data home, home folder, folder of the executable.
// An empty string means that the value is not known.
struct DirsCase {
  const char* name;
  DataEnvironment env;
  Lines dirs;
};

void PrintTo(const DirsCase& c, std::ostream* os) { *os << c.name; }

class DataSearchDirsTest : public ::testing::TestWithParam<DirsCase> {};

TEST_P(DataSearchDirsTest, ListsTheFoldersInOrder) { EXPECT_EQ(DataSearchDirs(GetParam().env), GetParam().dirs); }

// The last folder is derived from the executable's parent: /opt/q/bin gives /opt/q/share/quivanto,
// and / is its own parent, giving /share/quivanto. An empty working folder becomes ".", while an
// empty or relative XDG value falls back to the home folder. A folder that is both working and
// executable folder is listed once, at its earlier position.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataSearchDirsTest,
    ::testing::Values(
        DirsCase{"AbsoluteXdg", {"/w", "/x", "/h", "/opt/q/bin"},
                 {"/w", "/x/quivanto", "/opt/q/bin", "/opt/q/share/quivanto"}},
        DirsCase{"XdgUnset", {"", "", "/h", "/opt/q/bin"},
                 {".", "/h/.local/share/quivanto", "/opt/q/bin", "/opt/q/share/quivanto"}},
        DirsCase{"RelativeXdgIgnored", {"/w", "data", "/h/", "/usr/bin"},
                 {"/w", "/h/.local/share/quivanto", "/usr/bin", "/usr/share/quivanto"}},
        DirsCase{"NoHomeNoXdg", {"/w", "", "", "/usr/bin"}, {"/w", "/usr/bin", "/usr/share/quivanto"}},
        DirsCase{"NoExecutableDir", {"/w", "/x", "", ""}, {"/w", "/x/quivanto"}},
        DirsCase{"RepeatsDropped", {"/b", "", "", "/b"}, {"/b", "/share/quivanto"}},
        DirsCase{"ExecutableAtRoot", {"/w", "", "", "/"}, {"/w", "/", "/share/quivanto"}}),
    [](const auto& info) { return info.param.name; });

// A tree with the places of a lookup; the home folder is passed over because
// $XDG_DATA_HOME is set.
class Tree {
 public:
  // The values index kDirs in Dir, so both lists must keep the same order. Apart from kHome they
  // follow the search order.
  enum Place { kCwd, kXdg, kHome, kExe, kShare };
  DataEnvironment Env() const { return {dir_ / "cwd", dir_ / "xdg", dir_ / "home", dir_ / "opt/bin"}; }
  std::string Dir(Place p) const {
    static const char* const kDirs[] = {"cwd", "xdg/quivanto", "home/.local/share/quivanto", "opt/bin",
                                        "opt/share/quivanto"};
    return dir_ / kDirs[p];
  }
  // Every folder of the tree searchable by every user, as a home is.
  void OpenToAll() const {
    // The iterator below does not visit the folder it starts from, and mkdtemp makes that one for
    // its owner alone, so it is opened separately.
    std::filesystem::permissions(dir_.path(), std::filesystem::perms(0755));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path())) {
      if (entry.is_directory()) std::filesystem::permissions(entry.path(), std::filesystem::perms(0755));
    }
  }
  // Writes name into the place; returns its path.
  std::string Write(Place p, const std::string& name, const std::string& bytes) const {
    // TempDir::Write takes a name below its own folder, so the root and the slash after it are cut
    // from the full path: /tmp/t/cwd becomes cwd.
    return dir_.Write(Dir(p).substr(dir_.path().size() + 1) + "/" + name, bytes);
  }

 private:
  TempDir dir_;
};

TEST(LoadDataFileTest, UsesTheFirstPlaceThatHasTheFile) {
  struct Case {
    const char* name;
    std::vector<Tree::Place> holding;
    Tree::Place used;
  };
  const Case cases[] = {
      {"AllPlaces", {Tree::kCwd, Tree::kXdg, Tree::kExe, Tree::kShare}, Tree::kCwd},
      {"XdgBeforeExecutable", {Tree::kXdg, Tree::kExe, Tree::kShare}, Tree::kXdg},
      {"HomeIgnoredWhenXdgSet", {Tree::kHome, Tree::kExe}, Tree::kExe},
      {"ExecutableBeforeShare", {Tree::kExe, Tree::kShare}, Tree::kExe},
      {"InstalledLayout", {Tree::kShare}, Tree::kShare},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree;
    // The text carries the number of its place, G4 for kShare, so the check of lines proves which
    // file was read and not just which path was reported.
    for (Tree::Place p : c.holding) tree.Write(p, "Tuning.txt", "G" + std::to_string(p) + "\n");
    const DataFile f = LoadDataFile("Tuning.txt", tree.Env());
    EXPECT_TRUE(f.ok) << f.error;
    EXPECT_EQ(f.path, tree.Dir(c.used) + "/Tuning.txt");
    EXPECT_EQ(f.lines, (Lines{"G" + std::to_string(c.used)}));
  }
}

TEST(LoadDataFileTest, NamesEveryFolderWhenNoneHasTheFile) {
  Tree tree;
  // This copy lies in the one place the search must skip. The four folders named in the message
  // were never created, and are still listed.
  tree.Write(Tree::kHome, "Tuning.txt", "E\n");
  const DataFile f = LoadDataFile("Tuning.txt", tree.Env());
  EXPECT_FALSE(f.ok);
  EXPECT_FALSE(f.found);
  EXPECT_EQ(f.error, "Tuning.txt: not found (looked in " + tree.Dir(Tree::kCwd) + ", " + tree.Dir(Tree::kXdg) +
                         ", " + tree.Dir(Tree::kExe) + ", " + tree.Dir(Tree::kShare) + ")");
}

// Whatever stands first in the lookup and cannot be read ends it: the good
// file further down is not used.
TEST(LoadDataFileTest, AFileThatCannotBeReadStopsTheSearch) {
  struct Case {
    const char* name;
    Tree::Place place;
    void (*make)(const std::string& path);
    const char* reason;
    bool needsNonRoot;
  };
  const Case cases[] = {
      {"Folder", Tree::kCwd, [](const std::string& p) { std::filesystem::create_directories(p); },
       "Is a directory", false},
      {"Fifo", Tree::kXdg, [](const std::string& p) { mkfifo(p.c_str(), 0600); }, "not a regular file", false},
      {"NoReadPermission", Tree::kXdg,
       [](const std::string& p) {
         // The unnamed stream closes at the end of the statement, so the text is written before
         // the mode drops to 0.
         std::ofstream(p) << "scIonian\n";
         chmod(p.c_str(), 0);
       },
       "Permission denied", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && geteuid() == 0) continue;  // root reads every file
    Tree tree;
    // Writing any file creates the folder of the place, which mkfifo and the output stream need
    // but do not make themselves.
    tree.Write(c.place, ".keep", "");
    tree.Write(Tree::kExe, "Scale.txt", "scIonian\n");
    const std::string path = tree.Dir(c.place) + "/Scale.txt";
    c.make(path);
    const DataFile f = LoadDataFile("Scale.txt", tree.Env());
    EXPECT_FALSE(f.ok);
    EXPECT_TRUE(f.found);
    EXPECT_EQ(f.path, path);
    EXPECT_EQ(f.error, "Scale.txt: cannot read " + path + ": " + c.reason);
  }
}

// A place that cannot be searched (a home folder closed to the user) is a
// place without the file: the lookup goes on to the next.  Root searches
// every folder, so as root the lookup runs in a child that is nobody.
TEST(LoadDataFileTest, AFolderThatCannotBeSearchedIsAPlaceWithoutTheFile) {
  for (const bool further : {true, false}) {
    SCOPED_TRACE(further ? "found further on" : "found nowhere");
    Tree tree;
    tree.Write(Tree::kXdg, "Scale.txt", "scLocked\n");
    if (further) tree.Write(Tree::kExe, "Scale.txt", "scIonian\n");
    // Must come before the chmod below, which it would undo. Without it the child running as
    // nobody could not even enter the tree's root, and every place would look empty.
    tree.OpenToAll();
    // On a folder, 0600 leaves out the search bit: its owner may list the names but cannot reach
    // the files in it.
    chmod(tree.Dir(Tree::kXdg).c_str(), 0600);
    const std::string notFound = "Scale.txt: not found (looked in " + tree.Dir(Tree::kCwd) + ", " +
                                 tree.Dir(Tree::kXdg) + ", " + tree.Dir(Tree::kExe) + ", " +
                                 tree.Dir(Tree::kShare) + ")";
    // Returns a bool instead of using EXPECT macros because it may run in the forked child, whose
    // recorded failures would not reach the parent; the exit status carries the answer.
    const auto holds = [&] {
      const DataFile f = LoadDataFile("Scale.txt", tree.Env());
      if (further) return f.ok && f.path == tree.Dir(Tree::kExe) + "/Scale.txt";
      return !f.ok && !f.found && f.error == notFound;
    };
    if (geteuid() != 0) {
      EXPECT_TRUE(holds()) << LoadDataFile("Scale.txt", tree.Env()).error;
    } else {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // The user id goes last, since dropping root first would take away the right to change the
        // groups. Status 77 keeps a failure here apart from the 0 and 1 of the check.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
        // _exit runs no destructors, so the child leaves the tree and the test run to the parent.
        _exit(holds() ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot become nobody";
      EXPECT_EQ(WEXITSTATUS(status), 0) << "as nobody";
    }
    // TempDir's destructor restores the owner's rights on its top folder only, so this one has to
    // be searchable again before its contents can be removed.
    chmod(tree.Dir(Tree::kXdg).c_str(), 0755);
  }
}

}  // namespace
}  // namespace quivanto

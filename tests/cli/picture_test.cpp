// quivanto-print --picture end to end: the built program opens the built
// plugin and writes the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "run_program.h"

namespace quivanto {
namespace {

using testing::ReadBytes;
using testing::TempDir;

struct FileCase {
  const char* name;
  std::string args;
  std::string file;
  std::string start;  // what the file begins with
};

TEST(PictureProgramTest, WritesTheFileAndNothingElse) {
  const FileCase cases[] = {
      {"Svg", "--picture c.svg C", "c.svg", "<?xml"},
      {"SvgWithBoxes", "--voicings 4 --picture c.svg C 'Abm/G7'", "c.svg", "<?xml"},
      {"BassSvg", "--instrument bass --picture bass.svg E7", "bass.svg", "<?xml"},
      {"DarkLeftHandedPng", "--dark --left-handed --voicings 2 --picture c.png --scale 1 Am", "c.png", "\x89PNG"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const testing::ProgramRun run = testing::RunProgramIn(dir, "", QUIVANTO_PRINT, c.args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    const std::string bytes = ReadBytes(dir / ("cwd/" + c.file));
    EXPECT_EQ(bytes.substr(0, c.start.size()), c.start) << bytes.substr(0, 80);
  }
}

TEST(PictureProgramTest, TheChordTextsAreTextInTheSvg) {
  TempDir dir;
  const testing::ProgramRun run =
      testing::RunProgramIn(dir, "printf 'Dm7\\nC/E\\n' |", QUIVANTO_PRINT, "--voicings 1 --picture c.svg");
  EXPECT_EQ(run.status, 0);
  const std::string svg = ReadBytes(dir / "cwd/c.svg");
  EXPECT_NE(svg.find(">Dm7<"), std::string::npos);
  EXPECT_NE(svg.find(">C/E<"), std::string::npos);
}

// Messages go to standard error as always; a failing text is drawn blank and
// still counts.
TEST(PictureProgramTest, MessagesAndStatusAsInPrinting) {
  TempDir dir;
  const testing::ProgramRun run = testing::RunProgramIn(dir, "", QUIVANTO_PRINT, "--picture c.svg H7 C");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Quivanto - [Error]1文字目はA～Gにしてください\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "cwd/c.svg"));
}

TEST(PictureProgramTest, AFileThatCannotBeWrittenIsNamedWithStatusTwo) {
  TempDir dir;
  const testing::ProgramRun run = testing::RunProgramIn(dir, "", QUIVANTO_PRINT, "--picture no/such/c.svg C");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("quivanto-print: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("no/such/c.svg"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_EQ(run.status, 2);
}

// As nobody in a folder open to all, whose permission alone would let a
// rename replace any file in it: a file nobody may not write stays as it is.
TEST(PictureProgramTest, AFileTheUserMayNotWriteIsRefusedWithStatusTwo) {
  namespace fs = std::filesystem;
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to root and run the program as nobody";
  const struct {
    const char* file;
    uid_t owner;
    mode_t mode;
  } cases[] = {{"ro.svg", 65534, 0444}, {"root.svg", 0, 0644}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    fs::permissions(dir.path(), fs::perms(0755));
    const std::string path = dir.Write(std::string("cwd/") + c.file, "the old picture");
    fs::permissions(dir / "cwd", fs::perms(0777));
    ASSERT_EQ(chown(path.c_str(), c.owner, c.owner), 0);
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    const testing::ProgramRun run = testing::RunProgramIn(
        dir, "setpriv --reuid=65534 --regid=65534 --clear-groups", QUIVANTO_PRINT, std::string("--picture ") + c.file + " C");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("quivanto-print: ") + c.file + ": cannot write: Permission denied\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(ReadBytes(path), "the old picture");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, c.owner);
  }
}

// Installed, the plugin lies in <prefix>/lib/quivanto beside <prefix>/bin.
TEST(PictureProgramTest, FindsThePluginBelowLibWhenInstalled) {
  TempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "lib/quivanto");
  fs::copy_file(QUIVANTO_PRINT, dir / "bin/quivanto-print");
  fs::copy_file(QUIVANTO_PICTURE_PLUGIN, dir / "lib/quivanto/quivanto-picture.so");
  const testing::ProgramRun run = testing::RunProgramIn(dir, "", dir / "bin/quivanto-print", "--picture c.svg C");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir / "cwd/c.svg").substr(0, 5), "<?xml");

  fs::remove(dir / "lib/quivanto/quivanto-picture.so");
  const testing::ProgramRun missing = testing::RunProgramIn(dir, "", dir / "bin/quivanto-print", "--picture d.svg C");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("the picture plugin quivanto-picture.so is not installed (looked in "),
            std::string::npos)
      << missing.err;
  EXPECT_FALSE(fs::exists(dir / "cwd/d.svg"));
}

}  // namespace
}  // namespace quivanto

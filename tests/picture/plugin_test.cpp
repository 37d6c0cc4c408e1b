#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <filesystem>

#include "chords.h"
#include "temp_dir.h"

namespace quivanto {
namespace {

using testing::ReadBytes;
using testing::TempDir;

struct ProbeRun {
  int status = -1;
  std::string out, err;
};

// This test binary as the printer would be: a process with no Qt
// application, a display that does not exist and no runtime folder.
ProbeRun ProbeInAFreshProcess(const TempDir& dir, const std::string& file) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb DISPLAY=:97 '" + self +
                              "' --plugin-probe '" QUIVANTO_PICTURE_PLUGIN "' '" + file + "' >'" + dir / "out" +
                              "' 2>'" + dir / "err" + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(dir / "out"), ReadBytes(dir / "err")};
}

TEST(PicturePluginTest, WritesOffscreenWithoutADisplayAndSaysNothing) {
  for (const char* name : {"c.svg", "c.png"}) {
    TempDir dir;
    const ProbeRun run = ProbeInAFreshProcess(dir, dir / name);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_GT(ReadBytes(dir / name).size(), 1000u) << name;
  }
}

TEST(PicturePluginTest, AFailureComesBackAsItsMessage) {
  TempDir dir;
  const ProbeRun run = ProbeInAFreshProcess(dir, dir / "missing/c.svg");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, dir / "missing/c.svg" + ": cannot write: No such file or directory");
  EXPECT_EQ(run.err, "");
}

// In a program that has its own Qt application the plugin uses that one.
TEST(PicturePluginTest, KeepsTheCallersApplication) {
  void* handle = dlopen(QUIVANTO_PICTURE_PLUGIN, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  const auto write = reinterpret_cast<WritePictureFn>(dlsym(handle, kWritePictureSymbol));
  ASSERT_NE(write, nullptr);
  // Only the entry point is exported: the copy of the drawing inside stays private.
  EXPECT_EQ(dlsym(handle, "_ZN8quivanto7picture9PaintNeckER8QPainterRKNS_12ChordPictureERKNS_12PictureStyleE"),
            nullptr);
  QCoreApplication* app = QCoreApplication::instance();
  TempDir dir;
  std::string error;
  EXPECT_TRUE(write({dir / "c.svg", {testing::SixStringChord("C")}, {}}, error)) << error;
  EXPECT_EQ(QCoreApplication::instance(), app);
  EXPECT_NE(ReadBytes(dir / "c.svg").find("<title>C</title>"), std::string::npos);
  dlclose(handle);
}

}  // namespace
}  // namespace quivanto

// The window's rows need a Qt application, offscreen unless a platform is
// set; a row rerun as nobody drops root before anything else.
#include <gtest/gtest.h>

#include "as_nobody.h"

#ifdef QUIVANTO_RELIABILITY_WINDOW
#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>
#endif

int main(int argc, char** argv) {
  quivanto::testing::DropToNobodyIfAsked();
  ::testing::InitGoogleTest(&argc, argv);
#ifdef QUIVANTO_RELIABILITY_WINDOW
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without one, Qt makes /tmp/runtime-<user> and leaves it behind.
  std::string runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quivanto-runtime-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) runtime = pattern;
    if (!runtime.empty()) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  int status;
  {
    QApplication app(argc, argv);
    status = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  if (!runtime.empty()) std::filesystem::remove_all(runtime, ignored);
  return status;
#else
  return RUN_ALL_TESTS();
#endif
}

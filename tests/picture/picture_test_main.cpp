// Test main for the pictures: an offscreen Qt application, also when the
// build lists the tests without a display.  With --plugin-probe PLUGIN FILE
// it instead plays the printer: opens the plugin with no Qt application made
// and writes the neck of C to FILE twice, printing any error on standard
// output.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstring>
#include <iostream>

#include "chords.h"

namespace {

int ProbePlugin(const char* plugin, const char* file) {
  void* handle = dlopen(plugin, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::cout << dlerror() << '\n';
    return 3;
  }
  const auto write = reinterpret_cast<quivanto::WritePictureFn>(dlsym(handle, quivanto::kWritePictureSymbol));
  if (write == nullptr) {
    std::cout << "no " << quivanto::kWritePictureSymbol << '\n';
    return 3;
  }
  // Twice, as a printer might: the second call makes its application anew.
  std::string error;
  bool written = true;
  for (int call = 0; call < 2 && written; ++call) {
    written = write({file, {quivanto::testing::SixStringChord("C")}, {}}, error);
  }
  std::cout << error;
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--plugin-probe") == 0) return ProbePlugin(argv[2], argv[3]);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

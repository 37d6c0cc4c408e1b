// The printer's picture plugin, quivanto-picture.so: the only door through
// which quivanto-print reaches Qt, so that its text paths load none.
//
// Where the printer looks for it, in this order:
//   <program's folder>/quivanto-picture.so                  (the build folder)
//   <program's folder>/../lib/quivanto/quivanto-picture.so  (installed)
// The second is a plain lib/quivanto below the prefix, not the multiarch
// libdir, so that one rule serves every prefix.
#include <QGuiApplication>
#include <memory>

#include "picture/picture.h"

namespace {

// Qt's notes about runtime folders, fonts and platforms are not the user's
// business; a failure reaches the printer through `error`.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

// Writes the request's picture.  Makes an offscreen QGuiApplication when the
// process has none, whatever DISPLAY says, and keeps Qt silent meanwhile.
//   quivanto_write_picture({"x.svg", chords}, error) == true
extern "C" __attribute__((visibility("default"))) bool quivanto_write_picture(const quivanto::PictureRequest& request,
                                                                             std::string& error) {
  const QtMessageHandler previous = qInstallMessageHandler(Quiet);
  // Qt takes the options it reads out of argv, so each call builds it anew;
  // they outlive the application, which ends with this call.
  char name[] = "quivanto-print";
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* argv[] = {name, platformOption, platform, nullptr};
  int argc = 3;
  std::unique_ptr<QGuiApplication> app;
  if (QCoreApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);
  const bool written = quivanto::picture::WritePicture(request, error);
  app.reset();
  qInstallMessageHandler(previous);
  return written;
}

// The type the printer casts the symbol to must be this function's.
static_assert(std::is_same_v<decltype(&quivanto_write_picture), quivanto::WritePictureFn>);

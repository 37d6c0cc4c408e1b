#include "window/layer/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include "window/layer/qt_look.h"
#include "window/layer/qt_text.h"

namespace quivanto::ui {

Application::Application(int& argc, char** argv, const std::string& desktopFileName) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(desktopFileName));
  app_ = std::make_unique<QApplication>(argc, argv);
  InstallFontSubstitutes();
}

Application::~Application() = default;

void Application::SetIcon(const std::string& themeName, const std::vector<std::string>& files) {
  QIcon icon = QIcon::fromTheme(QString::fromStdString(themeName));
  for (auto it = files.begin(); icon.isNull() && it != files.end(); ++it) {
    const QString path = QString::fromStdString(*it);
    if (QFileInfo::exists(path)) icon = QIcon(path);
    if (!icon.isNull() && icon.availableSizes().isEmpty() && icon.pixmap(32).isNull()) icon = QIcon();
  }
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

int Application::Run() { return app_->exec(); }

std::unique_ptr<QMessageBox> MakeErrorBox(std::string_view caption, std::string_view cp932) {
  return std::make_unique<QMessageBox>(QMessageBox::Critical, ToQString(caption), ToQString(cp932),
                                       QMessageBox::Ok);
}

void Application::ShowError(std::string_view cp932) const { MakeErrorBox(title_, cp932)->exec(); }

}  // namespace quivanto::ui

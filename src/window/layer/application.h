// The application: the Qt application object, its title (the caption of
// message boxes; window titles are left alone), its icon and the event loop.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QApplication;
class QMessageBox;

namespace quivanto::ui {

class Application {
 public:
  // The desktop entry's name ties the windows to their menu entry.
  Application(int& argc, char** argv, const std::string& desktopFileName);
  ~Application();

  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view cp932) { title_ = cp932; }

  // The icon of that theme name; failing that the first file that loads.
  void SetIcon(const std::string& themeName, const std::vector<std::string>& files);

  // Runs until the last window closes; the exit status.
  int Run();

  // A modal box captioned with the title: error icon, the text, OK.
  void ShowError(std::string_view cp932) const;

 private:
  std::unique_ptr<QApplication> app_;
  std::string title_;
};

// The box ShowError shows, not yet shown.
//   MakeErrorBox("Quivanto", "x")->icon() == QMessageBox::Critical
std::unique_ptr<QMessageBox> MakeErrorBox(std::string_view caption, std::string_view cp932);

}  // namespace quivanto::ui

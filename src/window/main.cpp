// quivanto: the window.
#include <iostream>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/layer/application.h"
#include "window/layer/translation.h"
#include "window/program_args.h"

namespace {

// The icon files a build folder or an installed tree holds beside the program.
std::vector<std::string> IconFiles(const std::string& exeDir) {
  using quivanto::JoinPath;
  const std::string icons = JoinPath(exeDir, "../share/icons/hicolor");
  return {JoinPath(exeDir, "quivanto.png"), JoinPath(exeDir, "quivanto.svg"),
          JoinPath(icons, "256x256/apps/quivanto.png"), JoinPath(icons, "scalable/apps/quivanto.svg")};
}

}  // namespace

int main(int argc, char** argv) {
  // Before any Qt: --help and --version need no display.
  const quivanto::ProgramRequest request =
      quivanto::ParseProgramArgs(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  switch (request.action) {
    case quivanto::ProgramAction::kHelp:
    case quivanto::ProgramAction::kVersion:
      std::cout << request.message;
      return 0;
    case quivanto::ProgramAction::kUsageError:
      std::cerr << request.message;
      return 2;
    case quivanto::ProgramAction::kRun:
      break;
  }

  const quivanto::DataEnvironment data = quivanto::DataEnvironment::FromProcess(argc > 0 ? argv[0] : nullptr);
  quivanto::ui::Application app(argc, argv, "quivanto");
  const quivanto::Language language =
      quivanto::ChooseLanguage(request.language, quivanto::LocaleEnv::FromProcess());
  std::string error;
  if (!quivanto::ui::UseTranslation(quivanto::LanguageCode(language), quivanto::TranslationFolders(data.executableDir),
                                    error)) {
    std::cerr << "quivanto: " << error << "; the window speaks Japanese\n";
  }
  app.SetTitle("Quivanto");
  app.SetIcon("quivanto", IconFiles(data.executableDir));
  quivanto::TForm1 Form1(data, [&app](std::string_view text) { app.ShowError(text); });
  Form1.Show();
  // The window shows one song at a time: the first file named.
  if (!request.files.empty()) Form1.OpenSong(request.files.front());
  for (std::size_t i = 1; i < request.files.size(); ++i) {
    std::cerr << "quivanto: " << request.files[i] << ": not opened: the window shows one file at a time\n";
  }
  return app.Run();
}

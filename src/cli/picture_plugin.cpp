#include "cli/picture_plugin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "datafile/data_file.h"

namespace quivanto {

std::unique_ptr<PictureFile> OpenPicture(const std::string& path, const PictureStyle& style,
                                         const std::string& executableDir, std::string& error) {
  std::vector<std::string> dirs;
  if (!executableDir.empty()) dirs = {executableDir, JoinPath(executableDir, "../lib/quivanto")};
  for (const std::string& dir : dirs) {
    const std::string plugin = JoinPath(dir, kPicturePluginName);
    if (access(plugin.c_str(), F_OK) != 0) continue;
    // Never closed: Qt leaves exit handlers behind in the library.
    void* handle = dlopen(plugin.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = dlerror();
      error = "cannot load the picture plugin " + plugin + ": " + (why ? why : "unknown reason");
      return nullptr;
    }
    const auto open = reinterpret_cast<OpenPictureFn>(dlsym(handle, kOpenPictureSymbol));
    if (open == nullptr) {
      error = "the picture plugin " + plugin + " has no " + kOpenPictureSymbol;
      return nullptr;
    }
    return std::unique_ptr<PictureFile>(open(path, style, error));
  }
  std::string looked;
  for (const std::string& dir : dirs) looked += (looked.empty() ? "" : ", ") + dir;
  error = std::string("the picture plugin ") + kPicturePluginName + " is not installed (looked in " +
          (looked.empty() ? "no folder: the program's folder is unknown" : looked) + ")";
  return nullptr;
}

}  // namespace quivanto

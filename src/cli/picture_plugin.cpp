#include "cli/picture_plugin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "datafile/data_file.h"

namespace quivanto {

bool WritePicture(const PictureRequest& request, const std::string& executableDir, std::string& error) {
  std::vector<std::string> dirs;
  if (!executableDir.empty()) dirs = {executableDir, JoinPath(executableDir, "../lib/quivanto")};
  for (const std::string& dir : dirs) {
    const std::string path = JoinPath(dir, kPicturePluginName);
    if (access(path.c_str(), F_OK) != 0) continue;
    // Never closed: Qt leaves exit handlers behind in the library.
    void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (plugin == nullptr) {
      const char* why = dlerror();
      error = "cannot load the picture plugin " + path + ": " + (why ? why : "unknown reason");
      return false;
    }
    const auto write = reinterpret_cast<WritePictureFn>(dlsym(plugin, kWritePictureSymbol));
    if (write == nullptr) {
      error = "the picture plugin " + path + " has no " + kWritePictureSymbol;
      return false;
    }
    return write(request, error);
  }
  std::string looked;
  for (const std::string& dir : dirs) looked += (looked.empty() ? "" : ", ") + dir;
  error = std::string("the picture plugin ") + kPicturePluginName + " is not installed (looked in " +
          (looked.empty() ? "no folder: the program's folder is unknown" : looked) + ")";
  return false;
}

}  // namespace quivanto

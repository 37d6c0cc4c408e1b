#include "datafile/plugin_file.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "datafile/data_file.h"

namespace quivanto {

void* PluginSymbol(std::string_view file, std::string_view what, const char* symbol, const std::string& executableDir,
                   std::string& error) {
  std::vector<std::string> dirs;
  if (!executableDir.empty()) dirs = {executableDir, JoinPath(executableDir, "../lib/quivanto")};
  const std::string plugin = "the " + std::string(what) + " ";
  for (const std::string& dir : dirs) {
    const std::string path = JoinPath(dir, file);
    if (access(path.c_str(), F_OK) != 0) continue;
    // Never closed: Qt leaves exit handlers behind in the library.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* why = dlerror();
      error = "cannot load " + plugin + path + ": " + (why ? why : "unknown reason");
      return nullptr;
    }
    void* address = dlsym(library, symbol);
    if (address == nullptr) error = plugin + path + " has no " + symbol;
    return address;
  }
  std::string looked;
  for (const std::string& dir : dirs) looked += (looked.empty() ? "" : ", ") + dir;
  error = plugin + std::string(file) + " is not installed (looked in " +
          (looked.empty() ? "no folder: the program's folder is unknown" : looked) + ")";
  return nullptr;
}

}  // namespace quivanto

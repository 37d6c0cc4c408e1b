/*
 * Looks up the plugin's opening function by symbol name and forwards the call to it.
 */
#include "cli/picture_plugin.h"

#include "datafile/plugin_file.h"

namespace quivanto {

std::unique_ptr<PictureFile> OpenPicture(const std::string& path, const PictureStyle& style,
                                         const std::string& executableDir, std::string& error) {
  const auto open = reinterpret_cast<OpenPictureFn>(
      PluginSymbol(kPicturePluginName, "picture plugin", kOpenPictureSymbol, executableDir, error));
  if (open == nullptr) return nullptr;
  // Ownership of the raw pointer passes to the caller here; null stays null.
  return std::unique_ptr<PictureFile>(open(path, style, error));
}

}  // namespace quivanto

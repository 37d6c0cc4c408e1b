// The printer's way to the picture drawing: a plugin library opened only when
// a picture is asked for, so that the text paths never load Qt.
#pragma once

#include <memory>
#include <string>

#include "chart/picture_sink.h"

namespace quivanto {

inline constexpr char kPicturePluginName[] = "quivanto-picture.so";

// Opens the picture file through quivanto-picture.so, looked for beside the
// program, then in <program's folder>/../lib/quivanto.  Null with `error`
// naming the plugin or, from the plugin, the file and the reason.
//   OpenPicture("c.pdf", {}, "/nowhere", error) == nullptr,
//   error == "the picture plugin quivanto-picture.so is not installed (looked in /nowhere, /nowhere/../lib/quivanto)"
std::unique_ptr<PictureFile> OpenPicture(const std::string& path, const PictureStyle& style,
                                         const std::string& executableDir, std::string& error);

}  // namespace quivanto

// The printer's way to the picture drawing: a plugin library opened only when
// a picture is asked for, so that the text paths never load Qt.
#pragma once

#include <string>

#include "chart/picture_data.h"

namespace quivanto {

inline constexpr char kPicturePluginName[] = "quivanto-picture.so";

// Writes the request through quivanto-picture.so, looked for beside the
// program, then in <program's folder>/../lib/quivanto.  False with `error`
// naming the plugin or, from the plugin, the file and the reason.
//   WritePicture(request, "/nowhere", error) == false,
//   error == "the picture plugin quivanto-picture.so is not installed (looked in /nowhere, /nowhere/../lib/quivanto)"
bool WritePicture(const PictureRequest& request, const std::string& executableDir, std::string& error);

}  // namespace quivanto

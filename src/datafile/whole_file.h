// Writing a file whole or not at all: beside it under a short temporary
// name, synced, then renamed over it.
#pragma once

#include <string>
#include <string_view>

namespace quivanto {

// Writes `bytes` to `path`.  A symbolic link is written through: the link
// stays and the file it names (created when missing) gets the bytes.  An
// existing file the user may not write is refused, whatever its folder
// allows; one with several names (hard links), one whose owner or group a
// replacement could not keep, or one in a folder closed to the user is
// written in place, after its room is taken, so all its names show the new
// bytes.  False with `error` naming the path and the reason, and nothing
// left behind:
//   WriteFileWhole("pics/x.svg", ...) without pics/ gives
//   "pics/x.svg: cannot write: No such file or directory"
bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace quivanto

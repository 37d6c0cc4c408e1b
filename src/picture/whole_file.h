// Writing a file whole or not at all: beside it under a temporary name,
// synced, then renamed over it.
#pragma once

#include <string>
#include <string_view>

namespace quivanto::picture {

// Writes `bytes` to `path`.  A symbolic link is written through: the link
// stays and the file it names (created when missing) gets the bytes.  False
// with `error` naming the path and the reason, and nothing left behind:
//   WriteFileWhole("pics/x.svg", ...) without pics/ gives
//   "pics/x.svg: cannot write: No such file or directory"
bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace quivanto::picture

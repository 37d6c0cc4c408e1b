// Plugin libraries the programs open only when they need what is inside
// (Qt drawing for the printer, Qt sound for the window), found beside the
// program as the data files are.
#pragma once

#include <string>
#include <string_view>

namespace quivanto {

// The address of `symbol` in the plugin `file` ("the picture plugin"
// names it as `what`), looked for beside the program, then in <program's
// folder>/../lib/quivanto; opened once and never closed.  Null with
// `error` naming the plugin and the reason:
//   PluginSymbol("quivanto-picture.so", "picture plugin", "f", "/nowhere", error) == nullptr,
//   error == "the picture plugin quivanto-picture.so is not installed (looked in /nowhere, /nowhere/../lib/quivanto)"
void* PluginSymbol(std::string_view file, std::string_view what, const char* symbol, const std::string& executableDir,
                   std::string& error);

}  // namespace quivanto

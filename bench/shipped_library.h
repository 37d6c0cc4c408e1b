// The shipped data/Scale.txt as the programs load it.
#pragma once

#include <string>

#include "engine/scale_library.h"

namespace quivanto::bench {

// Path of the library: $QUIVANTO_SCALE_FILE, else the source tree's data/Scale.txt.
//   ShippedLibraryPath() == "/work/main/data/Scale.txt"
std::string ShippedLibraryPath();

// The library read and decoded; empty (no lines) when the file is missing.
//   ShippedLibrary().Lines().size() > 0 once data/Scale.txt exists
ScaleLibrary ShippedLibrary();

}  // namespace quivanto::bench

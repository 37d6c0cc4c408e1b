// The value of {define} and {chord}: a chord name and its shape.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "song/song.h"

namespace quivanto {

// The shape of a definition's value, or nullopt with `error` saying why.
// Frets are x, X, N, - or -1 for a string not played; also read: the old
// form "NAME BASE FRETS..." and "NAME:" before the words.  The words of
// other tools (keys, copy, copyall, display, format, diagram) are passed by.
//   "Bes base-fret 1 frets 1 1 3 3 3 1 fingers 1 1 2 3 4 1" gives frets {1,1,3,3,3,1}
//   "X frets 0 q" gives nullopt, error "'q' is not a fret"
std::optional<ChordDefinition> ReadChordDefinition(std::string_view value, std::string& error);

}  // namespace quivanto

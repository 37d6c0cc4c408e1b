// Open notes as the tuning fields hold them, and as pictures name them.
#pragma once

#include <string>
#include <string_view>

namespace quivanto {

// A whole note name as a tuning field reads it: a letter A-G (either case),
// perhaps a "b", "B", "#" or "3" behind it.
//   IsOpenNoteName("bb") == true, IsOpenNoteName("a3") == true, IsOpenNoteName("X") == false
bool IsOpenNoteName(std::string_view text);

// An open note as a picture names it (ASCII): a note name as written, its
// letter a capital and its sign "b" or "#"; anything else as the note its
// row is laid out from.
//   OpenNoteLabel("bb") == "Bb", OpenNoteLabel("a3") == "A#", OpenNoteLabel("X") == "C"
std::string OpenNoteLabel(std::string_view note);

}  // namespace quivanto

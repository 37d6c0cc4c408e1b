/*
 * Recognises whole note names and spells them for pictures, sending other texts through NoteIndex
 * and NoteName instead.
 */
#include "fretboard/open_note.h"

#include "engine/interval_bar.h"
#include "engine/text.h"

namespace quivanto {

bool IsOpenNoteName(std::string_view text) {
  if (text.empty() || text.size() > 2 || !IsNoteLetter(text[0])) return false;
  return text.size() == 1 || std::string_view("bB#3").find(text[1]) != std::string_view::npos;
}

std::string OpenNoteLabel(std::string_view note) {
  if (!IsOpenNoteName(note)) {
    std::string label = "C";
    NoteName(NoteIndex(note), label);
    return label;
  }
  std::string label(1, AsciiUpper(note[0]));
  // Only the sign is respelled here, the letter being a capital already: "bB" gives "Bb".
  if (note.size() == 2) label += note[1] == '3' ? '#' : note[1] == 'B' ? 'b' : note[1];
  return label;
}

}  // namespace quivanto

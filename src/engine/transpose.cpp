#include "engine/harmony.h"
#include "engine/text.h"

namespace quivanto {

void ShiftNote(std::string_view note, std::uint16_t key, std::string& output) {
  int k = NoteIndex(note);
  if (key == kKeyUp) ++k;
  if (key == kKeyDown) --k;
  if (k > 11) k -= 12;
  if (k < 0) k += 12;
  NoteName(k, output);
}

void TransposeRoot(std::string_view chord, std::uint16_t key, std::string& output) {
  if (key != kKeyUp && key != kKeyDown) {
    output.assign(chord);
    return;
  }
  const std::string text = RemoveBlanks(chord);
  const std::size_t n = NoteNameLength(text);
  std::string out;
  ShiftNote(std::string_view(text).substr(0, n), key, out);
  out.append(text, n, std::string::npos);
  output.swap(out);
}

}  // namespace quivanto

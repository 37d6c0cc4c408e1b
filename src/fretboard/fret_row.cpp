#include <algorithm>
#include "fretboard/fret_row.h"

#include "engine/interval_bar.h"

namespace quivanto {

// The bar is doubled (cells / 12 + 1) times and cut from the start note's
// cell; the doubled text is periodic, so it is read in place rather than built.
void FretRow(std::string_view bar, std::string_view startNote, int cells, std::string& output) {
  std::string out;
  if (cells > 0 && !bar.empty()) {
    const std::size_t want = 3 * static_cast<std::size_t>(cells);
    const std::size_t doublings = static_cast<std::size_t>(cells) / 12 + 1;
    std::size_t total = bar.size();
    for (std::size_t i = 0; i < doublings && total < want + 3 * 12; ++i) total *= 2;
    const std::size_t start = 3 * static_cast<std::size_t>(NoteIndex(startNote));
    if (start < total) {
      const std::size_t take = std::min(want, total - start);
      out.reserve(take);
      for (std::size_t from = start % bar.size(); out.size() < take; from = 0) {
        out.append(bar.data() + from, std::min(bar.size() - from, take - out.size()));
      }
    }
  }
  output.swap(out);
}

}  // namespace quivanto

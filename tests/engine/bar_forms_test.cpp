// The bar operations' two forms, on strings and on whole fixed bars, give the
// same bars over a random table; the string form keeps its reading of
// library lines of other lengths.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/fixed_bar.h"
#include "engine/harmony.h"

namespace quivanto {
namespace {

constexpr std::string_view kRoots[] = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B", "c", "e3"};
// Rests with a bass, with none, and with a "/" that names none.
constexpr std::string_view kRests[] = {"/E", "m7/Bb", "/f#", "7/Gb", "", "m7", "6/9", "/", "/H", "M7/c"};
// Cells a bar holds: labels, blanks, the library's other marks.
constexpr std::string_view kCells[] = {"p1|", "m3|", "M3|", "p5|", "m7|", "  |", "  |", "  |", "Io|", "x |", " 1|"};

class BarTable {
 public:
  explicit BarTable(unsigned seed) : random_(seed) {}
  // A bar of `cells` random cells, perhaps cut within a cell.
  std::string Bar(std::size_t cells, bool cut = false) {
    std::string bar;
    for (std::size_t c = 0; c < cells; ++c) bar += kCells[Pick(std::size(kCells))];
    if (cut && !bar.empty()) bar.resize(bar.size() - Pick(3));
    return bar;
  }
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

 private:
  std::mt19937 random_;
};

TEST(BarFormsTest, StringAndFixedFormsAgreeOnWholeBars) {
  BarTable table(20261225);
  for (int row = 0; row < 5000; ++row) {
    const std::string bar = table.Bar(12);
    const std::string top = table.Bar(12);
    const std::string_view root = kRoots[table.Pick(std::size(kRoots))];
    const std::string_view rest = kRests[table.Pick(std::size(kRests))];
    SCOPED_TRACE("bar '" + bar + "' root " + std::string(root) + " rest '" + std::string(rest) + "'");

    std::string placed;
    PlaceAtRoot(root, bar, placed);
    FixedBar fixed;
    PlaceAtRootFixed(NoteIndex(root), ToFixedBar(bar), fixed);
    ASSERT_EQ(placed, BarText(fixed));

    std::string relabelled;
    ApplyBass(placed, rest, relabelled);
    ApplyBassFixed(fixed, rest);
    ASSERT_EQ(relabelled, BarText(fixed));

    std::string overlaid;
    OverlayBar(relabelled, top, overlaid);
    OverlayFixed(fixed, ToFixedBar(top));
    ASSERT_EQ(overlaid, BarText(fixed));
  }
}

// A library line may be of any length: placing reads it twice over from the
// cell that lands on C and keeps at most a whole bar; relabelling and the
// overlay touch only a whole bar's first characters.
TEST(BarFormsTest, StringFormsReadLinesOfAnyLength) {
  BarTable table(36);
  for (int row = 0; row < 5000; ++row) {
    const std::string bar = table.Bar(table.Pick(30), true);
    const std::string top = table.Bar(table.Pick(30), true);
    const std::string_view root = kRoots[table.Pick(std::size(kRoots))];
    const int pitchClass = NoteIndex(root);
    SCOPED_TRACE("bar '" + bar + "' top '" + top + "' root " + std::string(root));

    const std::string doubled = bar + bar;
    const std::size_t skip = kBarLength - kCellWidth * static_cast<std::size_t>(pitchClass);
    std::string placed;
    PlaceAtRoot(root, bar, placed);
    ASSERT_EQ(placed, skip < doubled.size() ? doubled.substr(skip, kBarLength) : "");

    std::string bass = "C";
    NoteName(pitchClass, bass);
    std::string relabelled;
    ApplyBass(bar, "/" + bass, relabelled);
    std::string expected = bar;
    for (std::size_t i = 0; i < std::min(bar.size(), kBarLength); ++i) {
      if (bar[i] != ' ') expected[i] = IntervalTemplate[(i + kBarLength - kCellWidth * pitchClass) % kBarLength];
    }
    const std::size_t at = kCellWidth * static_cast<std::size_t>(pitchClass);
    if (at < expected.size()) expected[at] = 'p';
    if (at + 1 < expected.size()) expected[at + 1] = '1';
    ASSERT_EQ(relabelled, expected);

    std::string overlaid;
    OverlayBar(bar, top, overlaid);
    expected = bar;
    for (std::size_t i = 0; i < std::min({bar.size(), top.size(), kBarLength}); ++i) {
      if (top[i] != ' ') expected[i] = top[i];
    }
    ASSERT_EQ(overlaid, expected);
  }
}

}  // namespace
}  // namespace quivanto

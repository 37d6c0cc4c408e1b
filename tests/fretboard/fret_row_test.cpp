/*
 * Checks how FretRow lays a twelve-cell interval bar along one string. The open note selects the
 * start cell, and the bar repeats from there for the wanted number of cells. Expected rows are
 * mostly built by the Row helper from fret and label pairs, so they do not depend on the code
 * under test. Short bars and a row of a million cells pin down the limits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/interval_bar.h"
#include "fretboard/fret_row.h"
#include "test_bars.h"

namespace quivanto {
namespace {

using testing::Abs;

// The first cell stands for C, so m3 is in cell 0, p5 in cell 4 and p1 in cell 9.
const std::string kAMinor = Abs("C:m3 E:p5 A:p1");

// Row of `cells` blank cells with the given labels at the given frets.
std::string Row(int cells, std::initializer_list<std::pair<int, const char*>> marks) {
  std::string row;
  for (int i = 0; i < cells; ++i) row += "  |";
  // Only the two label characters are replaced, and the | after them stays. A label must therefore
  // have two characters, and a fret must be below the cell count.
  for (const auto& [fret, label] : marks) row.replace(3 * fret, 2, label);
  return row;
}

struct RowCase {
  std::string name;
  std::string bar;
  std::string start;
  int cells;
  std::string expected;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << "[" << c.name << "]"; }

class FretRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(FretRowTest, LaysTheBarAlongTheString) {
  const auto& c = GetParam();
  std::string out = "stale";
  FretRow(c.bar, c.start, c.cells, out);
  EXPECT_EQ(out, c.expected);
}

// E has index 4, so fret f shows bar cell (4 + f) % 12: fret 0 is cell 4 (p5), fret 5 is cell 9
// (p1) and fret 8 wraps to cell 0 (m3).
const std::string kRowE = Row(23, {{0, "p5"}, {5, "p1"}, {8, "m3"}, {12, "p5"}, {17, "p1"}, {20, "m3"}});

// A bar shorter than twelve cells can give a row shorter than asked. The result is as if the bar
// were doubled cells / 12 + 1 times and then cut from the start cell. For p1| and 23 cells that is
// two doublings, so four copies: from C all four remain, but from E the start, cell 4, is already
// the end and the row is empty.
INSTANTIATE_TEST_SUITE_P(
    AMinor, FretRowTest,
    ::testing::Values(
        RowCase{"open_E", kAMinor, "E", 23, kRowE},
        RowCase{"open_A", kAMinor, "A", 23,
                Row(23, {{0, "p1"}, {3, "m3"}, {7, "p5"}, {12, "p1"}, {15, "m3"}, {19, "p5"}})},
        RowCase{"open_D", kAMinor, "D", 23,
                Row(23, {{2, "p5"}, {7, "p1"}, {10, "m3"}, {14, "p5"}, {19, "p1"}, {22, "m3"}})},
        RowCase{"open_C_is_the_bar_then_repeats", kAMinor, "C", 23, kAMinor + kAMinor.substr(0, 33)},
        RowCase{"twentynine_from_B", kAMinor, "B", 29,
                Row(29, {{1, "m3"}, {5, "p5"}, {10, "p1"}, {13, "m3"}, {17, "p5"}, {22, "p1"}, {25, "m3"}})},
        // Open notes are read through NoteIndex.
        RowCase{"lower_e", kAMinor, "e", 23, kRowE},
        RowCase{"e3_is_F", kAMinor, "e3", 23, Row(23, {{4, "p1"}, {7, "m3"}, {11, "p5"}, {16, "p1"}, {19, "m3"}})},
        RowCase{"unknown_H_is_C", kAMinor, "H", 23, kAMinor + kAMinor.substr(0, 33)},
        RowCase{"empty_note_is_C", kAMinor, "", 23, kAMinor + kAMinor.substr(0, 33)},
        RowCase{"field_name_is_C", kAMinor, "E1string", 23, kAMinor + kAMinor.substr(0, 33)},
        RowCase{"note_with_blank_is_C", kAMinor, "E ", 23, kAMinor + kAMinor.substr(0, 33)},
        // Cell counts.
        RowCase{"zero_cells", kAMinor, "E", 0, ""},
        RowCase{"negative_cells", kAMinor, "E", -5, ""},
        RowCase{"one_cell", kAMinor, "A", 1, "p1|"},
        RowCase{"twelve_from_A", kAMinor, "A", 12, Row(12, {{0, "p1"}, {3, "m3"}, {7, "p5"}})},
        RowCase{"five_from_A", kAMinor, "A", 5, Row(5, {{0, "p1"}, {3, "m3"}})},
        // Bars of other lengths: what the doubled text holds from the start cell.
        RowCase{"empty_bar", "", "E", 23, ""},
        RowCase{"one_cell_bar_from_E", "p1|", "E", 23, ""},
        RowCase{"one_cell_bar_from_C", "p1|", "C", 23, "p1|p1|p1|p1|"},
        // 24 cells double once more than 23: eight copies instead of four.
        RowCase{"one_cell_bar_from_C_24", "p1|", "C", 24, "p1|p1|p1|p1|p1|p1|p1|p1|"},
        RowCase{"two_cell_bar_from_D", "p1|M2|", "D", 3, "p1|M2|"},
        RowCase{"two_cell_bar_from_Db", "p1|M2|", "Db", 4, "M2|p1|M2|"}),
    [](const auto& info) { return info.param.name; });

// A 3 after the letter reads as a sharp, so e3 is F, and here a capital B after the letter is a
// flat too, so EB is Eb.
TEST(FretRowTest, LowerCaseOpenNotesReadAsTheirNames) {
  const std::pair<const char*, const char*> same[] = {
      {"e", "E"}, {"eb", "Eb"}, {"EB", "Eb"}, {"bb", "Bb"}, {"e3", "F"}, {"c3", "C#"}};
  for (const auto& [typed, name] : same) {
    std::string a, b;
    FretRow(kAMinor, typed, 23, a);
    FretRow(kAMinor, name, 23, b);
    EXPECT_EQ(a, b) << typed << " vs " << name;
  }
}

// Doubling the bar once per twelve cells would need 2^83334 copies here; the
// row must cost no more than its own length.
TEST(FretRowTest, HugeCellCountGivesJustTheRow) {
  constexpr int kCells = 1'000'000;
  std::string row;
  FretRow(kAMinor, "A", kCells, row);
  ASSERT_EQ(row.size(), 3u * kCells);
  // The start cell is 9 for A. Cell 999'999 maps to (9 + 999'999) % 12 = 0, the m3 of C, which
  // shows that the repeat has not drifted by the end of the row.
  for (int k : {0, 3, 7, 12, 999'999, 500'003}) {
    EXPECT_EQ(row.substr(3 * k, 3), kAMinor.substr(3 * ((9 + k) % 12), 3)) << "cell " << k;
  }
  // A one-cell bar must fill the whole row here, since the doubling rule would give far more
  // copies than a million.
  FretRow("p1|", "C", kCells, row);
  ASSERT_EQ(row.size(), 3u * kCells);
  EXPECT_EQ(row.find_first_not_of("p1|"), std::string::npos);
}

}  // namespace
}  // namespace quivanto

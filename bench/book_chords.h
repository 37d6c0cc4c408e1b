// The chord book's suffixes written as our chord texts, and the chords the
// voicing benchmark runs on: every root with every suffix we can write.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quivanto::bench {

// Our chord text for a book key and suffix, empty for a suffix we cannot
// write.  BookChordText("C#", "m9") == "C#m7(9)", BookChordText("A", "m/C") == "Am/C"
std::string BookChordText(std::string_view key, std::string_view suffix);

// Every root of the book with every suffix of the guitar book we can write.
//   BookChordTexts()[0] == "C"
std::vector<std::string> BookChordTexts();

// One chord of the book as chord_book.js flattens it: its key, its suffix and
// its shapes, each as absolute frets low string first (-1 muted).
struct BookEntry {
  std::string key, suffix;
  std::vector<std::vector<std::int8_t>> shapes;
  std::vector<std::vector<std::int8_t>> fingers;  // per shape, when the lines have a fifth column
};

// The chords of chord_book.js's lines (key, suffix, frets, base fret, tab
// separated, and the book's fingers as a fifth column with chord_book.js
// --fingers); a fretted string's fret f at base fret b is f + b - 1.  False,
// with the line in `error`, for a line of another shape.
//   ReadBook("C\tmajor\t-1,3,2,0,1,0\t1\n") gives C major with x 3 2 0 1 0
bool ReadBook(std::istream& in, std::vector<BookEntry>& chords, std::string& error);

}  // namespace quivanto::bench

// The chord book's suffixes written as our chord texts, and the chords the
// voicing benchmark runs on: every root with every suffix we can write.
#pragma once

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

}  // namespace quivanto::bench

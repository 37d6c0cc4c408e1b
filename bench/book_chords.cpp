/*
 * Translates a chord book into data the benchmarks can use. BookChordText joins a root to a suffix
 * looked up in kSuffixes, while ReadBook parses tab-separated lines into entries and leaves key
 * and suffix in the book's spelling, so a caller passes them on to BookChordText itself.
 * BookChordTexts needs no input: it crosses kRoots with kGuitarSuffixes.
 */
#include "book_chords.h"

#include <algorithm>
#include <array>
#include <istream>
#include <sstream>
#include <utility>

namespace quivanto::bench {

namespace {

// Decided by the tones the book's shapes sound, not by the names alone.
constexpr std::pair<std::string_view, std::string_view> kSuffixes[] = {
    {"major", ""},          {"minor", "m"},           {"dim", "mb5"},          {"dim7", "dim"},
    {"sus2", "9omit3"},     {"sus4", "sus4"},         {"7sus4", "7sus4"},      {"aug", "aug"},
    {"6", "6"},             {"69", "69"},             {"7", "7"},              {"7b5", "7b5"},
    {"aug7", "7(#5)"},      {"9", "7(9)"},            {"9b5", "7b5(9)"},       {"aug9", "7(#5,9)"},
    {"7b9", "7(b9)"},       {"7#9", "7(#9)"},         {"11", "7(11)"},       {"9#11", "7(9,#11)"},
    {"13", "7(13)"},      {"maj7", "M7"},           {"maj7b5", "M7b5"},      {"maj7#5", "M7(#5)"},
    {"maj9", "M7(9)"},      {"maj11", "M7(11)"},    {"maj13", "M7(9,13)"},   {"m6", "m6"},
    {"m69", "m69"},         {"m7", "m7"},             {"m7b5", "m7b5"},        {"m9", "m7(9)"},
    {"m11", "m7(9,11)"},    {"mmaj7", "mM7"},         {"mmaj7b5", "mM7b5"},    {"mmaj9", "mM7(9)"},
    {"mmaj11", "mM7(9,11)"}, {"add9", "9"},           {"madd9", "m9"},         {"7b9#5", "7(b9,#5)"},
    {"13b9", "7(b9,13)"},   {"13b5b9", "7b5(b9,13)"}, {"b13b9", "7(b9,b13)"},  {"b13#9", "7(#9,b13)"},
    {"m9b5", "m7b5(9)"},     {"alt", "(b5)"},
};

// The index counts semitones from C, which the 7sg arithmetic relies on. The lookup compares
// spelling, so Db is not found although C# is.
constexpr std::array<std::string_view, 12> kRoots = {"C", "C#", "D", "Eb", "E", "F",
                                                     "F#", "G", "Ab", "A", "Bb", "B"};

// The guitar book's suffixes in its own order; slash chords follow.
constexpr std::string_view kGuitarSuffixes[] = {
    "major", "minor", "dim",  "dim7", "sus2",  "sus4",   "7sus4",  "7sg", "alt", "aug",   "6",     "69",
    "7",     "7b5",   "aug7", "9",    "9b5",   "aug9",   "7b9",    "7#9",   "11",    "9#11",
    "13",    "maj7",  "maj7b5", "maj7#5", "maj9", "maj11", "maj13", "m6",  "m69",   "m7",
    "m7b5",  "m9",    "m11",  "mmaj7", "mmaj7b5", "mmaj9", "mmaj11", "add9", "madd9"};

}  // namespace

std::string BookChordText(std::string_view key, std::string_view suffix) {
  std::string root(key);
  // A key may spell out its sharp: Fsharp becomes F#, 5 being the length of the word. This has to
  // precede the search in kRoots, which knows only the sign.
  if (const auto sharp = root.find("sharp"); sharp != std::string::npos) root.replace(sharp, 5, "#");
  if (suffix.starts_with("/") || suffix.starts_with("m/")) return root + std::string(suffix);
  // The book's 7sg is the seventh chord over its fifth.
  if (suffix == "7sg") {
    const auto at = std::find(kRoots.begin(), kRoots.end(), root);
    // The fifth lies 7 semitones up and wraps past B: Bb is index 10, 17 % 12 is 5, so the text is
    // Bb7/F.
    return at == kRoots.end() ? "" : root + "7/" + std::string(kRoots[(at - kRoots.begin() + 7) % 12]);
  }
  for (const auto& [book, ours] : kSuffixes) {
    if (book == suffix) return root + std::string(ours);
  }
  return "";
}

bool ReadBook(std::istream& in, std::vector<BookEntry>& chords, std::string& error) {
  for (std::string line; std::getline(in, line);) {
    std::stringstream fields(line);
    std::string key, suffix, frets, base, fingers;
    if (!std::getline(fields, key, '\t') || !std::getline(fields, suffix, '\t') || !std::getline(fields, frets, '\t') ||
        !std::getline(fields, base, '\t')) {
      // Entries read before the bad line stay in chords. A blank line ends up here too, with an
      // empty error.
      error = line;
      return false;
    }
    const bool withFingers = static_cast<bool>(std::getline(fields, fingers));
    // Only neighbouring lines share an entry; a chord that comes back after another one starts a
    // second entry.
    if (chords.empty() || chords.back().key != key || chords.back().suffix != suffix) chords.push_back({key, suffix, {}, {}});
    const int baseFret = std::stoi(base);
    std::vector<std::int8_t> shape;
    std::stringstream list(frets);
    for (std::string f; std::getline(list, f, ',');) {
      const int v = std::stoi(f);
      // Only pressed strings move with the base fret: 3 at base 5 becomes 7, while 0 (open) and -1
      // (muted) stay as they are.
      shape.push_back(static_cast<std::int8_t>(v > 0 ? v + baseFret - 1 : v));
    }
    chords.back().shapes.push_back(std::move(shape));
    if (withFingers) {
      std::vector<std::int8_t> held;
      std::stringstream each(fingers);
      for (std::string f; std::getline(each, f, ',');) held.push_back(static_cast<std::int8_t>(std::stoi(f)));
      chords.back().fingers.push_back(std::move(held));
    }
  }
  return true;
}

std::vector<std::string> BookChordTexts() {
  std::vector<std::string> texts;
  for (std::string_view root : kRoots) {
    // Each suffix listed has a row in kSuffixes or is 7sg; one added without a row would put empty
    // texts in the result.
    for (std::string_view suffix : kGuitarSuffixes) texts.push_back(BookChordText(root, suffix));
  }
  return texts;
}

}  // namespace quivanto::bench

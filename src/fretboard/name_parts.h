// The parts a chord name is written from, and the tables of qualities,
// tensions and upper triads the names are made of; naming.cpp finds the
// parts, name_text.cpp writes them in either notation.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quivanto::naming {

// Bit i: the tone i semitones above the root (or, for a shape, pitch class i).
using Mask = std::uint16_t;

constexpr Mask Intervals(std::initializer_list<int> semitones) {
  Mask m = 0;
  for (int s : semitones) m = static_cast<Mask>(m | 1u << s);
  return m;
}

constexpr Mask Bit(int i) { return static_cast<Mask>(1u << i); }

inline constexpr Mask kFifth = Bit(7);
inline constexpr Mask kMajorThird = Bit(4);
inline constexpr Mask kSevenths = Intervals({10, 11});

// A quality a name may have.  In Quivanto's notation the text follows the
// root and `bracket` opens the bracket of tensions ("7" and "#5" give
// "C7(#5,9)"); `leadSheet` is what lead sheets write.  Rank 0 are the chords
// every player names, higher ranks rarer ones.
struct Quality {
  std::string_view text;
  std::string_view bracket;
  std::string_view leadSheet;
  Mask tones;
  int rank;
  bool tensions;   // may carry tensions; dim and aug are read whole by the engine
  bool dropThird;  // may be written with omit3 (a major third)
  bool dropFifth;  // a triad that may be written with omit5
  bool lower;      // may be the lower chord of an upper structure
  std::string_view tail = "";  // written after the bracket
};

inline constexpr Quality kQualities[] = {
    {"", "", "", Intervals({0, 4, 7}), 0, true, true, true, false},
    {"m", "", "m", Intervals({0, 3, 7}), 0, true, false, true, false},
    {"7", "", "7", Intervals({0, 4, 7, 10}), 0, true, true, false, true},
    {"m7", "", "m7", Intervals({0, 3, 7, 10}), 0, true, false, false, true},
    {"M7", "", "maj7", Intervals({0, 4, 7, 11}), 1, true, true, false, true},
    {"6", "", "6", Intervals({0, 4, 7, 9}), 1, true, true, false, false},
    {"sus4", "", "sus4", Intervals({0, 5, 7}), 1, true, false, true, false},
    {"7sus4", "", "7sus4", Intervals({0, 5, 7, 10}), 1, true, false, false, false},
    {"m7b5", "", "m7b5", Intervals({0, 3, 6, 10}), 1, true, false, false, true},
    {"dim", "", "dim7", Intervals({0, 3, 6, 9}), 1, false, false, false, false},
    {"m6", "", "m6", Intervals({0, 3, 7, 9}), 2, true, false, false, false},
    {"mM7", "", "m(maj7)", Intervals({0, 3, 7, 11}), 2, true, false, false, false},
    {"aug", "", "aug", Intervals({0, 4, 8}), 2, false, false, false, false},
    {"7", "#5", "7#5", Intervals({0, 4, 8, 10}), 2, true, false, false, false},
    {"7b5", "", "7b5", Intervals({0, 4, 6, 10}), 2, true, false, false, false},
    {"m", "b5", "dim", Intervals({0, 3, 6}), 2, true, false, false, false},
    {"M7", "#5", "maj7#5", Intervals({0, 4, 8, 11}), 3, true, false, false, false},
    {"M7b5", "", "maj7b5", Intervals({0, 4, 6, 11}), 3, true, false, false, false},
    {"mM7b5", "", "m(maj7)b5", Intervals({0, 3, 6, 11}), 3, true, false, false, false},
    {"", "b5", "(b5)", Intervals({0, 4, 6}), 3, true, false, false, false},
    {"", "9", "sus2", Intervals({0, 2, 7}), 1, false, false, false, false, "omit3"},
};

// Tensions by interval, in the order a text lists them.
struct Tension {
  int interval;
  std::string_view text;
  bool altered;
};

inline constexpr Tension kTensions[] = {{1, "b9", true},  {2, "9", false},  {3, "#9", true}, {5, "11", false},
                                        {6, "#11", true}, {8, "b13", true}, {9, "13", false}};

// The upper triads of an upper structure.
struct Triad {
  std::string_view text;
  Mask tones;
};

inline constexpr Triad kTriads[] = {{"", Intervals({0, 4, 7})}, {"m", Intervals({0, 3, 7})}};

// One spelling a pitch class, as chord charts write roots without a key.
inline constexpr std::string_view kNoteNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

enum class Omit : std::uint8_t { kNone, kThird, kFifth };

// What one name says.  For an upper structure `root` and `quality` are the
// lower seventh chord's and `upper` the triad on `upperRoot`.
struct NameParts {
  int root = 0;
  const Quality* quality = nullptr;
  Mask tensions = 0;  // intervals above the root
  Omit omit = Omit::kNone;
  int bass = -1;      // pitch class of a slash bass, -1 without one
  const Triad* upper = nullptr;
  int upperRoot = 0;
};

// The text in Quivanto's notation.  {C, 7, tensions b9 b13} gives "C7(b9,b13)"
std::string QuivantoText(const NameParts& parts);

// Texts lead sheets write for the parts, the usual first: the reader of
// lead sheets may take some of them for other notes, so the caller keeps the
// first that reads right.  {C, 7, tension 9} gives {"C9", "C7add9"}
std::vector<std::string> LeadSheetTexts(const NameParts& parts);

}  // namespace quivanto::naming

// The forms of chord types players learn and move along the neck: the open
// E, A, C, G and D shapes of the major chord and their kin for other chord
// types, each moved up with a barre or a finger standing in for the nut.  The
// voicing cost ranks a voicing up when it is one of them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "fretboard/instrument.h"

namespace quivanto {

// One form as players write it: the tuning it is for ("guitar": E2 A2 D3 G3
// B3 E4, "ukulele": G4 C4 E4 A4), the chord it sounds where written, and its
// frets there, low string first, "x" muted.
//   {"guitar", "C", "x 3 2 0 1 0"}
struct ChordForm {
  std::string_view tuning;
  std::string_view chord;
  std::string_view frets;
};

// Every form of the table, in the order written.
std::span<const ChordForm> ChordForms();

// The open strings of a form's tuning as pitches, low string first; empty for
// a tuning the table does not know.  FormTuning("ukulele") is {67, 60, 64, 69}
std::span<const int> FormTuning(std::string_view tuning);

// The forms that sound a chord's tones on an instrument, moved to every fret
// they fit: a form's fret f becomes f + k and each open string k, for the k
// that puts its root on a `roots` tone, where the strings the form sounds
// are tuned as the form's, or all of them moved by one interval, by pitch
// class (drop D keeps the forms that leave the low string muted, the
// baritone ukulele has the ukulele's); a guitar's forms also lie on six
// strings of seven or eight, the others muted.  The masks are
// pitch classes (bit 0 = C): the chord's tones, those that must sound, its
// roots (p1 cells).  Frets are then compared whole.  A slash chord whose
// bass is not `chordRoot` (the pitch class of the chord's own root, -1 when
// unknown) also counts a form of the chord above its bass: the strings above
// the lowest sounding one are the form's, three or more of them sounding,
// and the bass takes the form's lowest string or a string below it (Am/G as
// 3 0 2 2 1 0, G/F# as 2 2 0 0 0 3; not Am/G as x x 5 5 5 5, the top of
// the E form at 5).  Unless the bass lies a third or a fifth above the root,
// the form does not sound it: G/F# is not the GM7 form over F#.
//   FormsOf(C major masks, 0, guitar, 22).Holds(x 3 5 5 5 3) == true (the A form at 3)
class FormsOf {
 public:
  FormsOf(unsigned tones, unsigned required, unsigned roots, int chordRoot, std::span<const int> pitches, int lastFret);

  // Whether the frets (low string first, -1 muted) are one of the moved forms.
  bool Holds(std::span<const std::int8_t> frets) const;

 private:
  // Ebm6/Ab on the guitar needs 32; a shape past the end would go
  // uncounted, so there is room to spare.
  static constexpr int kMaxShapes = 64;
  using Shape = std::array<std::int8_t, kMaxStrings>;
  void Add(const Shape& frets, int highest, int k, bool aboveBass);

  // Frets packed five bits a string (fret + 1, 0 muted), low string lowest.
  std::array<std::uint64_t, kMaxShapes> keys_{};
  std::array<bool, kMaxShapes> aboveBass_{};
  int count_ = 0;
  int strings_ = 0;
  int lastFret_ = 0;
};

}  // namespace quivanto

// The hand of the voicing rules (README, "Voicings", rule 7): which finger
// presses which string, and whether four fingers can hold the frets at all.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fretboard/instrument.h"

namespace quivanto {

// A finger per string, low string first: 1 (index) to 4 (little), 0 for an
// open string, kMuted for a muted one.
struct Fingering {
  std::array<std::int8_t, kMaxStrings> fingers{};
  std::uint8_t strings = 0;
  bool held = false;  // false: no hand of four fingers holds the frets
  int used = 0;       // fingers pressing
  int barres = 0;     // fingers laid across two or more strings

  std::span<const std::int8_t> Fingers() const { return {fingers.data(), strings}; }
};

// The fingers a player would use, under the rule, for frets of up to
// kMaxStrings strings (low string first, -1 muted):
//  - the strings pressed at one fret, one next to another or with strings
//    pressed higher between them, form a run; a finger holds a run or a part;
//  - the index lies across the run at the lowest fret nearest the low string
//    when the shape reaches higher and that run has no string on top of it,
//    or the shape reaches two frets higher; and whenever four fingers do not
//    suffice otherwise.  Beyond that the run at the highest fret nearest
//    string 1, then the one before it there, become barres (finger 3 or 4);
//  - the rest of the runs' strings get a finger each, in the order of rule 7
//    (by fret, then towards string 1), one finger per fret from the index's
//    fret, at least the next finger and never so high that the fingers after
//    run out; a barre at the highest fret takes finger 3 or above;
//  - with a string ringing open and the shape starting at fret 1 or 2 without
//    a barre, the hand stays at the nut (finger = fret) if that needs no little
//    finger;
//  - the last string, alone, two frets above an index barre takes the little
//    finger;
//  - on four strings the index lies flat across a whole fret (5 5 5 5) or
//    three strings or more, across neighbours only with no string open or
//    on the first string, across strings apart when the shape reaches three
//    frets higher or two with every fret between in use (5 6 5 7, not
//    4 6 4 6); no little finger for the last string, and the hand stays at
//    the nut up to fret 3 (0 0 0 3).
// `held` is false, and the fingers are empty, when the frets need a fifth
// finger or a barre the rule does not allow.
//   AssignFingers(x 3 2 0 1 0) is x 3 2 0 1 0, AssignFingers(1 3 3 2 1 1) is 1 3 4 2 1 1
Fingering AssignFingers(std::span<const std::int8_t> frets);

// Whether four fingers hold the frets under rule 7, without choosing them;
// the same answer as AssignFingers(frets).held, at a fraction of its cost.
//   HandHolds(1 3 3 2 1 1) == true, HandHolds(2 1 2 3 2 2) == false
bool HandHolds(std::span<const std::int8_t> frets);

// The fewest fingers that hold the frets under rule 7, 5 when four do not.
//   FewestFingers(1 3 3 2 1 1) == 3, FewestFingers(x 3 2 0 1 0) == 3
int FewestFingers(std::span<const std::int8_t> frets);

// One barre of a fingering: `finger` across the strings `low` to `high`
// (indexes, low string first) at `fret`, pressing `pressed` of them there.
struct Barre {
  int fret = 0;
  int low = 0;
  int high = 0;
  int pressed = 0;
  int finger = 0;
};

// The barres the fingering lays on the frets.  BarresOf(1 3 3 2 1 1) is one,
// fret 1, strings 0-5, pressed 3, finger 1.
std::vector<Barre> BarresOf(std::span<const std::int8_t> frets, const Fingering& fingering);

// The fingers as printed, low string first: "x" muted, "0" open.
//   FingerText(AssignFingers(x 3 2 0 1 0)) == "x 3 2 0 1 0"
std::string FingerText(const Fingering& fingering);

// Where fingers a song names for its frets break the hand's rule: the
// string (index, low string first) and why, string 1 being the last; -1 and
// "" when they hold.  A finger 0 names none.  Faults: a finger on an open
// or muted string, a finger above 4, one finger at two frets, a barre that
// would stop a string between at a lower fret or an open one, and a
// higher finger at a lower fret than a lower finger.
//   FingerFaultOf(x 3 2 0 1 0, 0 3 2 0 1 0).string == -1
//   FingerFaultOf(x 3 2 0 1 0, 0 2 3 0 1 0) ==
//     {2, "finger 3 on string 4 at fret 2 lies below finger 2 at fret 3"}
struct FingerFault {
  int string = -1;
  std::string reason;
};
FingerFault FingerFaultOf(std::span<const std::int8_t> frets, std::span<const std::int8_t> fingers);

}  // namespace quivanto

// Chords that do not fit the strings whole: the search tries again leaving
// tones out, one step at a time, as players voice the big chords; and the
// altered dominant, voiced with one altered ninth and one altered fifth.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fretboard/voicing.h"

namespace quivanto {

// A tone the search let go, beyond the fifth: its pitch class and its name
// as the column says it ("9", "1", "11").
struct ToneLeftOut {
  int pitchClass = 0;
  std::string_view name;
};

struct VoicingList {
  std::vector<Voicing> voicings;     // best first, as FindVoicings ranks them
  std::vector<ToneLeftOut> leftOut;  // the tones let go, in the order of the steps
};

// FindVoicings, and for a chord it finds nothing for, the same search again
// with the next step's tone let go: the natural ninth when an eleventh or a
// thirteenth is there, then the root, then the natural eleventh of a chord
// with a thirteenth, stopping at the first step that gives voicings.  The
// third, a sus tone, the seventh, a sixth, an altered tone and the highest
// tension always sound.  A chord of exactly the tones of 7alt (root, third,
// b7, b9, #9, b5, #5) is voiced with its third, its seventh, one altered
// ninth and one altered fifth, the root where it fits.  The chord's root is
// read from query.fifth (a fifth below it is the root).
//   FindVoicingsLeavingOut({C7altBar, 7, guitar}).voicings holds x 3 2 3 4 4
VoicingList FindVoicingsLeavingOut(const VoicingQuery& query);

// What a voicing of the list leaves out beyond the fifth, "" when nothing:
// the tones let go that do not sound, in the order of the steps.
//   LeftOutText(2 4 1 1 of C7(9,11,13)'s list, list, ukulele) == "no 9 1"
std::string LeftOutText(const Voicing& voicing, const VoicingList& list, std::span<const int> pitches);

}  // namespace quivanto

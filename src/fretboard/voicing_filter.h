// Filters on a chord's list of voicings, as players ask for a family of
// shapes: a string set, a position on the neck, drop and close voicings.
// Each keeps the list's order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fretboard/leaving_out.h"
#include "fretboard/voicing.h"

namespace quivanto {

// The spread of a four-note voicing by the order of its pitches.
enum class Spread : std::uint8_t { kAny, kClose, kDrop2, kDrop3, kDrop24 };

struct VoicingFilter {
  std::uint8_t strings = 0;   // bit k - 1: string k sounds (string 1 the highest), each; 0 any
  std::optional<int> position;  // every pressed fret within N to N+3; open strings only at 0 or 1
  Spread spread = Spread::kAny;

  bool Any() const { return strings != 0 || position || spread != Spread::kAny; }
  bool operator==(const VoicingFilter&) const = default;
};

// The strings of "A-B" or "A,B,C" (string 1 the highest) as a mask, bit
// k - 1 for string k, so that it means the same on any instrument; nullopt
// for a string outside 1 to `count`, a repeated one or other text.
//   StringSet("4-1", 6) == 0b001111, StringSet("6,4,3,2", 6) == 0b101110
std::optional<std::uint8_t> StringSet(std::string_view text, int count);

// The spread "2", "3" or "2+4" of --drop names; nullopt for another text.
//   DropSpread("2+4") == Spread::kDrop24
std::optional<Spread> DropSpread(std::string_view text);

// The spread of four pitches low to high (sorted), kAny when none of the four.
//   SpreadOf({48, 55, 64, 71}) == Spread::kDrop2 (C G E B: Cmaj7 drop 2)
Spread SpreadOf(std::span<const int> sortedPitches);

// The tones of a bar, bit k for a labelled cell k (C = 0); 0 for a bar not
// 36 characters long.  BarToneMask(CMajorBar) == 0b000010010001
unsigned BarToneMask(std::string_view bar);

// How many tones the bar has.  BarToneCount(Cmaj7Bar) == 4
int BarToneCount(std::string_view bar);

// Whether the bar's p1 is a slash bass rather than the chord's root, which
// lies a fifth below `fifth` (ChordFifth).  IsSlashBar(CM7OverEBar, 7) == true
bool IsSlashBar(std::string_view bar, int fifth);

// Whether the voicing passes the filter: its sounding strings are the set,
// its pressed frets lie in the position, and for a spread it sounds each of
// the bar's four tones once in that order.
//   Passes(x 3 5 4 5 x, Cmaj7Bar, guitar, {.spread = kDrop2}) == true
bool Passes(const Voicing& voicing, std::string_view bar, std::span<const int> pitches, const VoicingFilter& filter);

// What a filtered search of a chord gave.
enum class FilteredOutcome {
  kFound,
  kNotFourTones,  // a spread was asked of a chord without four tones
  kNoVoicing,     // the strings hold no voicing of the chord
  kFiltered,      // voicings there are, but none passes the filter
};

struct FilteredVoicings {
  VoicingList list;  // the voicings that pass, in the search's order
  FilteredOutcome outcome = FilteredOutcome::kFound;
};

// FindVoicingsLeavingOut under the filter, as the strip and the printer list
// a chord: a spread asks any tone lowest (a slash chord's bass stays), and
// the voicings that do not pass are dropped.
//   FindFilteredVoicings({Cmaj7Bar, 7, guitar}, {.spread = kDrop2}).list.voicings[0] is a drop 2
FilteredVoicings FindFilteredVoicings(const VoicingQuery& query, const VoicingFilter& filter);

}  // namespace quivanto

// Chord symbols as lead sheets write them (C9, Cm7b5, Cø, C°7, C6/9, D/F#),
// read into pitch classes.  Texts are CP932 bytes; the symbols ♭ ♯ ° Δ come
// as their CP932 characters and ø Ø as the user-defined characters F040 and
// F080, which the data-file decoding gives them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/interval_bar.h"

namespace quivanto {

// A note name inside a chord text, where a transposition rewrites it.
struct NoteSpan {
  std::size_t at = 0;      // byte offset in the text
  std::size_t length = 0;  // bytes of the name ("Bb" 2, "Fis" 3, "B♭" 3)
  int pitchClass = 0;
};

struct LeadSheetChord {
  int root = -1;            // pitch class of the (upper) chord's root; -1 when not read
  int bass = -1;            // pitch class of the lowest note when it is not the root: slash bass, or the lower chord of an upper structure
  int lowerRoot = -1;       // pitch class of an upper structure's lower chord's root; -1 for any other chord
  std::uint16_t tones = 0;  // bit k: pitch class k sounds (C = bit 0), the bass included
  std::vector<NoteSpan> notes;  // root, then the lower chord's root, then the slash bass
  std::string error;        // CP932, "" when the whole text was read

  bool ok() const { return error.empty(); }
};

// Reads a lead-sheet chord symbol.  A text that no reading of lead-sheet
// symbols takes but that is one chord over another ("Abm/G7") is read as an
// upper structure: both chords' tones over the lower chord.
//   ReadLeadSheet("C9").tones: C E G Bb D; ReadLeadSheet("D/F#").bass == 6
//   ReadLeadSheet("C7xyz").error == "'C7xyz': cannot read 'xyz'"
LeadSheetChord ReadLeadSheet(std::string_view text);

// The absolute bar of a chord that was read: every tone labelled above the
// bass (the root when there is none).
//   LeadSheetBar(ReadLeadSheet("C/E")) has E as p1, G as m3, C as m6
IntervalBar LeadSheetBar(const LeadSheetChord& chord);

}  // namespace quivanto

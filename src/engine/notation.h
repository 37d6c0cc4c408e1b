// The two ways a chord text is read: Quivanto's own (the window's, the
// printer's default) and as lead sheets write chord symbols.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/interval_bar.h"
#include "engine/scale_library.h"

namespace quivanto {

enum class Notation { kQuivanto, kLeadSheet };

// The notation a command line names.  NotationOfName("lead-sheet") == Notation::kLeadSheet,
// NotationOfName("jazz") == nullopt
std::optional<Notation> NotationOfName(std::string_view name);

// The name of a notation on a command line.  NotationName(Notation::kQuivanto) == "quivanto"
std::string_view NotationName(Notation notation);

struct ChordReading {
  IntervalBar bar;    // the absolute bar, "" when the text was not read
  std::string error;  // CP932, "" when read: what was not read, for "FILE:LINE: " or "quivanto-print: "

  bool ok() const { return error.empty(); }
};

// The absolute bar of a chord text in a notation.  Quivanto notation is
// ChordToBar, messages through `effects`, never an error.  Lead-sheet
// notation reads the symbol as lead sheets do and gives an error naming what
// it could not read; a scale request ("DscDorian") is read as Quivanto reads it.
//   ReadChord("C9", Notation::kLeadSheet, ...).bar: C E G Bb D
//   ReadChord("C9", Notation::kQuivanto, ...).bar: C E G D
//   ReadChord("C7xyz", Notation::kLeadSheet, ...).error == "'C7xyz': cannot read 'xyz'"
ChordReading ReadChord(std::string_view chord, Notation notation, const ScaleLibrary& library,
                       ScaleLookupEffects& effects);

// The pitch class of a chord text's root as the notation reads it, -1 when
// it reads none: lead sheets name roots in German and Latin too, Quivanto's
// own notation A to G only.
//   ChordRoot("Hm", Notation::kLeadSheet) == 11, ChordRoot("Hm", Notation::kQuivanto) == -1
int ChordRoot(std::string_view chord, Notation notation);

// ChordFifth as the notation reads the roots.
//   ChordFifthIn("Hm", Notation::kLeadSheet) == 6 (F#), ChordFifthIn("Abm/G7", ...) == 2
int ChordFifthIn(std::string_view chord, Notation notation);

}  // namespace quivanto

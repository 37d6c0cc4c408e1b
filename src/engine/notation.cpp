#include "engine/notation.h"

#include "engine/harmony.h"
#include "engine/lead_sheet.h"

namespace quivanto {

std::optional<Notation> NotationOfName(std::string_view name) {
  if (name == "quivanto") return Notation::kQuivanto;
  if (name == "lead-sheet") return Notation::kLeadSheet;
  return std::nullopt;
}

std::string_view NotationName(Notation notation) {
  return notation == Notation::kLeadSheet ? "lead-sheet" : "quivanto";
}

ChordReading ReadChord(std::string_view chord, Notation notation, const ScaleLibrary& library,
                       ScaleLookupEffects& effects) {
  ChordReading r;
  if (notation == Notation::kQuivanto || IsScaleRequest(chord)) {
    ChordToBar(chord, r.bar, library, effects);
    return r;
  }
  const LeadSheetChord c = ReadLeadSheet(chord);
  if (c.ok()) {
    r.bar = LeadSheetBar(c);
  } else {
    r.error = c.error;
  }
  return r;
}

int ChordRoot(std::string_view chord, Notation notation) {
  if (notation == Notation::kQuivanto || IsScaleRequest(chord)) {
    // A text the window and the printer refuse by its first letter has no root.
    if (chord.empty() || !IsNoteLetter(chord.front())) return -1;
    return NoteIndex(chord.substr(0, NoteNameLength(chord)));
  }
  const LeadSheetChord c = ReadLeadSheet(chord);
  return c.ok() ? c.root : -1;
}

int ChordFifthIn(std::string_view chord, Notation notation) {
  if (notation == Notation::kQuivanto || IsScaleRequest(chord)) return ChordFifth(chord);
  const LeadSheetChord c = ReadLeadSheet(chord);
  if (!c.ok() || c.root < 0) return -1;
  return ((c.lowerRoot >= 0 ? c.lowerRoot : c.root) + 7) % 12;
}

}  // namespace quivanto

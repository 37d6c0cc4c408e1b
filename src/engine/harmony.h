// Chord and scale routines of the harmony engine: quality formula, scale
// library lookup, chord-symbol resolution and root transposition.
// Pure: results go to output parameters; the scale lookup's two effects go
// to the ScaleLookupEffects the caller passes in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/interval_bar.h"
#include "engine/scale_library.h"

namespace quivanto {

// Bar with the label's cell set to the label, when the label starts a cell of
// IntervalTemplate; otherwise unchanged.  MarkInterval("M3", EmptyBar, out)
void MarkInterval(std::string_view label, std::string_view bar, std::string& output);

// Bar with the label's cell blanked.  ClearInterval("p1", RootOnlyBar, out) gives EmptyBar
void ClearInterval(std::string_view label, std::string_view bar, std::string& output);

// Root-relative bar of a chord quality.  ChordFormula("m7", out): p1, m3, p5, m7
void ChordFormula(std::string_view quality, std::string& output);

// Root-relative bar of a scale request ("scDorian/Bb"); writes the status line
// and switches the hint timer off through `effects`.
void LookUpScale(std::string_view request, std::string& output, const ScaleLibrary& library,
                 ScaleLookupEffects& effects);

// Absolute bar of a whole chord text, upper structure included.
//   ChordToBar("Abm/G7", ...) : G7 with the b9 and b13 of Ab minor
void ChordToBar(std::string_view chord, std::string& output, const ScaleLibrary& library,
                ScaleLookupEffects& effects);

// The pitch class (C = 0) of the chord's own perfect fifth, a fifth above the
// root its bar is placed at; for an upper structure the lower chord's fifth.
// A slash bass does not move it.  -1 for an empty text or a scale request.
//   ChordFifth("CM7/E") == 7 (G), ChordFifth("Em7/G") == 11, ChordFifth("Abm/G7") == 2
int ChordFifth(std::string_view chord);

// A chord text that asks for a scale, as ChordToBar reads it: blanks left
// out, "sc" in any letter case right behind the root, or behind the root of
// an upper structure (its bar is then the scale's).
//   IsScaleRequest("B bsc Dorian") == true, IsScaleRequest("C/DscDorian") == true, IsScaleRequest("Dsus4") == false
bool IsScaleRequest(std::string_view chord);

// A chord text's rest behind its root that asks for a scale: "sc" in any
// letter case first.  IsScaleRest("scDorian/Bb") == true, IsScaleRest("sus4") == false
bool IsScaleRest(std::string_view rest);

// Splits off the root and resolves root and rest.
void ResolveSymbol(std::string_view chord, std::string& output, const ScaleLibrary& library,
                   ScaleLookupEffects& effects);

// Absolute bar of a root and its rest, slash bass applied.
void ResolveQuality(std::string_view root, std::string_view rest, std::string& output,
                    const ScaleLibrary& library, ScaleLookupEffects& effects);

// Relabels an absolute bar above the bass of the rest's slash part.
//   ApplyBass(<C triad>, "/E", out): C m6, E p1, G m3
void ApplyBass(std::string_view bar, std::string_view rest, std::string& output);

// The base with every non-blank character of the top written over it.
void OverlayBar(std::string_view base, std::string_view top, std::string& output);

inline constexpr std::uint16_t kKeyUp = 38;
inline constexpr std::uint16_t kKeyDown = 40;

// The note a semitone up (38) or down (40), as a sharp name.
//   ShiftNote("Bb", 38, out) sets out = "B"
void ShiftNote(std::string_view note, std::uint16_t key, std::string& output);

// The chord text with its root moved for Up/Down; unchanged for other keys.
//   TransposeRoot("Eb m7", 38, out) sets out = "Em7"
void TransposeRoot(std::string_view chord, std::uint16_t key, std::string& output);

}  // namespace quivanto

// Naming a shape: the chord texts whose voicings hold it, simplest reading
// first.  The relation is the voicing search's read backwards: a text names a
// shape exactly when the shape obeys rules 1 to 3 of the README's "Voicings"
// section for the text's bar, so every name given to the search lists the
// shape again (when the hand can hold it: rules 4 to 7).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation.h"
#include "fretboard/instrument.h"
#include "fretboard/voicing.h"

namespace quivanto {

// The strings a shape is played on, as for the voicing search: open pitches
// low string first, the last fret, and whether any tone may be lowest; and
// the notation the names are written in.
struct NamingQuery {
  std::span<const int> pitches;
  int lastFret = kStandardLastFret;
  bool inversions = false;
  Notation notation = Notation::kQuivanto;
};

// How a name reads the notes; the order breaks ties of cost in this order.
enum class Reading : std::uint8_t {
  kRoot,            // a root and its quality, tensions and omits: "Am7", "C7(b9,b13)"
  kSlash,           // a chord over the lowest note: "C6/A", "C/D"
  kUpperStructure,  // a triad over a seventh chord: "Abm/G7"
};

// One name of a shape.
struct ChordName {
  std::string text;  // in the query's notation
  std::string bar;   // its absolute bar, as the notation reads the text
  int cost = 0;      // lower is simpler; the README's "Naming a shape" gives the terms
  Reading reading = Reading::kRoot;
  int root = 0;      // pitch class of the text's first note (the upper triad's root)
};

// Every name of the shape, each reading once, simplest first; empty when the
// frets do not fit the strings (another count, a fret outside the neck), when
// fewer than two strings sound, or when no chord text reads the notes.  In
// lead-sheet notation a reading lead sheets cannot write is left out.
//   NameShape(x 3 2 0 1 0, guitar)[0].text == "C"
//   NameShape(x 0 2 0 1 0, guitar): "Am7" before "C6/A"
//   NameShape(x 3 2 3 3 x, guitar): "C7(9)", in lead-sheet notation "C9"
std::vector<ChordName> NameShape(std::span<const std::int8_t> frets, const NamingQuery& query);

// The voicing query of a chord text on the naming query's strings, `bar`
// being the text's bar (kept by the caller).
//   VoicingQueryOf("C6/A", bar, guitar) gives the query --voicings uses
VoicingQuery VoicingQueryOf(std::string_view text, std::string_view bar, const NamingQuery& query);

}  // namespace quivanto

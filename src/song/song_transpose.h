// Moving a song's chords: --transpose, {transpose} and a capo.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "song/song.h"

namespace quivanto {

// A chord text moved `steps` semitones (-11 to 11) and spelled for `key`, the
// key after the move ("" when the mover is to choose, as for the key itself).
// A text the mover cannot read comes back unchanged.
//   move("D/F#", 2, "E") == "E/G#", move("F", 1, "") == "Gb"
using ChordMover = std::function<std::string(std::string_view chord, int steps, std::string_view key)>;

// The chords moved `steps` semitones, with each {transpose: N} moving the
// chords below it N more (a later one replaces it); {key} lines move along.
// Chords are spelled in the moved key (a later {key} changes it from its
// line), or without {key} in the key of the moved first chord.  Annotations, no-chord marks and unread chords stay.
// Each {transpose} line becomes a '#' line saying what it moved, so that the
// song does not move twice when it is read again.
//   "{key: F}\n[F]a [Bb/D]b" moved 2 gives "[G]a [C/E]b" and key "G"
void TransposeSong(Song& song, int steps, const ChordMover& move);

// The song for a capo at `fret`, sounding the same: the shapes and {key}
// move down by `fret` less the song's capo, and {capo} says `fret` (a line
// is added after the song's first header lines when it has none).
//   "{capo: 2}\n[C]a" with fret 5 gives "[A]a" and capo "5"
void SetCapo(Song& song, int fret, const ChordMover& move);

// The key a chord stands for: its root, and "m" for a minor chord.
//   KeyOfChord("F#m7b5") == "F#m", KeyOfChord("Bbmaj7") == "Bb", KeyOfChord("H") == ""
std::string KeyOfChord(std::string_view chord);

}  // namespace quivanto

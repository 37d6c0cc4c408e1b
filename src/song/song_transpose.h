// Moving a song's chords: --transpose, {transpose} and a capo.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chord_transpose.h"
#include "engine/notation.h"
#include "song/song.h"

namespace quivanto {

// The chords moved `steps` semitones whole (root, slash bass, lower chord),
// with each {transpose: N} moving the chords below it N more (a later one
// replaces it); {key} lines move along.  Chords are spelled in the moved key
// (a later {key} changes it from its line), or without {key} in the key of
// the moved first chord.  Annotations, no-chord marks, unread chords and
// chords the notation cannot move stay as written.  Each {transpose} line
// becomes a '#' line saying what it moved, so that the song does not move
// twice when it is read again.
// A {define} or {chord} whose name the notation reads moves too: its name
// as the chords move, its shape along the neck where the hand can play it
// there, else no shape (the box is then the moved chord's best voicing).
// What cannot move (a definition's name, a key) is told in `messages`.
//   "{key: F}\n[F]a [Bb/D]b" moved 2 gives "[G]a [C/E]b" and {key: G}
void TransposeSong(Song& song, int steps, Notation notation, std::vector<SongMessage>* messages = nullptr);

// The song moved so that its key ({key}, or the key the caller found and
// put there) becomes `target` ("Bb", "F#m"), the nearer way, its chords
// spelled in `target` and the key named with its root as written, in the
// song's own mode; the semitones moved, or nullopt when the song or
// `target` names no key.
//   "{key: G}\n[G]a [D/F#]b" to "Ab" gives "[Ab]a [Eb/G]b", {key: Ab} and 1
std::optional<int> TransposeSongTo(Song& song, std::string_view target, Notation notation);

// A key moved: as keys are written ("F#m", "E minor"), else read as the
// chord reader reads a chord, in either letter case ("am", "Hm", "Es"),
// written back in the case it came in; nullopt when it reads neither way.
//   MovedKey("am", 2, kLeadSheet) == "bm", MovedKey("Es", 2, kLeadSheet) == "F"
std::optional<std::string> MovedKey(const std::string& key, int steps, Notation notation);

// The tonic and mode of a key as MovedKey reads it, the mode of a key read
// as a chord by its third.
//   SongKeyTonic("Hm", kLeadSheet) == {11, true}, SongKeyTonic("Es", kLeadSheet) == {3, false}
std::optional<Tonic> SongKeyTonic(const std::string& key, Notation notation);

// What the sheet writes for each chord played under a capo.
enum class ChordShow { kShape, kSound, kBoth };

// Each chord's shown text as the shape played (as it is), the chord heard
// (the shape moved up by the song's capo) or both, "G (A)"; for kSound and
// kBoth the header states the key heard (SongMeta::heard) beside the key
// played.  Spelled in the key heard.
//   "{key: G}\n{capo: 2}\n[G]a" with kBoth shows "G (A)", heard "A"
void ShowSounding(Song& song, ChordShow show, Notation notation);

// The song for a capo at `fret`, sounding the same: the shapes and {key}
// move down by `fret` less the song's capo, and {capo} says `fret` (a line
// is added after the song's first header lines when it has none).
//   "{capo: 2}\n[C]a" with fret 5 gives "[A]a" and {capo: 5}
void SetCapo(Song& song, int fret, Notation notation, std::vector<SongMessage>* messages = nullptr);

}  // namespace quivanto

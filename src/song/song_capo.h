// What a song's chords say about its key and its capo: how often and how
// long each chord sounds, the key found from them, the best capo on an
// instrument, and the keys a songbook header states (原曲キー／カポ／プレイ).
#pragma once

#include <string>
#include <vector>

#include "engine/key_finder.h"
#include "engine/notation.h"
#include "engine/scale_library.h"
#include "fretboard/capo_choice.h"
#include "fretboard/instrument.h"
#include "song/song.h"

namespace quivanto {

// One chord name of a song and how much of it the chord fills.
struct ChordUse {
  std::string text;   // as written (the shape played at the song's capo)
  double plays = 0;   // times it is played, a repeated chorus again
  double lines = 0;   // how long: the share of each lyric line it stands over, summed

  double Weight() const { return plays + lines; }
};

struct SongChordUses {
  std::vector<ChordUse> chords;  // in the order of first use
  std::string first, last;       // the first and the last chord played
};

// A song's chords as they are played, a repeated chorus again; annotations,
// no-chord marks and unread chords left out.  "[C]a [G]b [C]c" gives {"C", "G", "C"}
std::vector<std::string> PlayedChordTexts(const Song& song);

// The chords of the lyric lines, a repeated chorus's again; annotations,
// no-chord marks and unread chords left out.  A chord lasts from its
// syllable to the next chord of the line, or to the line's end.
//   "[C]la la [G]la\n[C]la" gives C: 2 plays, 1.75 lines; G: 1 play, 0.25 lines
SongChordUses ChordUsesOf(const Song& song);

// The song's chords for FindKey: the first played, each chord name with its
// ChordUse::Weight, the last played (the two ends weightless, for the tonic).
std::vector<KeyChord> KeyChordsOf(const Song& song, Notation notation, const ScaleLibrary& library);

// The changes from chord to chord as the song plays them, for FindKey.
//   "[G]a [C]b [C]c\n[F]d" gives G to C, C to F
std::vector<KeyChange> KeyChangesOf(const Song& song, Notation notation, const ScaleLibrary& library);

// The key of the song's chords as written, found from them (FindKey).
//   "[Am]a [F]b [G]c [Am]d" gives A minor
FoundKey FindSongKey(const Song& song, Notation notation, const ScaleLibrary& library);

// The song's sounding chords (the written ones raised by its {capo}) for
// ChooseCapo, weighted by ChordUse::Weight.
std::vector<CapoChord> SoundingChords(const Song& song, Notation notation, const ScaleLibrary& library);

// The best capo for the song's sounding chords on the instrument, capo 0 to
// capoMax; the song's own {capo} plays no part.
//   a song in Eb on the guitar: best 1 (D shapes) or 3 (C shapes)
CapoChoice ChooseSongCapo(const Song& song, const Instrument& instrument, int capoMax, Notation notation,
                          const ScaleLibrary& library, const CapoWeights& weights = {});

// ChooseSongCapo and FindSongKey for chord texts (UTF-8) played in turn,
// each once: the printer's chord arguments.
//   ChooseChordsCapo({"Eb", "Ab", "Bb7"}, StandardGuitar(), 7, ...).best == 1
CapoChoice ChooseChordsCapo(const std::vector<std::string>& chords, const Instrument& instrument, int capoMax,
                            Notation notation, const ScaleLibrary& library);
FoundKey FindChordsKey(const std::vector<std::string>& chords, Notation notation, const ScaleLibrary& library);

// The keys a header states: the key heard, the capo and the key of the
// shapes played, the played key from {key} when the song states one, else
// found from the chords.
//   "{key: G}\n{capo: 2}\n[G]a" gives heard "A", capo 2, played "G", stated
struct CapoKeys {
  std::string heard;    // "A"
  int capo = 0;         // the song's {capo}
  std::string played;   // "G"
  bool stated = false;  // from {key}, not found
  double confidence = 0;  // the finder's, 1 when stated
  bool known = false;   // false for a song without a chord or key
};
CapoKeys SongCapoKeys(const Song& song, Notation notation, const ScaleLibrary& library);

// "Key: A  Capo: 2  Played: G": the header's statement of the keys, "" when
// the song has no capo or no key.
std::string CapoKeysLine(const CapoKeys& keys);

}  // namespace quivanto

// Instruments: open strings as pitches (note and octave), the last fret, and
// the rows, ruler and mirror image of any string count from 4 to 8.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fretboard/diagram.h"

namespace quivanto {

inline constexpr int kMinStrings = 4;
inline constexpr int kMaxStrings = 8;
inline constexpr int kMinLastFret = 12;
inline constexpr int kMaxLastFret = 24;
inline constexpr int kStandardLastFret = kFrets - 1;  // 22

// The frets marked by an inlay, up to the highest last fret; 12 and 24
// carry two.  The ruler numbers these and frets 0 and 1.
inline constexpr std::array<int, 10> kInlayFrets = {3, 5, 7, 9, 12, 15, 17, 19, 21, 24};
inline constexpr bool IsDoubleInlayFret(int fret) { return fret == 12 || fret == 24; }

// An instrument; pitches are MIDI note numbers (C4 = 60), low string first.
struct Instrument {
  std::string name;
  std::vector<int> pitches;
  int lastFret = kStandardLastFret;
  // Voicings may have any tone lowest, as players of a re-entrant tuning
  // (a ukulele's high G) hold them.
  bool inversions = false;
};

// MIDI number of a note and octave (-1 or one digit, written one way only);
// nullopt for anything else or outside 0-127.
//   ParsePitch("E2") == 40, ParsePitch("F#1") == 30, ParsePitch("Bb0") == 22, ParsePitch("E02") == nullopt
std::optional<int> ParsePitch(std::string_view text);

// Sharp name with octave.  PitchName(40) == "E2", PitchName(61) == "C#4"
std::string PitchName(int midi);

// Pitches of open notes given by name only, low string first: the lowest in
// octave 2, each higher string the nearest note of its name strictly above the
// one below.  Names are read as tuning fields (NoteIndex).
//   PitchesFromNames({"E","A","D","G","B","E"}) == {40,45,50,55,59,64}
std::vector<int> PitchesFromNames(const std::vector<std::string>& namesLowFirst);

// PitchesFromNames of a window or printer tuning, which lists string 1 first.
//   PitchesOfTuning({"E","B","G","D","A","E"}) == {40,45,50,55,59,64}
std::vector<int> PitchesOfTuning(const std::vector<std::string>& namesString1First);

// The six-string guitar in standard tuning, frets 0 to 22.
Instrument StandardGuitar();

// Sharp note names of the open strings, string 1 (the highest) first.
//   OpenNotes(StandardGuitar()) == {"E","B","G","D","A","E"}
std::vector<std::string> OpenNotes(const Instrument& instrument);

// One row per open note (string 1 first) over frets 0 to lastFret; mirrored
// (fret 0 at the right) for a left-handed player.  InstrumentRow writes one
// of them into `row`, so that a loop over many chords reuses its buffer.
//   InstrumentRow(<A minor>, "E", 22, false, row): p5 at frets 0 and 12
void InstrumentRow(std::string_view bar, std::string_view openNote, int lastFret, bool leftHanded, std::string& row);
std::vector<std::string> InstrumentRows(std::string_view bar, const std::vector<std::string>& openNotes,
                                        int lastFret, bool leftHanded);

// The fret ruler under rows of frets 0 to lastFret: 0, 1 and the inlay frets
// right-aligned on their cells' second column.
//   FretRuler(12, false) == " 0  1     3     5     7     9       12"
std::string FretRuler(int lastFret, bool leftHanded);

// A row of three-character cells in the opposite order, each "ab|" becoming
// "|ab", so that labels stay readable.  MirrorRow("p1|  |M3|") == "|M3|  |p1"
std::string MirrorRow(std::string_view row);

// Presets read from lines of an instruments file: "name pitch... lastFret",
// low string first, and perhaps the word "inversions"; "#" starts a comment
// line, blank lines are skipped.  Words are read as written: no sign or
// leading zero in the last fret, "inversions" in lower case, each name (in
// any letter case) once.  A bad line is skipped with a message naming the
// file, the line and the word.
struct InstrumentList {
  std::vector<Instrument> instruments;
  std::vector<std::string> errors;  // "Instruments.txt:7: ..." one per bad line
};
InstrumentList ParseInstruments(const std::vector<std::string>& lines, std::string_view fileName);

// The preset of that name (ASCII case ignored), or null.
const Instrument* FindInstrument(const std::vector<Instrument>& instruments, std::string_view name);

}  // namespace quivanto

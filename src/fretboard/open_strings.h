// Open strings given as texts, string 1 first: the printer's --tuning (the
// notes between commas) and --tuning-file (one a line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quivanto {

enum class OpenStringsProblem {
  kNone,
  kCount,       // not 4 to 8 notes
  kNoNoteName,  // with 4, 5, 7 or 8 notes, `field` names no note
  kSomeOctaves  // `field` has an octave, but not every note has one
};

struct OpenStrings {
  std::vector<std::string> notes;  // string 1 first, blanks trimmed: the note each row starts from
  std::vector<int> pitches;        // low string first
  std::vector<int> fromC;          // the fields (1 is string 1) of six that name no note: laid out from C
  OpenStringsProblem problem = OpenStringsProblem::kNone;
  int field = 0;                   // the field the problem is in, 1 first
};

// Why a field is refused, after the field's text:
//   OpenStringsReason(OpenStringsProblem::kSomeOctaves) == "has an octave, but not every note has one: ..."
std::string OpenStringsReason(OpenStringsProblem problem);

// Reads 4 to 8 texts, blanks around each trimmed.  When every one is a pitch
// (E4, F#3, Bb1) the pitches count, as a preset's do, and each row starts
// from the pitch's note.  Otherwise each is a note name as a tuning field
// reads it (e, bb, a3 are E, B flat, A sharp), the lowest string in octave 2
// and each higher on the nearest note of its name above the one below; six
// may hold texts that name no note, laid out from C as in the window (fromC).
//   ReadOpenStrings({"E4","B3","G3","D3","A2","E2"}).pitches == {40,45,50,55,59,64}
//   ReadOpenStrings({"E"," B","G","D","A","E"}).notes[1] == "B"
//   ReadOpenStrings({"E","B","X","D","A","E"}).fromC == {3}
OpenStrings ReadOpenStrings(const std::vector<std::string>& fields);

}  // namespace quivanto

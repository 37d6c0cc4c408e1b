/*
 * Turns a list of texts into notes and pitches, or into a problem. The count is checked first,
 * then each text is tried as a pitch, and unless all are pitches they are read as note names. The
 * first refused field ends the reading and leaves the pitches empty.
 */
#include "fretboard/open_strings.h"

#include "engine/interval_bar.h"
#include "fretboard/instrument.h"
#include "fretboard/open_note.h"

namespace quivanto {

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

std::string OpenStringsReason(OpenStringsProblem problem) {
  switch (problem) {
    case OpenStringsProblem::kNoNoteName: return "is not a note name such as E, F# or Bb, nor a pitch such as E4";
    case OpenStringsProblem::kSomeOctaves:
      return "has an octave, but not every note has one: give all of them one (E4,B3,G3,D3,A2,E2) or none";
    case OpenStringsProblem::kCount:
    case OpenStringsProblem::kNone: break;
  }
  return "";
}

OpenStrings ReadOpenStrings(const std::vector<std::string>& fields) {
  OpenStrings strings;
  const int count = static_cast<int>(fields.size());
  if (count < kMinStrings || count > kMaxStrings) {
    strings.problem = OpenStringsProblem::kCount;
    return strings;
  }
  std::vector<int> pitches;  // string 1 first, of the fields that are pitches
  for (const std::string& field : fields) {
    const std::string_view note = Trimmed(field);
    strings.notes.emplace_back(note);
    if (const auto pitch = ParsePitch(note)) pitches.push_back(*pitch);
  }
  // This has to come before the note names: "G3" is a pitch here, but among plain names its 3
  // reads as a sharp.
  if (static_cast<int>(pitches.size()) == count) {
    for (std::string& note : strings.notes) note.resize(NoteNameLength(note));
    // The fields start at string 1 and the pitches at the low string, hence the reversal.
    strings.pitches.assign(pitches.rbegin(), pitches.rend());
    return strings;
  }
  for (int s = 0; s < count; ++s) {
    const std::string& note = strings.notes[static_cast<std::size_t>(s)];
    if (IsOpenNoteName(note)) continue;
    // Tested before the six-string case, so that "E4" among plain names is refused and not laid
    // out from C.
    if (ParsePitch(note)) {
      strings.problem = OpenStringsProblem::kSomeOctaves;
    } else if (count == kStrings) {
      strings.fromC.push_back(s + 1);
      continue;
    } else {
      strings.problem = OpenStringsProblem::kNoNoteName;
    }
    strings.field = s + 1;
    return strings;
  }
  strings.pitches = PitchesOfTuning(strings.notes);
  return strings;
}

}  // namespace quivanto

#include "fretboard/instrument.h"

#include <algorithm>

#include "engine/interval_bar.h"
#include "engine/text.h"
#include "fretboard/fret_row.h"

namespace quivanto {

namespace {

constexpr int kMaxMidi = 127;

// The sharp name of a pitch's note, without its octave.
std::string NoteOfPitch(int midi) {
  std::string name = "C";
  NoteName(((midi % 12) + 12) % 12, name);
  return name;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

std::optional<int> ParsePitch(std::string_view text) {
  const std::size_t noteLength = NoteNameLength(text);
  if (noteLength == 0 || !IsNoteLetter(text[0])) return std::nullopt;
  // The octave as written in one way only: -1 or a single digit.
  const std::string_view octaveText = text.substr(noteLength);
  const bool digit = octaveText.size() == 1 && octaveText[0] >= '0' && octaveText[0] <= '9';
  if (!digit && octaveText != "-1") return std::nullopt;
  const int octave = digit ? octaveText[0] - '0' : -1;
  const int midi = 12 * (octave + 1) + NoteIndex(text.substr(0, noteLength));
  // Cb and B# name the octave of their letter.
  const char letter = static_cast<char>(text[0] | 0x20);
  int fix = 0;
  if (noteLength == 2 && letter == 'c' && text[1] == 'b') fix = -12;
  if (noteLength == 2 && letter == 'b' && text[1] == '#') fix = 12;
  const int pitch = midi + fix;
  if (pitch < 0 || pitch > kMaxMidi) return std::nullopt;
  return pitch;
}

std::string PitchName(int midi) { return NoteOfPitch(midi) + std::to_string(midi / 12 - 1); }

std::vector<int> PitchesFromNames(const std::vector<std::string>& namesLowFirst) {
  std::vector<int> pitches;
  pitches.reserve(namesLowFirst.size());
  for (const std::string& name : namesLowFirst) {
    const int pc = NoteIndex(name);
    if (pitches.empty()) {
      pitches.push_back(36 + pc);  // octave 2
      continue;
    }
    const int below = pitches.back();
    int step = (pc - below % 12 + 12) % 12;
    if (step == 0) step = 12;
    pitches.push_back(below + step);
  }
  return pitches;
}

std::vector<int> PitchesOfTuning(const std::vector<std::string>& namesString1First) {
  return PitchesFromNames({namesString1First.rbegin(), namesString1First.rend()});
}

Instrument StandardGuitar() { return {"guitar", {40, 45, 50, 55, 59, 64}, kStandardLastFret}; }

std::vector<std::string> OpenNotes(const Instrument& instrument) {
  std::vector<std::string> notes;
  for (auto it = instrument.pitches.rbegin(); it != instrument.pitches.rend(); ++it) notes.push_back(NoteOfPitch(*it));
  return notes;
}

void InstrumentRow(std::string_view bar, std::string_view openNote, int lastFret, bool leftHanded, std::string& row) {
  FretRow(bar, openNote, lastFret + 1, row);
  if (leftHanded) row = MirrorRow(row);
}

std::vector<std::string> InstrumentRows(std::string_view bar, const std::vector<std::string>& openNotes,
                                        int lastFret, bool leftHanded) {
  std::vector<std::string> rows(openNotes.size());
  for (std::size_t s = 0; s < openNotes.size(); ++s) InstrumentRow(bar, openNotes[s], lastFret, leftHanded, rows[s]);
  return rows;
}

std::string FretRuler(int lastFret, bool leftHanded) {
  if (lastFret < 0) return "";
  std::string ruler(3 * static_cast<std::size_t>(lastFret + 1), ' ');
  const auto mark = [&](int fret) {
    const std::string number = std::to_string(fret);
    // The number ends under the label's second column.
    const std::size_t end = leftHanded ? 3 * static_cast<std::size_t>(lastFret - fret) + 2
                                       : 3 * static_cast<std::size_t>(fret) + 1;
    ruler.replace(end + 1 - number.size(), number.size(), number);
  };
  for (int fret = 0; fret <= std::min(1, lastFret); ++fret) mark(fret);
  for (int fret : kInlayFrets) {
    if (fret > lastFret) break;
    mark(fret);
  }
  ruler.erase(ruler.find_last_not_of(' ') + 1);
  return ruler;
}

std::string MirrorRow(std::string_view row) {
  std::string out;
  out.reserve(row.size());
  for (std::size_t end = row.size(); end >= kCellWidth; end -= kCellWidth) {
    out += row[end - 1];
    out.append(row.substr(end - kCellWidth, kCellWidth - 1));
  }
  return out;
}

InstrumentList ParseInstruments(const std::vector<std::string>& lines, std::string_view fileName) {
  InstrumentList list;
  std::vector<std::size_t> presetLines;  // of each preset kept
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string_view> words = Words(lines[i]);
    if (words.empty() || words[0][0] == '#') continue;
    const std::string where = std::string(fileName) + ":" + std::to_string(i + 1) + ": ";
    if (words.size() > 1 && words.back() != "inversions" && AsciiLower(words.back()) == "inversions") {
      list.errors.push_back(where + "'" + std::string(words.back()) + "' is written inversions, in lower case");
      continue;
    }
    const bool inversions = words.size() > 1 && words.back() == "inversions";
    if (inversions) words.pop_back();
    const int pitchCount = static_cast<int>(words.size()) - 2;
    if (pitchCount < kMinStrings || pitchCount > kMaxStrings) {
      list.errors.push_back(where + "expected a name, 4 to 8 pitches such as E2, and the last fret");
      continue;
    }
    Instrument instrument;
    instrument.name = std::string(words[0]);
    std::string bad;
    for (int p = 0; p < pitchCount && bad.empty(); ++p) {
      const auto pitch = ParsePitch(words[1 + p]);
      if (pitch) {
        instrument.pitches.push_back(*pitch);
      } else {
        bad = "'" + std::string(words[1 + p]) + "' is not a pitch from C-1 to G9 (such as E2 or F#1)";
      }
    }
    // Digits as written, without a sign or a leading zero.
    const std::string_view fretText = words.back();
    const auto lastFret = fretText.size() > 1 && (fretText[0] == '0' || fretText[0] == '+')
                              ? std::nullopt
                              : ParseNumber<int>(fretText);
    if (bad.empty() && (!lastFret || *lastFret < kMinLastFret || *lastFret > kMaxLastFret)) {
      bad = "last fret '" + std::string(words.back()) + "' is not a number from 12 to 24";
    }
    if (bad.empty() && *std::max_element(instrument.pitches.begin(), instrument.pitches.end()) + *lastFret > kMaxMidi) {
      bad = "the highest string's last fret lies beyond the MIDI range (127)";
    }
    if (bad.empty()) {
      // A second preset of a name could never be chosen.
      if (const Instrument* taken = FindInstrument(list.instruments, instrument.name)) {
        bad = "'" + instrument.name + "' is already the name of the preset on line " +
              std::to_string(presetLines[static_cast<std::size_t>(taken - list.instruments.data())]) +
              " (names ignore letter case)";
      }
    }
    if (!bad.empty()) {
      list.errors.push_back(where + bad);
      continue;
    }
    instrument.lastFret = *lastFret;
    instrument.inversions = inversions;
    list.instruments.push_back(std::move(instrument));
    presetLines.push_back(i + 1);
  }
  return list;
}

const Instrument* FindInstrument(const std::vector<Instrument>& instruments, std::string_view name) {
  for (const Instrument& i : instruments) {
    if (AsciiLower(i.name) == AsciiLower(name)) return &i;
  }
  return nullptr;
}

}  // namespace quivanto

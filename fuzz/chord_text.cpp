// Chord-text resolution over a scale library that comes from the input too.
// Input: tuning note, chord text (each ended by a lone backslash), then the
// library's text; the last byte is the number of Up steps, the one before it
// a row's number of cells.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/harmony.h"
#include "engine/interval_bar.h"
#include "engine/scale_library.h"
#include "engine/text.h"
#include "fretboard/diagram.h"
#include "fretboard/fret_row.h"

namespace {

using namespace quivanto;

void Require(bool ok) {
  if (!ok) std::abort();
}

class Recorder final : public ScaleLookupEffects {
 public:
  void WriteStatus(std::string_view text) override {
    ++writes;
    Require(text.substr(0, 11) == "Quivanto - ");
  }
  void SwitchHintTimerOff() override { ++timerOffs; }
  int writes = 0;
  int timerOffs = 0;
};

bool IsWellFormedBar(std::string_view bar) {
  if (bar.size() != kBarLength) return false;
  for (std::size_t c = 0; c < kBarLength; c += kCellWidth) {
    std::string_view cell = bar.substr(c, 2);
    if (bar[c + 2] != '|') return false;
    if (cell == "  ") continue;
    const std::size_t at = IntervalTemplate.find(cell);
    if (at == std::string_view::npos || at % kCellWidth != 0) return false;
  }
  return true;
}

// The lookup rule read plainly, line by line: a whole name first, else any
// occurrence; occurrences count only at a character boundary.
ScaleMatch ReferenceFind(const ScaleLibrary& library, std::string_view key) {
  ScaleMatch any;
  for (std::size_t line = 0; line < library.Lines().size(); ++line) {
    const std::string text = AsciiLower(library.Lines()[line]);
    for (std::size_t p = 0; p + key.size() <= text.size();) {
      if (text.compare(p, key.size(), key) == 0) {
        if (!any.found()) any.titleLine = line;
        if (key == "sc") return any;
        const std::size_t after = p + key.size();
        if (after == text.size() || !IsNameChar(text[after])) return {line};
      }
      p += IsCp932LeadByte(static_cast<unsigned char>(text[p])) ? 2 : 1;
    }
  }
  return any;
}

std::string RequestKey(std::string_view chord) {
  std::string key = AsciiLower(RemoveBlanks(chord));
  const std::size_t sc = FindAtBoundary(key, "sc");
  key = sc == std::string::npos ? "sc" + key : key.substr(sc);
  if (std::size_t slash = key.find('/'); slash != std::string::npos) key.resize(slash);
  return key;
}

bool MayLookUp(std::string_view chord) {
  std::string flat = RemoveBlanks(chord);
  for (char& c : flat) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return flat.find("sc") != std::string::npos;
}

// Rest of the chord text behind its root, as TransposeRoot splits it.
std::string_view RestAfterRoot(std::string_view text) {
  const std::size_t n = (text.size() >= 2 && (text[1] == 'b' || text[1] == '#')) ? 2 : (text.empty() ? 0 : 1);
  return text.substr(n);
}

// `cells` as the fretboard (23) or the range bar (its slider's 1 to 29) asks.
void CheckRows(std::string_view bar, std::string_view note, int cells) {
  std::string row;
  FretRow(bar, note, cells, row);
  const std::size_t want = cells > 0 ? 3 * static_cast<std::size_t>(cells) : 0;
  Require(row.size() <= want);
  if (bar.size() == kBarLength) {
    Require(row.size() == want);
    const std::size_t start = kCellWidth * static_cast<std::size_t>(NoteIndex(note));
    for (std::size_t i = 0; i < row.size(); ++i) Require(row[i] == bar[(start + i) % kBarLength]);
  }
  Tuning tuning = StandardTuning();
  tuning[0] = std::string(note);
  Require(LogEntry("x", DiagramRows(bar, tuning)).size() == 2 + kStrings);
}

void CheckTranspose(const std::string& chord, int steps) {
  std::string same;
  TransposeRoot(chord, 13, same);
  Require(same == chord);

  const std::string text = RemoveBlanks(chord);
  const std::string_view rest = RestAfterRoot(text);
  // A rest that begins with b or # would join the new root; the cycle
  // properties hold for every other text.
  if (!rest.empty() && (rest[0] == 'b' || rest[0] == '#')) return;

  std::string up;
  TransposeRoot(chord, kKeyUp, up);
  std::string back;
  TransposeRoot(up, kKeyDown, back);
  TransposeRoot(back, kKeyUp, back);
  Require(back == up);

  std::string moved = up;
  for (int i = 0; i < steps; ++i) TransposeRoot(moved, kKeyUp, moved);
  for (int i = 0; i < 12 - steps % 12; ++i) TransposeRoot(moved, kKeyUp, moved);
  Require(moved == up);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int steps = input.ConsumeIntegralInRange<int>(0, 23);
  const int cells = input.ConsumeIntegralInRange<int>(-1, 40);
  const std::string note = input.ConsumeRandomLengthString(4);
  const std::string chord = input.ConsumeRandomLengthString(1024);
  const ScaleLibrary library = ScaleLibrary::FromText(input.ConsumeRemainingBytesAsString());

  for (const auto& line : library.Lines()) Require(line.empty() || line[0] != '>');

  for (const std::string& key : {RequestKey(chord), std::string("sc")}) {
    Require(library.Find(key).titleLine == ReferenceFind(library, key).titleLine);
  }

  Recorder effects;
  std::string bar;
  ChordToBar(chord, bar, library, effects);
  if (!MayLookUp(chord)) {
    Require(effects.writes == 0 && effects.timerOffs == 0);
    Require(IsWellFormedBar(bar));
  } else {
    Require(effects.writes == 0 || effects.timerOffs > 0);
  }

  CheckRows(bar, note, kFrets);
  CheckRows(bar, note, cells);
  CheckTranspose(chord, steps);
  return 0;
}

// Lead-sheet symbols and whole-chord moves.  Input: a move (first byte), a
// spelling (second), a chord text ended by a lone backslash, then a key.
// A symbol is read or refused, never both; what is read has a well-formed
// bar; a moved chord reads as the chord moved.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/chord_transpose.h"
#include "engine/harmony.h"
#include "engine/interval_bar.h"
#include "engine/lead_sheet.h"
#include "engine/notation.h"
#include "engine/scale_library.h"
#include "engine/text.h"

namespace {

using namespace quivanto;

void Require(bool ok) {
  if (!ok) std::abort();
}

class Silent final : public ScaleLookupEffects {
 public:
  void WriteStatus(std::string_view) override {}
  void SwitchHintTimerOff() override {}
};

int Mod12(int n) { return ((n % 12) + 12) % 12; }

std::uint16_t Rotate(std::uint16_t tones, int n) {
  const unsigned t = tones;
  return static_cast<std::uint16_t>(n == 0 ? t : ((t << n) | (t >> (12 - n))) & 0xFFFu);
}

// The bar with every cell moved `n` semitones up, worked out apart from the
// engine's RotateBar so that the check does not lean on what it checks.
std::string MovedBar(std::string_view bar, int n) {
  std::string out(bar);
  for (int c = 0; c < 12; ++c) out.replace(static_cast<std::size_t>(Mod12(c + n)) * 3, 3, bar.substr(c * 3, 3));
  return out;
}

void CheckReading(std::string_view text, const LeadSheetChord& c) {
  if (!c.ok()) {
    Require(c.root == -1 && c.bass == -1 && c.tones == 0 && c.notes.empty() && c.error[0] == '\'');
    Require(LeadSheetBar(c).empty());
    return;
  }
  Require(c.root >= 0 && c.root < 12 && (c.tones >> c.root & 1u));
  Require(c.bass >= -1 && c.bass < 12 && (c.bass < 0 || (c.tones >> c.bass & 1u)));
  Require(!c.notes.empty() && c.notes[0].at == 0 && c.notes[0].pitchClass == c.root);
  for (const NoteSpan& n : c.notes) Require(n.length > 0 && n.at + n.length <= text.size());
  const std::string bar = LeadSheetBar(c);
  Require(bar.size() == kBarLength);
  int p1 = 0;
  for (int pc = 0; pc < 12; ++pc) {
    const std::string_view cell = std::string_view(bar).substr(pc * 3, 3);
    Require(cell[2] == '|' && ((c.tones >> pc & 1u) ? cell.substr(0, 2) != "  " : cell.substr(0, 2) == "  "));
    p1 += cell.substr(0, 2) == "p1";
  }
  Require(p1 == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int semitones = input.ConsumeIntegralInRange<int>(-13, 13);
  const Spelling spelling = static_cast<Spelling>(input.ConsumeIntegralInRange<int>(0, 2));
  const std::string chord = input.ConsumeRandomLengthString(1024);
  const std::string key = input.ConsumeRemainingBytesAsString();

  const LeadSheetChord c = ReadLeadSheet(chord);
  CheckReading(chord, c);

  const ScaleLibrary library;
  Silent effects;
  const ChordReading r = ReadChord(chord, Notation::kLeadSheet, library, effects);
  Require(r.bar.empty() != r.error.empty());
  if (!IsScaleRequest(chord)) Require(r.error == c.error && (!c.ok() || r.bar == LeadSheetBar(c)));

  const std::optional<std::string> moved = TransposeChord(chord, semitones, Notation::kLeadSheet, spelling);
  if (!IsScaleRequest(chord)) {
    Require(moved.has_value() == c.ok());
    if (moved) {
      const LeadSheetChord m = ReadLeadSheet(*moved);
      Require(m.ok() && m.tones == Rotate(c.tones, Mod12(semitones)) && m.root == Mod12(c.root + semitones));
    }
  }

  // Quivanto notation: the moved text's bar is the bar moved.
  const std::optional<std::string> q = TransposeChord(chord, semitones, Notation::kQuivanto, spelling);
  const std::string flat = RemoveBlanks(chord);
  Require(q.has_value() == (!flat.empty() && IsNoteLetter(flat[0])));
  if (q && !IsScaleRequest(chord)) {
    std::string before, after;
    ChordToBar(chord, before, library, effects);
    ChordToBar(*q, after, library, effects);
    Require(after == MovedBar(before, semitones));
  }

  (void)FirstChordSpelling(chord, semitones, Notation::kLeadSheet);
  (void)FirstChordSpelling(chord, semitones, Notation::kQuivanto);
  const std::optional<std::string> k = TransposeKey(key, semitones);
  Require(k.has_value() == KeySpelling(key).has_value());
  if (k) Require(KeySpelling(*k).has_value() && TransposeKey(*k, -semitones).has_value());
  return 0;
}

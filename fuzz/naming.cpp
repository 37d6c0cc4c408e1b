// The names of random shapes on random tunings of 4 to 8 strings, held to the
// inverse relation with the voicing search: every name's bar is the one the
// engine reads, the shape obeys rules 1 to 3 for it and, when the hand can
// hold it, is among the name's voicings; voicings of a name are named again
// with its bar; names come in order of cost, each reading once.
// Both notations: a lead-sheet name is read back by the lead-sheet reader.
// Input: strings, last fret, inversions, notation, pitches, the frets, then
// which voicings of each name to name again.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/fretboard/voicing_rules.h"
#include "engine/notation.h"
#include "fretboard/naming.h"

namespace {

using namespace quivanto;

[[noreturn]] void Fail(const char* check, const std::vector<std::int8_t>& frets, const std::vector<int>& pitches,
                       int lastFret, bool inversions, const std::string& name) {
  std::fprintf(stderr, "naming: %s failed for %s (name '%s'), last fret %d, inversions %d, pitches",
               check, testing::ShapeText(frets).c_str(), name.c_str(), lastFret, inversions ? 1 : 0);
  for (int p : pitches) std::fprintf(stderr, " %d", p);
  std::fprintf(stderr, "\n");
  std::abort();
}

// Voicings of each name named again: the first few and some the input picks.
constexpr std::size_t kFirstVoicings = 3;
constexpr int kPickedVoicings = 3;

bool NamedWithBar(std::span<const std::int8_t> frets, const NamingQuery& query, const std::string& bar) {
  const std::vector<ChordName> again = NameShape(frets, query);
  return std::any_of(again.begin(), again.end(), [&](const ChordName& n) { return n.bar == bar; });
}

}  // namespace

#define REQUIRE(ok) \
  if (!(ok)) Fail(#ok, frets, pitches, lastFret, inversions, name)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int strings = in.ConsumeIntegralInRange(kMinStrings, kMaxStrings);
  const int lastFret = in.ConsumeIntegralInRange(kMinLastFret, kMaxLastFret);
  const bool inversions = in.ConsumeBool();
  const Notation notation = in.ConsumeBool() ? Notation::kLeadSheet : Notation::kQuivanto;
  std::vector<int> pitches;
  for (int s = 0; s < strings; ++s) pitches.push_back(in.ConsumeIntegralInRange(0, 100));
  // Mostly a hand's shape (open strings and four frets from a position), so
  // that names are found; sometimes any frets at all.
  const bool anywhere = in.ConsumeIntegralInRange(0, 3) == 0;
  const int position = in.ConsumeIntegralInRange(1, lastFret);
  std::vector<std::int8_t> frets;
  for (int s = 0; s < strings; ++s) {
    const int kind = in.ConsumeIntegralInRange(0, 7);
    int f = kind == 0 ? kMuted : kind == 1 ? 0 : std::min(position + kind - 2, lastFret);
    if (anywhere && f != kMuted) f = in.ConsumeIntegralInRange(0, lastFret);
    frets.push_back(static_cast<std::int8_t>(f));
  }
  const NamingQuery query{pitches, lastFret, inversions, notation};
  const ScaleLibrary library;
  NoLookupEffects effects;
  std::string name;
  const std::vector<ChordName> names = NameShape(frets, query);
  const int sounding = static_cast<int>(std::count_if(frets.begin(), frets.end(), [](std::int8_t f) { return f != kMuted; }));
  REQUIRE(sounding >= 2 || names.empty());

  for (std::size_t i = 0; i < names.size(); ++i) {
    const ChordName& n = names[i];
    name = n.text;
    REQUIRE(n.bar == ReadChord(n.text, notation, library, effects).bar);
    if (i > 0) REQUIRE(names[i - 1].cost <= n.cost);
    for (std::size_t j = 0; j < i; ++j) REQUIRE(!(names[j].bar == n.bar && names[j].root == n.root));
    const VoicingQuery vq = VoicingQueryOf(n.text, n.bar, query);
    const int rule = BrokenRule(frets, vq);
    REQUIRE(rule == testing::ReferenceRule(frets, vq));
    REQUIRE(rule == 0 || rule >= 4);
    const std::vector<Voicing> voicings = FindVoicings(vq);
    const bool listed = std::any_of(voicings.begin(), voicings.end(), [&](const Voicing& v) {
      return std::equal(frets.begin(), frets.end(), v.frets.begin());
    });
    REQUIRE(listed == (rule == 0));
    std::vector<std::size_t> picks;
    for (std::size_t k = 0; k < kFirstVoicings && k < voicings.size(); ++k) picks.push_back(k);
    for (int k = 0; k < kPickedVoicings && !voicings.empty(); ++k) {
      picks.push_back(in.ConsumeIntegralInRange<std::size_t>(0, voicings.size() - 1));
    }
    for (std::size_t k : picks) REQUIRE(NamedWithBar(voicings[k].Frets(), query, n.bar));
  }
  return 0;
}

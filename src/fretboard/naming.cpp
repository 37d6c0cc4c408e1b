#include "fretboard/naming.h"

#include <algorithm>
#include <bit>

#include "engine/harmony.h"
#include "fretboard/name_parts.h"

namespace quivanto {

namespace {

using naming::Bit;
using naming::kFifth;
using naming::kMajorThird;
using naming::kQualities;
using naming::kSevenths;
using naming::kTensions;
using naming::kTriads;
using naming::Mask;
using naming::NameParts;
using naming::Omit;
using naming::Quality;

// The cost's terms; the README's "Naming a shape" gives the reasons.
struct Weights {
  int rank = 2;             // per rank of the quality
  int tension = 8;          // per tension
  int altered = 1;          // more per altered tension: b9, #9, #11, b13
  int alteredOnTriad = 4;   // more again where the chord has no seventh
  int omit = 6;             // an omit3 or omit5 written
  int fifthLeftOut = 1;     // the chord's own fifth does not sound
  int inversion = 4;        // a slash bass that is a tone of the chord
  int addedBass = 10;       // a slash bass from outside the chord
  int slashTension = 4;     // more per tension of a slash chord
  int upperStructure = 20;  // a triad over a seventh chord, besides the seventh chord's rank
  int addedBassUnderFour = 6;  // more for a bass from outside under four tones or more
};
constexpr Weights kWeights;

Mask Rotate(Mask pitchClasses, int root) {
  const unsigned m = pitchClasses;
  return static_cast<Mask>(((m >> root) | (m << (12 - root))) & 0xFFFu);
}

// Intervals that may stand as tensions over these tones.
Mask TensionsOver(const Quality& q, Mask tones) {
  if (!q.tensions) return 0;
  Mask m = 0;
  for (const naming::Tension& t : kTensions) m = static_cast<Mask>(m | Bit(t.interval));
  m = static_cast<Mask>(m & ~tones);
  if (!(tones & kMajorThird)) m = static_cast<Mask>(m & ~Bit(3));  // #9 is heard against a major third
  if (!(tones & kSevenths)) m = static_cast<Mask>(m & ~Bit(9));     // without a seventh it is the 6 of a quality
  return m;
}

struct Candidate {
  NameParts parts;
  std::string text;  // in Quivanto's notation
  int cost = 0;
  Reading reading = Reading::kRoot;
};

Candidate Make(const NameParts& parts, int cost, Reading reading) { return {parts, naming::QuivantoText(parts), cost, reading}; }

// The candidates of one root: every quality whose tones, with tensions from
// the notes left over and perhaps a bass below, spell the sounding notes.
// `bass` is the bass's interval above the root, -1 in root position.
void RootCandidates(Mask sounding, int root, int bass, std::vector<Candidate>& out) {
  const Mask heard = Rotate(sounding, root);
  const Mask bassBit = bass < 0 ? 0 : Bit(bass);
  const Weights& w = kWeights;
  for (const Quality& q : kQualities) {
    for (Omit omit : {Omit::kNone, Omit::kThird, Omit::kFifth}) {
      if ((omit == Omit::kThird && !q.dropThird) || (omit == Omit::kFifth && !q.dropFifth)) continue;
      Mask tones = q.tones;
      if (omit == Omit::kThird) tones = static_cast<Mask>(tones & ~kMajorThird);
      if (omit == Omit::kFifth) tones = static_cast<Mask>(tones & ~kFifth);
      const Mask extras = static_cast<Mask>(heard & ~tones & ~bassBit);
      if (extras & ~TensionsOver(q, tones)) continue;
      const Mask bar = static_cast<Mask>(tones | extras | bassBit);
      const Mask missing = static_cast<Mask>(tones & ~heard);
      // Only the chord's own fifth may be left out, and only from four tones.
      if (missing & ~(std::popcount(bar) >= 4 ? kFifth : Mask{0})) continue;
      // Omits are written on root chords only, and never so that the fifth
      // may go too: an omit3 keeps the bar under four tones, an omit5 stands
      // where the rules would not let the fifth go anyway.
      if (omit != Omit::kNone && (bass >= 0 || (omit == Omit::kThird && std::popcount(bar) >= 4) ||
                                  (omit == Omit::kFifth && extras != 0))) {
        continue;
      }
      int altered = 0;
      for (const naming::Tension& t : kTensions) altered += (extras & Bit(t.interval)) && t.altered;
      const int tensions = std::popcount(extras);
      int cost = w.rank * q.rank + w.tension * tensions +
                 (w.altered + (tones & kSevenths ? 0 : w.alteredOnTriad)) * altered +
                 (omit != Omit::kNone ? w.omit : 0) + (missing ? w.fifthLeftOut : 0);
      if (bass >= 0) {
        const bool added = !(bassBit & tones);
        cost += (added ? w.addedBass : w.inversion) + w.slashTension * tensions +
                (added && std::popcount(static_cast<Mask>(tones | extras)) >= 4 ? w.addedBassUnderFour : 0);
      }
      const NameParts parts{root, &q, extras, omit, bass < 0 ? -1 : (root + bass) % 12};
      out.push_back(Make(parts, cost, bass < 0 ? Reading::kRoot : Reading::kSlash));
    }
  }
}

// Upper structures over a seventh chord at `root`: a major or minor triad on
// a note outside the seventh chord, the two together spelling the notes.
void UpperStructureCandidates(Mask sounding, int root, std::vector<Candidate>& out) {
  const Mask heard = Rotate(sounding, root);
  for (const Quality& q : kQualities) {
    if (!q.lower) continue;
    const Mask missing = static_cast<Mask>(q.tones & ~heard);
    const Mask extras = static_cast<Mask>(heard & ~q.tones);
    if ((missing & ~kFifth) || extras == 0) continue;
    for (int upper = 1; upper < 12; ++upper) {
      if (!(extras & Bit(upper))) continue;
      for (const naming::Triad& t : kTriads) {
        const Mask triad = Rotate(t.tones, (12 - upper) % 12);
        // The triad may lie on the lower chord's fifth where that is left out.
        if ((triad & ~heard & ~(q.tones & kFifth)) || (extras & ~triad)) continue;
        const NameParts parts{root, &q, 0, Omit::kNone, -1, &t, (root + upper) % 12};
        const int cost = kWeights.upperStructure + kWeights.rank * q.rank + (missing ? kWeights.fifthLeftOut : 0);
        out.push_back(Make(parts, cost, Reading::kUpperStructure));
      }
    }
  }
}

bool FitsStrings(std::span<const std::int8_t> frets, const NamingQuery& q) {
  const std::size_t n = q.pitches.size();
  if (n < static_cast<std::size_t>(kMinStrings) || n > static_cast<std::size_t>(kMaxStrings) ||
      frets.size() != n || q.lastFret < 0 || q.lastFret > kMaxLastFret) {
    return false;
  }
  return std::all_of(frets.begin(), frets.end(), [&](std::int8_t f) { return f >= kMuted && f <= q.lastFret; });
}

// Rules 1 to 3 for the text and its bar: the hand's rules do not count.
bool Names(std::span<const std::int8_t> frets, std::string_view text, std::string_view bar, const NamingQuery& query) {
  const int rule = BrokenRule(frets, VoicingQueryOf(text, bar, query));
  return rule == 0 || rule > 3;
}

// The first lead-sheet text of the parts that reads as a name of the shape,
// into text and bar; false when lead sheets cannot write it.
bool LeadSheetName(const NameParts& parts, std::span<const std::int8_t> frets, const NamingQuery& query,
                   const ScaleLibrary& library, ScaleLookupEffects& effects, std::string& text, std::string& bar) {
  for (std::string& t : naming::LeadSheetTexts(parts)) {
    ChordReading r = ReadChord(t, Notation::kLeadSheet, library, effects);
    if (!r.ok() || !Names(frets, t, r.bar, query)) continue;
    text = std::move(t);
    bar = std::move(r.bar);
    return true;
  }
  return false;
}

}  // namespace

VoicingQuery VoicingQueryOf(std::string_view text, std::string_view bar, const NamingQuery& query) {
  return {bar, ChordFifth(text), query.pitches, query.lastFret, query.inversions};
}

std::vector<ChordName> NameShape(std::span<const std::int8_t> frets, const NamingQuery& query) {
  std::vector<ChordName> names;
  if (!FitsStrings(frets, query)) return names;
  Mask sounding = 0;
  int strings = 0, lowest = 1 << 20;
  for (std::size_t s = 0; s < frets.size(); ++s) {
    if (frets[s] == kMuted) continue;
    const int pitch = query.pitches[s] + frets[s];
    sounding = static_cast<Mask>(sounding | Bit(((pitch % 12) + 12) % 12));
    ++strings;
    lowest = std::min(lowest, pitch);
  }
  if (strings < 2) return names;
  const int bass = ((lowest % 12) + 12) % 12;

  // With any tone lowest a bass says nothing: roots on every note, no slash.
  std::vector<Candidate> candidates;
  for (int root = 0; root < 12; ++root) {
    if (!(sounding & Bit(root))) continue;
    if (query.inversions || root == bass) {
      RootCandidates(sounding, root, -1, candidates);
      UpperStructureCandidates(sounding, root, candidates);
    } else {
      RootCandidates(sounding, root, (bass - root + 12) % 12, candidates);
    }
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    if (a.reading != b.reading) return a.reading < b.reading;
    return a.text < b.text;
  });

  const ScaleLibrary library;
  NoLookupEffects effects;
  std::vector<std::string> qualities;  // of the names kept, for telling readings apart
  std::string bar;
  for (Candidate& c : candidates) {
    ChordToBar(c.text, bar, library, effects);
    if (!Names(frets, c.text, bar, query)) continue;
    if (query.notation == Notation::kLeadSheet &&
        !LeadSheetName(c.parts, frets, query, library, effects, c.text, bar)) {
      continue;
    }
    const int root = c.parts.upper != nullptr ? c.parts.upperRoot : c.parts.root;
    const std::size_t at = naming::kNoteNames[root].size();
    const std::string quality = c.text.substr(at, std::min(c.text.find('/'), c.text.size()) - at);
    // One reading once: the same bar from the same root, or from the same
    // quality on another root (the four names of a diminished chord).
    bool seen = false;
    for (std::size_t i = 0; i < names.size() && !seen; ++i) {
      seen = names[i].bar == bar && (names[i].root == root || qualities[i] == quality);
    }
    if (seen) continue;
    names.push_back({c.text, bar, c.cost, c.reading, root});
    qualities.push_back(quality);
  }
  return names;
}

}  // namespace quivanto

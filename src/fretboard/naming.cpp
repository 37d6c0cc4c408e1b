#include "fretboard/naming.h"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>

#include "engine/harmony.h"

namespace quivanto {

namespace {

// Bit i: the tone i semitones above the root (or, for a shape, pitch class i).
using Mask = std::uint16_t;

constexpr Mask Intervals(std::initializer_list<int> semitones) {
  Mask m = 0;
  for (int s : semitones) m = static_cast<Mask>(m | 1u << s);
  return m;
}

constexpr Mask Bit(int i) { return static_cast<Mask>(1u << i); }

constexpr Mask kFifth = Bit(7);
constexpr Mask kMajorThird = Bit(4);
constexpr Mask kSevenths = Intervals({10, 11});

// A quality a name may have.  The text follows the root; `bracket` opens the
// bracket of tensions ("7" and "#5" give "C7(#5,9)").  Rank 0 are the chords
// every player names, higher ranks rarer ones.
struct Quality {
  std::string_view text;
  std::string_view bracket;
  Mask tones;
  int rank;
  bool tensions;   // may carry tensions; dim and aug are read whole by the engine
  bool dropThird;  // may be written with omit3 (a major third)
  bool dropFifth;  // a triad that may be written with omit5
  bool lower;      // may be the lower chord of an upper structure
  std::string_view tail = "";  // written after the bracket
};

constexpr Quality kQualities[] = {
    {"", "", Intervals({0, 4, 7}), 0, true, true, true, false},
    {"m", "", Intervals({0, 3, 7}), 0, true, false, true, false},
    {"7", "", Intervals({0, 4, 7, 10}), 0, true, true, false, true},
    {"m7", "", Intervals({0, 3, 7, 10}), 0, true, false, false, true},
    {"M7", "", Intervals({0, 4, 7, 11}), 1, true, true, false, true},
    {"6", "", Intervals({0, 4, 7, 9}), 1, true, true, false, false},
    {"sus4", "", Intervals({0, 5, 7}), 1, true, false, true, false},
    {"7sus4", "", Intervals({0, 5, 7, 10}), 1, true, false, false, false},
    {"m7b5", "", Intervals({0, 3, 6, 10}), 1, true, false, false, true},
    {"dim", "", Intervals({0, 3, 6, 9}), 1, false, false, false, false},
    {"m6", "", Intervals({0, 3, 7, 9}), 2, true, false, false, false},
    {"mM7", "", Intervals({0, 3, 7, 11}), 2, true, false, false, false},
    {"aug", "", Intervals({0, 4, 8}), 2, false, false, false, false},
    {"7", "#5", Intervals({0, 4, 8, 10}), 2, true, false, false, false},
    {"7b5", "", Intervals({0, 4, 6, 10}), 2, true, false, false, false},
    {"m", "b5", Intervals({0, 3, 6}), 2, true, false, false, false},
    {"M7", "#5", Intervals({0, 4, 8, 11}), 3, true, false, false, false},
    {"M7b5", "", Intervals({0, 4, 6, 11}), 3, true, false, false, false},
    {"mM7b5", "", Intervals({0, 3, 6, 11}), 3, true, false, false, false},
    {"", "b5", Intervals({0, 4, 6}), 3, true, false, false, false},
    {"", "9", Intervals({0, 2, 7}), 1, false, false, false, false, "omit3"},  // sus2
};

// Tensions by interval, in the order a text lists them.
struct Tension {
  int interval;
  std::string_view text;
  bool altered;
};

constexpr Tension kTensions[] = {{1, "b9", true},  {2, "9", false},   {3, "#9", true},  {5, "11", false},
                                 {6, "#11", true}, {8, "b13", true},  {9, "13", false}};

// The upper triads of an upper structure.
struct Triad {
  std::string_view text;
  Mask tones;
};

constexpr Triad kTriads[] = {{"", Intervals({0, 4, 7})}, {"m", Intervals({0, 3, 7})}};

// One spelling a pitch class, as chord charts write roots without a key.
constexpr std::string_view kNoteNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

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
};
constexpr Weights kWeights;

enum class Omit : std::uint8_t { kNone, kThird, kFifth };

Mask Rotate(Mask pitchClasses, int root) {
  const unsigned m = pitchClasses;
  return static_cast<Mask>(((m >> root) | (m << (12 - root))) & 0xFFFu);
}

// Intervals that may stand as tensions over these tones.
Mask TensionsOver(const Quality& q, Mask tones) {
  if (!q.tensions) return 0;
  Mask m = 0;
  for (const Tension& t : kTensions) m = static_cast<Mask>(m | Bit(t.interval));
  m = static_cast<Mask>(m & ~tones);
  if (!(tones & kMajorThird)) m = static_cast<Mask>(m & ~Bit(3));  // #9 is heard against a major third
  if (!(tones & kSevenths)) m = static_cast<Mask>(m & ~Bit(9));     // without a seventh it is the 6 of a quality
  return m;
}

struct Candidate {
  std::string text;
  int cost = 0;
  Reading reading = Reading::kRoot;
  int root = 0;
  std::size_t qualityAt = 0;  // where the quality starts in the text
};

void AppendTensions(std::string& text, std::string_view bracket, Mask tensions) {
  if (bracket.empty() && tensions == 0) return;
  text += '(';
  text += bracket;
  bool first = bracket.empty();
  for (const Tension& t : kTensions) {
    if (!(tensions & Bit(t.interval))) continue;
    if (!first) text += ',';
    text += t.text;
    first = false;
  }
  text += ')';
}

// The candidates of one root: every quality whose tones, with tensions from
// the notes left over and perhaps a bass below, spell the sounding notes.
// `bass` is the bass's interval above the root, -1 in root position.
void RootCandidates(Mask sounding, int root, int bass, std::vector<Candidate>& out) {
  const Mask heard = Rotate(sounding, root);
  const Mask bassBit = bass < 0 ? 0 : Bit(bass);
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

      Candidate c;
      c.root = root;
      c.text = kNoteNames[root];
      c.qualityAt = c.text.size();
      const bool sixNine = (tones & Bit(9)) && (extras & Bit(2)) && !(tones & kSevenths);
      c.text += q.text;
      if (sixNine) c.text += '9';
      AppendTensions(c.text, q.bracket, sixNine ? static_cast<Mask>(extras & ~Bit(2)) : extras);
      c.text += q.tail;
      if (omit == Omit::kThird) c.text += "omit3";
      if (omit == Omit::kFifth) c.text += "omit5";
      int altered = 0;
      for (const Tension& t : kTensions) altered += (extras & Bit(t.interval)) && t.altered;
      const Weights& w = kWeights;
      const int tensions = std::popcount(extras);
      c.cost = w.rank * q.rank + w.tension * tensions + (w.altered + (tones & kSevenths ? 0 : w.alteredOnTriad)) * altered +
               (omit != Omit::kNone ? w.omit : 0) + (missing ? w.fifthLeftOut : 0);
      if (bass >= 0) {
        c.reading = Reading::kSlash;
        c.cost += ((bassBit & tones) ? w.inversion : w.addedBass) + w.slashTension * tensions;
        c.text += '/';
        c.text += kNoteNames[(root + bass) % 12];
      }
      out.push_back(std::move(c));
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
      for (const Triad& t : kTriads) {
        const Mask triad = Rotate(t.tones, (12 - upper) % 12);
        // The triad may lie on the lower chord's fifth where that is left out.
        if ((triad & ~heard & ~(q.tones & kFifth)) || (extras & ~triad)) continue;
        Candidate c;
        c.reading = Reading::kUpperStructure;
        c.root = (root + upper) % 12;
        c.text = kNoteNames[c.root];
        c.qualityAt = c.text.size();
        c.text += t.text;
        c.text += '/';
        c.text += kNoteNames[root];
        c.text += q.text;
        c.cost = kWeights.upperStructure + kWeights.rank * q.rank + (missing ? kWeights.fifthLeftOut : 0);
        out.push_back(std::move(c));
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
  for (const Candidate& c : candidates) {
    ChordToBar(c.text, bar, library, effects);
    const int rule = BrokenRule(frets, VoicingQueryOf(c.text, bar, query));
    if (rule < 0 || (rule >= 1 && rule <= 3)) continue;
    // One reading once: the same bar from the same root, or from the same
    // quality on another root (the four names of a diminished chord).
    const std::string_view quality = std::string_view(c.text).substr(c.qualityAt, c.text.find('/') - c.qualityAt);
    bool seen = false;
    for (std::size_t i = 0; i < names.size() && !seen; ++i) {
      seen = names[i].bar == bar && (names[i].root == c.root || qualities[i] == quality);
    }
    if (seen) continue;
    names.push_back({c.text, bar, c.cost, c.reading, c.root});
    qualities.emplace_back(quality);
  }
  return names;
}

}  // namespace quivanto

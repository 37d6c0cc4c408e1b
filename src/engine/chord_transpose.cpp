#include "engine/chord_transpose.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/harmony.h"
#include "engine/interval_bar.h"
#include "engine/lead_sheet.h"
#include "engine/text.h"

namespace quivanto {

namespace {

constexpr std::string_view kSharpNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr std::string_view kFlatNames[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
constexpr std::string_view kNaturalNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// The roots keys are usually written with, by pitch class.
constexpr std::string_view kMajorKeys[12] = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
constexpr std::string_view kMinorKeys[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};

// The keys without an accidental in their name, C to B.
constexpr Spelling kNaturalMajor[7] = {Spelling::kNatural, Spelling::kSharps, Spelling::kSharps, Spelling::kFlats,
                                       Spelling::kSharps,  Spelling::kSharps, Spelling::kSharps};
constexpr Spelling kNaturalMinor[7] = {Spelling::kFlats, Spelling::kFlats,   Spelling::kSharps, Spelling::kFlats,
                                       Spelling::kFlats, Spelling::kNatural, Spelling::kSharps};

constexpr std::string_view kFlatSign = "\x81\xF3";   // ♭
constexpr std::string_view kSharpSign = "\x81\xF2";  // ♯

int Mod12(int n) { return ((n % 12) + 12) % 12; }

struct Key {
  int pitchClass = 0;
  bool minor = false;
  Spelling spelling = Spelling::kNatural;
  std::size_t rootLength = 0;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return AsciiLower(a) == AsciiLower(b); }

std::optional<Key> ReadKey(std::string_view text) {
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};
  static constexpr int kLetterIndex[7] = {5, 6, 0, 1, 2, 3, 4};  // A..G as C..B
  Key k;
  k.pitchClass = kLetters[text[0] - 'A'];
  k.rootLength = 1;
  int accidental = 0;
  const std::string_view after = text.substr(1);
  if (!after.empty() && (after[0] == 'b' || after[0] == '#')) {
    accidental = after[0] == 'b' ? -1 : 1;
    k.rootLength = 2;
  } else if (after.substr(0, 2) == kFlatSign || after.substr(0, 2) == kSharpSign) {
    accidental = after.substr(0, 2) == kFlatSign ? -1 : 1;
    k.rootLength = 3;
  }
  k.pitchClass = Mod12(k.pitchClass + accidental);
  std::string_view tail = text.substr(k.rootLength);
  while (!tail.empty() && tail.front() == ' ') tail.remove_prefix(1);
  while (!tail.empty() && tail.back() == ' ') tail.remove_suffix(1);
  if (tail == "m" || tail == "-" || EqualsIgnoringCase(tail, "mi") || EqualsIgnoringCase(tail, "min") ||
      EqualsIgnoringCase(tail, "minor")) {
    k.minor = true;
  } else if (!(tail.empty() || tail == "M" || EqualsIgnoringCase(tail, "maj") || EqualsIgnoringCase(tail, "major"))) {
    return std::nullopt;
  }
  if (accidental != 0) {
    k.spelling = accidental < 0 ? Spelling::kFlats : Spelling::kSharps;
  } else {
    k.spelling = (k.minor ? kNaturalMinor : kNaturalMajor)[kLetterIndex[text[0] - 'A']];
  }
  return k;
}

// The spelling of the key usually written for a pitch class.
Spelling UsualSpelling(int pitchClass, bool minor) {
  const std::string_view name = (minor ? kMinorKeys : kMajorKeys)[Mod12(pitchClass)];
  return ReadKey(std::string(name) + (minor ? "m" : ""))->spelling;
}

// A note of a chord text: where it is and the pitch class it names.
struct Spot {
  std::size_t at, length;
  int pitchClass;
};

// Where the bass note of a Quivanto rest lies, as the engine finds it: behind
// the first "/" once every "on" is one (a scale request keeps its "on"); npos
// when no note letter stands there.
std::size_t RestBassAt(std::string_view text, std::size_t from, bool scale) {
  const std::size_t slash = FindShort(text, "/", from);
  const std::size_t on = scale ? std::string_view::npos : FindShort(text, "on", from);
  const std::size_t note = on < slash ? on + 2 : slash == std::string_view::npos ? slash : slash + 1;
  return note < text.size() && IsNoteLetter(text[note]) ? note : std::string_view::npos;
}

// The notes the engine reads in a Quivanto text (blanks removed): the root
// and its bass, and for a chord over a chord (behind the first "/" more than
// a note) the lower chord's root and bass.
std::vector<Spot> QuivantoNotes(std::string_view text) {
  std::vector<Spot> spots;
  if (text.empty() || !IsNoteLetter(text[0])) return spots;
  const auto spot = [&](std::size_t at) {
    if (at == std::string_view::npos) return;
    for (const Spot& s : spots) {
      if (s.at == at) return;
    }
    const std::size_t n = NoteNameLength(text.substr(at));
    spots.push_back({at, n, NoteIndex(text.substr(at, n))});
  };
  const std::size_t rootLength = NoteNameLength(text);
  spot(0);
  spot(RestBassAt(text, rootLength, IsScaleRest(text.substr(rootLength))));
  const std::size_t slash = FindShort(text, "/");
  if (slash != std::string_view::npos && slash + 1 < text.size() && IsNoteLetter(text[slash + 1])) {
    const std::string_view lower = text.substr(slash + 1);
    const std::size_t lowerRoot = NoteNameLength(lower);
    if (lower.size() > lowerRoot) {
      spot(slash + 1);
      const std::size_t b = RestBassAt(lower, lowerRoot, IsScaleRest(lower.substr(lowerRoot)));
      spot(b == std::string_view::npos ? b : slash + 1 + b);
    }
  }
  std::sort(spots.begin(), spots.end(), [](const Spot& x, const Spot& y) { return x.at < y.at; });
  return spots;
}

// True when a note name standing before `s` would take its start as an
// accidental: b or #, and in lead-sheet notation ♭ or ♯ too.
bool StartsWithAccidental(std::string_view s, Notation notation) {
  if (!s.empty() && (s[0] == 'b' || s[0] == '#')) return true;
  return notation == Notation::kLeadSheet && (s.substr(0, 2) == kFlatSign || s.substr(0, 2) == kSharpSign);
}

enum class Guard { kNone, kBrackets, kBlank };

// The text with every spot renamed.  A one-letter name followed by b or #
// would take it as its own accidental, so what follows it up to the next
// spot (or its own slash part) is guarded: bracketed, or set off by a
// blank; `everywhere` guards what follows every name (a new name can make a
// note name of what follows it: "Ao" moved to "Do").
std::string Rename(std::string_view text, const std::vector<Spot>& spots, int semitones, Spelling spelling,
                   Notation notation, Guard guard, bool everywhere = false) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const Spot& s = spots[i];
    out.append(text, from, s.at - from);
    const std::string_view name = SpellNote(Mod12(s.pitchClass + semitones), spelling);
    out += name;
    from = s.at + s.length;
    // What belongs to this note ends at the "/" or "on" before the next one.
    std::size_t until = text.size();
    if (i + 1 < spots.size()) {
      until = spots[i + 1].at;
      if (text[until - 1] == '/') {
        --until;
      } else if (until >= from + 2 && text.substr(until - 2, 2) == "on") {
        until -= 2;
      }
    }
    std::string_view following = text.substr(from, until - from);
    following = following.substr(0, following.find('/'));
    until = from + following.size();
    if (guard == Guard::kNone || following.empty()) continue;
    if (!everywhere && (name.size() != 1 || !StartsWithAccidental(following, notation))) continue;
    if (guard == Guard::kBlank) {
      out += ' ';
    } else {
      out += '(';
      out += following;
      out += ')';
      from = until;
    }
  }
  out.append(text, from, std::string_view::npos);
  return out;
}

std::uint16_t Rotate(std::uint16_t tones, int n) {
  const unsigned t = tones;
  return static_cast<std::uint16_t>(n == 0 ? t : ((t << n) | (t >> (12 - n))) & 0xFFFu);
}


class NoEffects final : public ScaleLookupEffects {
 public:
  void WriteStatus(std::string_view) override {}
  void SwitchHintTimerOff() override {}
};

std::optional<std::string> TransposeLeadSheet(std::string_view chord, int semitones, Spelling spelling) {
  const LeadSheetChord c = ReadLeadSheet(chord);
  if (!c.ok()) return std::nullopt;
  std::vector<Spot> spots;
  for (const NoteSpan& n : c.notes) spots.push_back({n.at, n.length, n.pitchClass});
  // The renamed text must read as the chord moved: a guard is used only
  // where the plain renaming would read otherwise.
  static constexpr std::pair<Guard, bool> kTries[] = {{Guard::kNone, false},   {Guard::kBrackets, false},
                                                       {Guard::kBlank, false},  {Guard::kBrackets, true},
                                                       {Guard::kBlank, true}};
  for (const auto& [guard, everywhere] : kTries) {
    std::string moved = Rename(chord, spots, semitones, spelling, Notation::kLeadSheet, guard, everywhere);
    const LeadSheetChord m = ReadLeadSheet(moved);
    if (m.ok() && m.tones == Rotate(c.tones, semitones) && m.root == Mod12(c.root + semitones) &&
        m.bass == (c.bass < 0 ? -1 : Mod12(c.bass + semitones))) {
      return moved;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view SpellNote(int pitchClass, Spelling spelling) {
  const int pc = Mod12(pitchClass);
  switch (spelling) {
    case Spelling::kSharps: return kSharpNames[pc];
    case Spelling::kFlats: return kFlatNames[pc];
    case Spelling::kNatural: break;
  }
  return kNaturalNames[pc];
}

std::optional<Spelling> KeySpelling(std::string_view key) {
  const std::optional<Key> k = ReadKey(key);
  if (!k) return std::nullopt;
  return k->spelling;
}

std::optional<Tonic> KeyTonic(std::string_view key) {
  const std::optional<Key> k = ReadKey(key);
  if (!k) return std::nullopt;
  return Tonic{k->pitchClass, k->minor};
}

std::optional<std::string> TransposeKey(std::string_view key, int semitones) {
  const std::optional<Key> k = ReadKey(key);
  if (!k) return std::nullopt;
  if (Mod12(semitones) == 0) return std::string(key);
  const int pc = Mod12(k->pitchClass + semitones);
  return std::string((k->minor ? kMinorKeys : kMajorKeys)[pc]) + std::string(key.substr(k->rootLength));
}

Spelling FirstChordSpelling(std::string_view chord, int semitones, Notation notation) {
  int root = -1;
  bool minor = false;
  if (notation == Notation::kLeadSheet && !IsScaleRequest(chord)) {
    const LeadSheetChord c = ReadLeadSheet(chord);
    if (c.ok()) {
      root = c.root;
      minor = (c.tones >> Mod12(root + 3) & 1u) && !(c.tones >> Mod12(root + 4) & 1u);
    }
  } else {
    const std::string text = RemoveBlanks(chord);
    if (!text.empty() && IsNoteLetter(text[0])) {
      const std::size_t n = NoteNameLength(text);
      root = NoteIndex(std::string_view(text).substr(0, n));
      if (!IsScaleRequest(text)) {
        std::string bar;
        ChordFormula(std::string_view(text).substr(n), bar);
        minor = bar.compare(9, 2, "m3") == 0 && bar.compare(12, 2, "M3") != 0;
      }
    }
  }
  if (root < 0) return Spelling::kNatural;
  return UsualSpelling(root + semitones, minor);
}

std::optional<std::string> TransposeChord(std::string_view chord, int semitones, Notation notation,
                                          Spelling spelling) {
  const int n = Mod12(semitones);
  if (notation == Notation::kLeadSheet && !IsScaleRequest(chord)) {
    if (n == 0) {
      if (!ReadLeadSheet(chord).ok()) return std::nullopt;
      return std::string(chord);
    }
    return TransposeLeadSheet(chord, n, spelling);
  }
  const std::string text = RemoveBlanks(chord);
  const std::vector<Spot> spots = QuivantoNotes(text);
  if (spots.empty()) return std::nullopt;
  if (n == 0) return std::string(chord);
  std::string moved = Rename(text, spots, n, spelling, Notation::kQuivanto, Guard::kBrackets);
  // A scale request's bar comes from the library; any other text must read
  // as the chord moved.
  if (IsScaleRequest(text)) return moved;
  const ScaleLibrary none;
  NoEffects effects;
  std::string before, after;
  ChordToBar(text, before, none, effects);
  ChordToBar(moved, after, none, effects);
  if (after != RotateBar(before, n)) return std::nullopt;
  return moved;
}

}  // namespace quivanto

#include "fretboard/voicing_forms.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/interval_bar.h"
#include "fretboard/frets_text.h"

namespace quivanto {

namespace {

constexpr std::array<int, 6> kGuitarTuning = {40, 45, 50, 55, 59, 64};
constexpr std::array<int, 4> kUkuleleTuning = {67, 60, 64, 69};

// The shapes a teacher shows for each chord type, where they are first
// learnt: at the nut when there is an open form, else at a fret the hand
// knows.  Moved up, each open string becomes the barre (or the finger) that
// stands in for the nut.
constexpr ChordForm kForms[] = {
    // The major chord's five open forms.
    {"guitar", "E", "0 2 2 1 0 0"},
    {"guitar", "A", "x 0 2 2 2 0"},
    {"guitar", "C", "x 3 2 0 1 0"},
    {"guitar", "G", "3 2 0 0 0 3"},
    {"guitar", "G", "3 2 0 0 3 3"},
    {"guitar", "D", "x x 0 2 3 2"},
    {"guitar", "Em", "0 2 2 0 0 0"},
    {"guitar", "Am", "x 0 2 2 1 0"},
    {"guitar", "Dm", "x x 0 2 3 1"},
    {"guitar", "Cm", "x 3 1 0 1 x"},
    {"guitar", "E7", "0 2 0 1 0 0"},
    {"guitar", "E7", "0 2 2 1 3 0"},
    {"guitar", "A7", "x 0 2 0 2 0"},
    {"guitar", "A7", "x 0 2 2 2 3"},
    {"guitar", "C7", "x 3 2 3 1 0"},
    {"guitar", "C7", "x 3 2 3 1 x"},
    {"guitar", "D7", "x x 0 2 1 2"},
    {"guitar", "G7", "3 2 0 0 0 1"},
    {"guitar", "B7", "x 2 1 2 0 2"},
    {"guitar", "G7", "3 x 3 4 3 x"},  // the shells of swing rhythm
    {"guitar", "G7b5", "3 x 3 4 2 x"},
    {"guitar", "G7(#5)", "3 x 3 4 4 x"},
    {"guitar", "GM7(#5)", "3 x 4 4 4 x"},
    {"guitar", "G6", "3 x 2 4 3 x"},
    {"guitar", "Ab9", "4 3 x 3 4 x"},
    {"guitar", "Abm9", "4 2 x 3 4 x"},
    {"guitar", "Em7", "0 2 0 0 0 0"},
    {"guitar", "Em7", "0 2 2 0 3 0"},
    {"guitar", "Am7", "x 0 2 0 1 0"},
    {"guitar", "Dm7", "x x 0 2 1 1"},
    {"guitar", "Gm7", "3 x 3 3 3 x"},
    {"guitar", "EM7", "0 2 1 1 0 0"},
    {"guitar", "AM7", "x 0 2 1 2 0"},
    {"guitar", "CM7", "x 3 2 0 0 0"},
    {"guitar", "DM7", "x x 0 2 2 2"},
    {"guitar", "GM7", "3 2 0 0 0 2"},
    {"guitar", "GM7", "3 x 4 4 3 x"},
    {"guitar", "AmM7", "x 0 2 1 1 0"},
    {"guitar", "EmM7", "0 2 1 0 0 0"},
    {"guitar", "Bm7b5", "x 2 3 2 3 x"},
    {"guitar", "Cm7b5", "8 x 8 8 7 x"},
    {"guitar", "Dm7b5", "x x 0 1 1 1"},
    {"guitar", "Cdim", "x 3 4 2 4 x"},
    {"guitar", "Gdim", "3 x 2 3 2 x"},
    {"guitar", "Ddim", "x x 0 1 0 1"},
    {"guitar", "F#mb5", "2 0 x 2 1 x"},  // the diminished triad
    {"guitar", "Dmb5", "x x 0 1 x 1"},
    {"guitar", "Caug", "x 3 2 1 1 x"},
    {"guitar", "Eaug", "0 3 2 1 1 0"},
    {"guitar", "E6", "0 2 2 1 2 0"},
    {"guitar", "A6", "x 0 2 2 2 2"},
    {"guitar", "C6", "x 3 2 2 1 0"},
    {"guitar", "D6", "x x 0 2 0 2"},
    {"guitar", "G6", "3 2 0 0 0 0"},
    {"guitar", "Em6", "0 2 2 0 2 0"},
    {"guitar", "Am6", "x 0 2 2 1 2"},
    {"guitar", "Dm6", "x x 0 2 0 1"},
    {"guitar", "Gm6", "3 x 2 3 3 x"},
    {"guitar", "Gm6", "3 x 2 3 3 3"},
    {"guitar", "C69", "x 3 2 2 3 3"},
    {"guitar", "Esus4", "0 2 2 2 0 0"},
    {"guitar", "Asus4", "x 0 2 2 3 0"},
    {"guitar", "Dsus4", "x x 0 2 3 3"},
    {"guitar", "Csus4", "x 3 3 0 1 x"},
    {"guitar", "E7sus4", "0 2 0 2 0 0"},
    {"guitar", "A7sus4", "x 0 2 0 3 0"},
    {"guitar", "D7sus4", "x x 0 2 1 3"},
    {"guitar", "A9omit3", "x 0 2 2 0 0"},  // sus2
    {"guitar", "D9omit3", "x x 0 2 3 0"},
    {"guitar", "C9", "x 3 2 0 3 0"},  // add9
    {"guitar", "E9", "0 2 2 1 0 2"},
    {"guitar", "A9", "x 0 2 4 2 0"},
    {"guitar", "G9", "3 2 0 2 0 3"},
    {"guitar", "Em9", "0 2 4 0 0 0"},
    {"guitar", "Am9", "x 0 2 4 1 0"},
    {"guitar", "C7(9)", "x 3 2 3 3 3"},
    {"guitar", "C7(9)", "x 3 2 3 3 x"},
    {"guitar", "E7(9)", "0 2 0 1 0 2"},
    {"guitar", "A7(9)", "x 0 2 4 2 3"},
    {"guitar", "C7(#9)", "x 3 2 3 4 x"},
    {"guitar", "G7(13)", "3 x 3 4 5 x"},
    {"guitar", "E7(13)", "0 2 0 1 2 0"},
    {"guitar", "Cm7(9)", "x 3 1 3 3 x"},
    {"guitar", "Em7(9)", "0 2 0 0 0 2"},
    {"guitar", "CM7(9)", "x 3 2 4 3 x"},
    // The ukulele's open forms; moved up they are its barre chords
    // (A's 2 1 0 0 is B flat's 3 2 1 1).
    {"ukulele", "C", "0 0 0 3"},
    {"ukulele", "A", "2 1 0 0"},
    {"ukulele", "G", "0 2 3 2"},
    {"ukulele", "F", "2 0 1 0"},
    {"ukulele", "D", "2 2 2 0"},
    {"ukulele", "Am", "2 0 0 0"},
    {"ukulele", "Em", "0 4 3 2"},
    {"ukulele", "Dm", "2 2 1 0"},
    {"ukulele", "Gm", "0 2 3 1"},
    {"ukulele", "C7", "0 0 0 1"},
    {"ukulele", "G7", "0 2 1 2"},
    {"ukulele", "A7", "0 1 0 0"},
    {"ukulele", "D7", "2 2 2 3"},
    {"ukulele", "E7", "1 2 0 2"},
    {"ukulele", "Am7", "0 0 0 0"},
    {"ukulele", "Dm7", "2 2 1 3"},
    {"ukulele", "Em7", "0 2 0 2"},
    {"ukulele", "CM7", "0 0 0 2"},
    {"ukulele", "GM7", "0 2 2 2"},
    {"ukulele", "AM7", "1 1 0 0"},
};

// A form read once: its frets moved down until the lowest is 0, and its
// tones as pitch classes above its root.
struct Parsed {
  std::span<const int> tuning;
  std::array<std::int8_t, kMaxStrings> frets{};
  int strings = 0;
  int root = 0;     // pitch class where the lowest fret is 0
  int highest = 0;  // the highest fret then
  unsigned tones = 0;
};

bool Parse(const ChordForm& form, Parsed& out) {
  out.tuning = FormTuning(form.tuning);
  const std::vector<std::int8_t> frets = ParseFrets(form.frets).frets;
  if (frets.empty() || frets.size() != out.tuning.size() || form.chord.empty()) return false;
  out.strings = static_cast<int>(frets.size());
  std::copy(frets.begin(), frets.end(), out.frets.begin());
  int lowest = 99;
  for (std::int8_t f : frets) {
    if (f >= 0) lowest = std::min<int>(lowest, f);
  }
  if (lowest == 99) return false;
  out.root = (NoteIndex(form.chord.substr(0, NoteNameLength(form.chord))) - lowest + 24) % 12;
  for (int s = 0; s < out.strings; ++s) {
    if (out.frets[s] < 0) continue;
    out.frets[s] = static_cast<std::int8_t>(out.frets[s] - lowest);
    out.highest = std::max<int>(out.highest, out.frets[s]);
    out.tones |= 1u << ((out.tuning[s] + out.frets[s] - out.root + 120) % 12);
  }
  return true;
}

const std::vector<Parsed>& ParsedForms() {
  static const std::vector<Parsed> forms = [] {
    std::vector<Parsed> all;
    for (const ChordForm& form : kForms) {
      Parsed p;
      if (Parse(form, p)) all.push_back(p);
    }
    return all;
  }();
  return forms;
}

constexpr int kBitsPerString = 5;

std::uint64_t Packed(std::span<const std::int8_t> frets) {
  std::uint64_t key = 0;
  for (std::size_t s = 0; s < frets.size(); ++s) key |= static_cast<std::uint64_t>(frets[s] + 1) << (kBitsPerString * s);
  return key;
}

unsigned RotateUp(unsigned tones, int by) { return ((tones << by) | (tones >> (12 - by))) & 0xfffu; }

}  // namespace

std::span<const ChordForm> ChordForms() { return kForms; }

std::span<const int> FormTuning(std::string_view tuning) {
  if (tuning == "guitar") return kGuitarTuning;
  if (tuning == "ukulele") return kUkuleleTuning;
  return {};
}

FormsOf::FormsOf(unsigned tones, unsigned required, unsigned roots, int chordRoot, std::span<const int> pitches,
                 int lastFret)
    : strings_(static_cast<int>(std::min(pitches.size(), static_cast<std::size_t>(kMaxStrings)))), lastFret_(lastFret) {
  const bool slash = chordRoot >= 0 && chordRoot < 12 && !(roots >> chordRoot & 1u);
  // A bass a third or a fifth above the root is the chord's own tone (C/E,
  // C/G), and its form may sound it; another bass is added below the form
  // (Am/G is the A minor form, not the Am7 one, over G).
  unsigned ownBass = 0;
  for (int interval : {3, 4, 7}) ownBass |= slash ? roots & (1u << (chordRoot + interval) % 12) : 0u;
  const unsigned addedBass = roots & ~ownBass;
  for (const Parsed& p : ParsedForms()) {
    // A guitar's form also lies on six strings of seven or eight; a form of
    // four strings is no form of more.
    const int extra = strings_ - p.strings;
    if (extra < 0 || (extra > 0 && p.strings < 6)) continue;
    for (int offset = 0; offset <= extra; ++offset) {
      // Only the strings the form sounds need the form's tuning, by pitch
      // class: drop D keeps the A form, the baritone ukulele the ukulele's.
      int moved = -1;
      bool same = true;
      Shape base;
      base.fill(-1);
      for (int s = 0; s < p.strings && same; ++s) {
        base[offset + s] = p.frets[s];
        if (p.frets[s] < 0) continue;
        const int shift = ((pitches[offset + s] - p.tuning[s]) % 12 + 12) % 12;
        same = moved < 0 || shift == moved;
        moved = shift;
      }
      if (!same || moved < 0) continue;
      for (int r = 0; r < 12; ++r) {
        if (!(roots >> r & 1u) && !(slash && r == chordRoot)) continue;
        const unsigned sounds = RotateUp(p.tones, r);
        if (sounds & ~tones) continue;
        const int k = ((r - p.root - moved) % 12 + 12) % 12;
        if ((roots >> r & 1u) && !(required & ~sounds)) Add(base, p.highest, k, false);
        // Above the bass only the bass sounds beside the form: a form that
        // leaves another tone the chord needs unsounded holds no voicing, and
        // would take a place of the ones that do (C9 over G, not C over G).
        if (slash && r == chordRoot && !(sounds & addedBass) && !(required & ~sounds & ~roots)) {
          Add(base, p.highest, k, true);
        }
      }
    }
  }
}

void FormsOf::Add(const Shape& frets, int highest, int k, bool aboveBass) {
  for (; k + highest <= lastFret_ && count_ < kMaxShapes; k += 12) {
    Shape shape{};
    for (int s = 0; s < strings_; ++s) shape[s] = frets[s] < 0 ? frets[s] : static_cast<std::int8_t>(frets[s] + k);
    // Above a bass the form must keep three sounding strings over it, so a
    // form of fewer than four is of no use there.
    if (aboveBass && std::count_if(shape.begin(), shape.begin() + strings_, [](std::int8_t f) { return f >= 0; }) < 4) return;
    keys_[count_] = Packed(std::span<const std::int8_t>(shape.data(), static_cast<std::size_t>(strings_)));
    aboveBass_[count_++] = aboveBass;
  }
}

bool FormsOf::Holds(std::span<const std::int8_t> frets) const {
  if (frets.size() != static_cast<std::size_t>(strings_) || count_ == 0) return false;
  const std::uint64_t key = Packed(frets);
  int bass = 0;
  while (bass < strings_ && frets[bass] < 0) ++bass;
  if (bass == strings_) return false;
  // The bass's string and those below it; the form sounds nothing below it.
  const std::uint64_t upToBass = (std::uint64_t{1} << (kBitsPerString * (bass + 1))) - 1;
  const std::uint64_t belowBass = (std::uint64_t{1} << (kBitsPerString * bass)) - 1;
  for (int i = 0; i < count_; ++i) {
    if (!aboveBass_[i]) {
      if (key == keys_[i]) return true;
      continue;
    }
    if ((key & ~upToBass) != (keys_[i] & ~upToBass) || (keys_[i] & belowBass) != 0) continue;
    int above = 0;
    for (int s = bass + 1; s < strings_; ++s) above += (keys_[i] >> (kBitsPerString * s) & 31u) != 0;
    if (above >= 3) return true;
  }
  return false;
}

}  // namespace quivanto

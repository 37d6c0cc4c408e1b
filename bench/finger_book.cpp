// Measures the hand against a chord book: the book's guitar shapes that obey
// rules 1-6 of the voicings but not the hand (rule 7), each with why, and how
// often the fingers we assign are the book's, per shape that obeys the rules.
//   node bench/chord_book.js lib/guitar.json --fingers | finger_book [ukulele] [--misses]
#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "book_chords.h"
#include "engine/harmony.h"
#include "fretboard/hand.h"
#include "fretboard/voicing.h"

namespace {

using namespace quivanto;

// Writes frets as players do, low string first: -1, 3, 2, 0, 1, 0 becomes x 3 2 0 1 0.
std::string Text(const std::vector<std::int8_t>& frets) {
  std::string text;
  for (std::int8_t f : frets) text += (text.empty() ? "" : " ") + (f < 0 ? std::string("x") : std::to_string(f));
  return text;
}

// Which of the hand's conditions a search for fingers may set aside.
struct Relaxed {
  // Lets one finger lie flat across a muted string.
  bool mutedEndsNoRun = false;
  bool openEndsNoRun = false;
  // Lets any finger hold several strings at any fret, instead of only finger 1 at the lowest fret
  // and fingers 3 and 4 at the highest.
  bool anyBarre = false;
  bool anyOrder = false;
};

// Whether fingers 1-4 hold the pressed strings with the conditions relaxed.
bool Holds(const std::vector<std::int8_t>& frets, const Relaxed& r) {
  // Open and muted strings need no finger, so only these are searched; with none pressed the
  // answer is yes at once.
  std::vector<int> pressed;
  int low = 99, high = 0;
  for (int s = 0; s < static_cast<int>(frets.size()); ++s) {
    if (frets[s] > 0) pressed.push_back(s), low = std::min<int>(low, frets[s]), high = std::max<int>(high, frets[s]);
  }
  std::vector<int> finger(frets.size(), 0);
  // Tells whether the fingers on two pressed strings go together. a is always the lower index,
  // because pressed is filled in string order.
  auto fits = [&](int a, int b) {
    const int fa = finger[a], fb = finger[b], ra = frets[a], rb = frets[b];
    if (fa == fb) {
      if (ra != rb) return false;
      for (int t = a + 1; t < b; ++t) {
        // A string between the two ends of a barre may be fretted higher but not lower. In 1 3 3 2
        // 1 1 the first finger spans the outer strings, as 3, 3 and 2 all lie above fret 1.
        if (frets[t] == kMuted ? !r.mutedEndsNoRun : frets[t] == 0 ? !r.openEndsNoRun : frets[t] < ra) return false;
      }
      return r.anyBarre || (fa == 1 && ra == low) || (fa >= 3 && ra == high);
    }
    // A higher finger may not sit at a lower fret, and on one fret the fingers rise with the
    // string index: for frets 2 2, fingers 1 and 2 fit, 2 and 1 do not.
    return r.anyOrder || (fa < fb ? ra <= rb : rb < ra);
  };
  // Backtracking over the pressed strings, at most 4 to the power of their number. The lambda
  // receives itself as an argument because it cannot call itself by name.
  auto place = [&](auto&& self, std::size_t i) -> bool {
    if (i == pressed.size()) return true;
    for (int f = 1; f <= 4; ++f) {
      finger[pressed[i]] = f;
      bool ok = true;
      // Only strings already placed are compared, so fingers left over from an abandoned branch
      // further on do no harm.
      for (std::size_t j = 0; j < i && ok; ++j) ok = fits(pressed[j], pressed[i]);
      if (ok && self(self, i + 1)) return true;
    }
    return false;
  };
  return place(place, 0);
}

// The first condition of the hand that, set aside, lets four fingers hold it.
std::string WhyNoHand(const std::vector<std::int8_t>& frets) {
  // The order matters: a shape that several single relaxations would rescue is given the first
  // reason, and the pair is tried only after each one alone has failed.
  if (Holds(frets, {.mutedEndsNoRun = true})) return "a muted string ends the barre it needs";
  if (Holds(frets, {.openEndsNoRun = true})) return "an open string ends the barre it needs";
  if (Holds(frets, {.anyOrder = true})) return "the fingers would cross";
  if (Holds(frets, {.anyBarre = true})) return "the barre it needs lies neither at the lowest fret nor at the highest";
  if (Holds(frets, {.anyBarre = true, .anyOrder = true})) return "the barre it needs lies behind another finger";
  return "more than four fingers, whatever lies flat";
}

}  // namespace

int main(int argc, char** argv) {
  bool misses = false, ukulele = false;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    misses = misses || arg == "--misses";
    ukulele = ukulele || arg == "ukulele";
  }
  std::vector<bench::BookEntry> chords;
  std::string bad;
  if (!bench::ReadBook(std::cin, chords, bad)) {
    std::fprintf(stderr, "finger_book: line '%s' is not key, suffix, frets, base fret and fingers\n", bad.c_str());
    return 1;
  }
  // The ukulele as voicing_book measures it: re-entrant, frets 0 to 15, any tone lowest.
  const std::vector<int> pitches = ukulele ? std::vector<int>{67, 60, 64, 69} : std::vector<int>{40, 45, 50, 55, 59, 64};
  const ScaleLibrary library;
  NoLookupEffects effects;
  int shapes = 0, obeying = 0, agreeing = 0, noHand = 0, withoutFingers = 0;
  for (const bench::BookEntry& chord : chords) {
    const std::string text = bench::BookChordText(chord.key, chord.suffix);
    if (text.empty()) continue;
    std::string bar;
    ChordToBar(text, bar, library, effects);
    // Depends on the chord and not on the shape, so one query serves all shapes of the entry.
    const VoicingQuery query{bar, ChordFifth(text), pitches, ukulele ? 15 : kStandardLastFret, ukulele};
    for (std::size_t i = 0; i < chord.shapes.size(); ++i) {
      const std::vector<std::int8_t>& frets = chord.shapes[i];
      ++shapes;
      const int rule = BrokenRule(frets, query);
      // The totals count a 7 as obeying rules 1-6, which relies on BrokenRule reporting the first
      // rule broken.
      if (rule == 7) {
        ++noHand;
        std::printf("| `%s` | `%s` | %s |\n", text.c_str(), Text(frets).c_str(), WhyNoHand(frets).c_str());
      }
      if (rule != 0) continue;
      ++obeying;
      // The book's fingers may be absent or cover another number of strings; such shapes are
      // counted apart and kept out of the percentage.
      if (i >= chord.fingers.size() || chord.fingers[i].size() != frets.size()) {
        ++withoutFingers;
        continue;
      }
      const Fingering ours = AssignFingers(frets);
      bool same = ours.held;
      // Only pressed strings are compared, whatever the book writes for open or muted ones. A
      // shape our assignment cannot hold is a miss from the start.
      for (std::size_t s = 0; s < frets.size() && same; ++s) same = frets[s] <= 0 || ours.fingers[s] == chord.fingers[i][s];
      agreeing += same;
      if (misses && !same) {
        std::string book;
        for (std::int8_t f : chord.fingers[i]) book += (book.empty() ? "" : " ") + std::to_string(f);
        // Misses go to standard error, so the table and totals on standard output stay whole.
        std::fprintf(stderr, "%-12s %-20s book %s ours %s\n", text.c_str(), Text(frets).c_str(), book.c_str(),
                     FingerText(ours).c_str());
      }
    }
  }
  const int firstSix = obeying + noHand;
  std::printf("shapes %d, obeying rules 1-6 %d, of those not the hand %d (%.1f %%)\n", shapes, firstSix, noHand,
              firstSix > 0 ? 100.0 * noHand / firstSix : 0.0);
  // With 200 obeying shapes, 20 of them without book fingers and 135 agreeing, the share is 135 of
  // 180, or 75.0 %.
  std::printf("shapes obeying every rule %d, our fingers the book's %d (%.1f %%), without the book's fingers %d\n",
              obeying, agreeing, obeying - withoutFingers > 0 ? 100.0 * agreeing / (obeying - withoutFingers) : 0.0,
              withoutFingers);
  return 0;
}

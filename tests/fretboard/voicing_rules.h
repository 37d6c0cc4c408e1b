// The voicing rules checked the plain way, one rule after another, for the
// tests and the fuzz target to hold the search against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/harmony.h"
#include "fretboard/voicing.h"

namespace quivanto::testing {

// The absolute bar of a chord text, with no scale library.
inline std::string Bar(std::string_view chord) {
  const ScaleLibrary library;
  NoLookupEffects effects;
  std::string bar;
  ChordToBar(chord, bar, library, effects);
  return bar;
}

// "x 3 2 0 1 0" as frets, low string first.
inline std::vector<std::int8_t> ShapeOf(std::string_view text) {
  std::vector<std::int8_t> frets;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) frets.push_back(word == "x" ? kMuted : static_cast<std::int8_t>(std::stoi(word)));
  return frets;
}

inline std::string ShapeText(const std::vector<std::int8_t>& frets) {
  std::string text;
  for (std::int8_t f : frets) {
    if (!text.empty()) text += ' ';
    text += f == kMuted ? std::string("x") : std::to_string(f);
  }
  return text;
}

// Calls `visit` with every combination of muted and 0 to lastFret.
inline void ForEveryShape(int strings, int lastFret, const std::function<void(const std::vector<std::int8_t>&)>& visit) {
  std::vector<std::int8_t> frets(static_cast<std::size_t>(strings), kMuted);
  while (true) {
    visit(frets);
    int s = 0;
    while (s < strings && frets[s] == lastFret) frets[s++] = kMuted;
    if (s == strings) return;
    ++frets[s];
  }
}

// The lowest and highest fret pressed, 0 and 0 when none is.
inline std::pair<int, int> FretsInUse(std::span<const std::int8_t> frets) {
  int low = 0, high = 0;
  for (std::int8_t f : frets) {
    if (f <= 0) continue;
    low = low == 0 ? f : std::min<int>(low, f);
    high = std::max<int>(high, f);
  }
  return {low, high};
}

// The hand's conditions for two pressed strings a < b (low string first)
// held by fingers fa and fb.
inline bool PairFits(std::span<const std::int8_t> frets, int a, int fa, int b, int fb) {
  const auto [low, high] = FretsInUse(frets);
  const int ra = frets[a], rb = frets[b];
  if (fa == fb) {
    // One finger: one fret, every string between pressed at it or higher,
    // and a barre only for the index at the lowest fret or finger 3 or 4 at
    // the highest.
    if (ra != rb) return false;
    for (int t = a + 1; t < b; ++t) {
      if (frets[t] < ra) return false;  // muted (-1), open or lower
    }
    return (fa == 1 && ra == low) || ((fa == 3 || fa == 4) && ra == high);
  }
  // Fingers in order: the higher finger on a fret no lower, and at the same
  // fret nearer string 1 (a higher index).
  return fa < fb ? ra <= rb : rb < ra;
}

// Whether fingers (1-4 for each pressed string) obey the hand.
inline bool FingersFit(std::span<const std::int8_t> frets, std::span<const std::int8_t> fingers) {
  for (std::size_t a = 0; a < frets.size(); ++a) {
    if (frets[a] <= 0) continue;
    if (fingers[a] < 1 || fingers[a] > 4) return false;
    for (std::size_t b = a + 1; b < frets.size(); ++b) {
      if (frets[b] > 0 && !PairFits(frets, static_cast<int>(a), fingers[a], static_cast<int>(b), fingers[b])) return false;
    }
  }
  return true;
}

// Rule 7 read plainly: tries every finger, 1 to 4, for each pressed string.
inline bool FourFingersHold(std::span<const std::int8_t> frets) {
  std::vector<int> pressed;
  for (std::size_t s = 0; s < frets.size(); ++s) {
    if (frets[s] > 0) pressed.push_back(static_cast<int>(s));
  }
  std::vector<int> finger(frets.size(), 0);
  std::function<bool(std::size_t)> place = [&](std::size_t i) {
    if (i == pressed.size()) return true;
    for (int f = 1; f <= 4; ++f) {
      finger[pressed[i]] = f;
      bool ok = true;
      for (std::size_t j = 0; j < i && ok; ++j) ok = PairFits(frets, pressed[j], finger[pressed[j]], pressed[i], f);
      if (ok && place(i + 1)) return true;
    }
    return false;
  };
  return place(0);
}

// The first rule (1-7) the frets break, 0 when none; assumes a well-formed query.
inline int ReferenceRule(std::span<const std::int8_t> frets, const VoicingQuery& q) {
  auto cellOf = [&](std::size_t s) { return (q.pitches[s] + frets[s]) % 12; };
  auto labelOf = [&](int cell) { return q.bar.substr(static_cast<std::size_t>(cell) * 3, 2); };
  std::vector<std::size_t> sounding;
  for (std::size_t s = 0; s < frets.size(); ++s) {
    if (frets[s] != kMuted) sounding.push_back(s);
  }
  // 1: sounding notes are tones.
  for (std::size_t s : sounding) {
    if (labelOf(cellOf(s)) == "  ") return 1;
  }
  // 2: every tone sounds; the chord's fifth may be missing with four tones or more.
  bool heard[12] = {};
  for (std::size_t s : sounding) heard[cellOf(s)] = true;
  int toneCount = 0;
  bool hasRoot = false;
  for (int c = 0; c < 12; ++c) {
    toneCount += labelOf(c) != "  ";
    hasRoot = hasRoot || labelOf(c) == "p1";
  }
  for (int c = 0; c < 12; ++c) {
    if (labelOf(c) == "  " || heard[c]) continue;
    if (!(c == q.fifth && toneCount >= 4)) return 2;
  }
  // 3: the lowest pitch is p1 when the bar has one.
  if (!sounding.empty() && hasRoot && !q.inversions) {
    std::size_t lowest = sounding[0];
    for (std::size_t s : sounding) {
      if (q.pitches[s] + frets[s] < q.pitches[lowest] + frets[lowest]) lowest = s;
    }
    if (labelOf(cellOf(lowest)) != "p1") return 3;
  }
  // 4: three strings.
  if (sounding.size() < 3) return 4;
  // 5: fretted notes within four frets.
  int low = 1000, high = -1;
  for (std::size_t s : sounding) {
    if (frets[s] > 0) low = std::min<int>(low, frets[s]), high = std::max<int>(high, frets[s]);
  }
  if (high > 0 && high - low > 3) return 5;
  // 6: one muted string at most between the outer sounding ones.
  int inner = 0;
  for (std::size_t s = sounding.front(); s <= sounding.back(); ++s) inner += frets[s] == kMuted;
  if (inner > 1) return 6;
  // 7: some choice of fingers 1-4 for the pressed strings holds them.
  if (!testing::FourFingersHold(frets)) return 7;
  return 0;
}

}  // namespace quivanto::testing

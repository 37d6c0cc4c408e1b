// The voicing rules checked the plain way, one rule after another, for the
// tests and the fuzz target to hold the search against.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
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
  // 7: a finger per run of strings at one fret, broken by an open or lower string.
  int fingers = 0;
  for (int fret = 1; fret <= 24; ++fret) {
    bool inRun = false;
    for (std::int8_t f : frets) {
      if (f == fret) {
        if (!inRun) ++fingers;
        inRun = true;
      } else if (f != kMuted && f < fret) {
        inRun = false;
      }
    }
  }
  if (fingers > 4) return 7;
  return 0;
}

}  // namespace quivanto::testing

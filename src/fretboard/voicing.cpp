#include "fretboard/voicing.h"

#include "engine/interval_bar.h"

namespace quivanto {

std::vector<Voicing> FindVoicings(const VoicingQuery& /*query*/) { return {}; }

std::vector<FingerRun> FingerRuns(std::span<const std::int8_t> frets) {
  std::vector<FingerRun> runs;
  const int n = static_cast<int>(frets.size());
  for (int s = 0; s < n; ++s) {
    const int fret = frets[s];
    if (fret <= 0) continue;
    // A string already counted in a run of its fret starts none.
    bool counted = false;
    for (const FingerRun& r : runs) counted = counted || (r.fret == fret && s >= r.low && s <= r.high);
    if (counted) continue;
    FingerRun run{fret, s, s, 0};
    for (int t = s; t < n; ++t) {
      const int f = frets[t];
      if (f == kMuted || f > fret) continue;
      if (f < fret) break;
      run.high = t;
      ++run.pressed;
    }
    runs.push_back(run);
  }
  return runs;
}

std::string FretText(const Voicing& voicing) {
  std::string text;
  for (std::int8_t f : voicing.Frets()) {
    if (!text.empty()) text += ' ';
    text += f == kMuted ? std::string("x") : std::to_string(f);
  }
  return text;
}

std::string VoicingLabels(const Voicing& voicing, std::string_view bar, std::span<const int> pitches) {
  std::string text;
  for (std::size_t s = 0; s < voicing.strings; ++s) {
    if (!text.empty()) text += ' ';
    const int f = voicing.frets[s];
    if (f == kMuted || s >= pitches.size() || bar.size() != kBarLength) {
      text += "--";
      continue;
    }
    const std::size_t cell = static_cast<std::size_t>((pitches[s] + f) % 12) * kCellWidth;
    text.append(bar.substr(cell, 2));
  }
  return text;
}

}  // namespace quivanto

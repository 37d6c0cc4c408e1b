// Pictures of real chord texts, their rows made by the engine as the
// printer makes them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/picture_data.h"
#include "engine/harmony.h"
#include "fake_effects.h"
#include "fretboard/diagram.h"
#include "fretboard/instrument.h"
#include "fretboard/voicing.h"

namespace quivanto::testing {

inline std::string BarOf(const std::string& chord) {
  RecordedEffects effects;
  std::string bar;
  ChordToBar(chord, bar, ScaleLibrary{}, effects);
  return bar;
}

// The neck of a chord text in standard tuning, frets 0 to 22.
inline ChordPicture SixStringChord(const std::string& chord) {
  const Rows rows = DiagramRows(BarOf(chord), StandardTuning());
  const Tuning tuning = StandardTuning();
  return ChordPicture{.title = chord,
                      .openNotes = {tuning.begin(), tuning.end()},
                      .rows = {rows.begin(), rows.end()},
                      .lastFret = kStandardLastFret};
}

// A box of a voicing given low string first, its labels from the bar.
inline BoxPicture BoxOf(const std::string& chord, const std::vector<std::int8_t>& frets,
                        const std::vector<int>& pitches = {40, 45, 50, 55, 59, 64}) {
  Voicing voicing;
  voicing.strings = static_cast<std::uint8_t>(frets.size());
  std::copy(frets.begin(), frets.end(), voicing.frets.begin());
  BoxPicture box{.frets = frets, .labels = {}};
  const std::string labels = VoicingLabels(voicing, BarOf(chord), pitches);
  for (std::size_t i = 0; i < labels.size(); i += 3) box.labels.push_back(labels.substr(i, 2));
  return box;
}

}  // namespace quivanto::testing

// A voicing as its chord box shows it.  Inline, so that the printer fills
// boxes without linking the drawing (and Qt).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "chart/picture_data.h"
#include "fretboard/voicing.h"

namespace quivanto {

// The frets and the bar's label of each string, low string first.
//   BoxOfVoicing(x 3 2 0 1 0, CMajorBar, guitar).labels == {"--","p1","M3","p5","p1","M3"}
inline BoxPicture BoxOfVoicing(const Voicing& voicing, std::string_view bar, std::span<const int> pitches) {
  BoxPicture box;
  box.frets.assign(voicing.Frets().begin(), voicing.Frets().end());
  const std::string labels = VoicingLabels(voicing, bar, pitches);
  for (std::size_t at = 0; at < labels.size(); at += 3) box.labels.push_back(labels.substr(at, 2));
  return box;
}

}  // namespace quivanto

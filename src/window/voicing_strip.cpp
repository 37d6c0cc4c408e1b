#include "window/voicing_strip.h"

#include <algorithm>

#include "chart/voicing_box.h"
#include "engine/harmony.h"
#include "window/window_texts.h"

namespace quivanto {

namespace {

bool HasTone(std::string_view bar) { return bar.find_first_not_of(" |") != std::string_view::npos; }

}  // namespace

std::string_view ReasonWithoutSearch(std::string_view chordText, std::string_view bar) {
  if (chordText.empty()) return kStripNoChord;
  if (!PassesFirstLetter(chordText) || !HasTone(bar)) return kStripBadChord;
  if (IsScaleRequest(chordText)) return kStripScale;
  return {};
}

StripVoicings VoicingsForStrip(std::string_view reason, std::string_view bar, int fifth, std::span<const int> pitches) {
  StripVoicings strip;
  strip.why = reason;
  if (!strip.why.empty()) return strip;
  strip.ranked = FindVoicings({bar, fifth, pitches, kStandardLastFret, false});
  if (strip.ranked.empty()) strip.why = kStripNoVoicing;
  return strip;
}

std::vector<BoxPicture> StripBoxes(const std::vector<Voicing>& ranked, int first, int count, std::string_view bar,
                                   std::span<const int> pitches) {
  std::vector<BoxPicture> boxes;
  const int size = static_cast<int>(ranked.size());
  for (int i = std::max(first, 0); i < size && i < first + count; ++i) {
    boxes.push_back(BoxOfVoicing(ranked[i], bar, pitches));
  }
  return boxes;
}

int TurnPage(int first, int perPage, int count, int direction) {
  if (perPage <= 0) return first;
  const int next = first + direction * perPage;
  if (next < 0) return 0;
  return next < count ? next : first;
}

}  // namespace quivanto

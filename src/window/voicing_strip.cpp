#include "window/voicing_strip.h"

#include <algorithm>

#include "chart/voicing_box.h"
#include "engine/harmony.h"
#include "window/layer/translation.h"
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

StripVoicings VoicingsForStrip(std::string_view reason, const VoicingQuery& query, const VoicingFilter& filter) {
  StripVoicings strip;
  strip.why = reason;
  if (!strip.why.empty()) return strip;
  FilteredVoicings found = FindFilteredVoicings(query, filter);
  strip.ranked = std::move(found.list.voicings);
  strip.leftOut = std::move(found.list.leftOut);
  switch (found.outcome) {
    case FilteredOutcome::kFound: break;
    case FilteredOutcome::kNotFourTones: strip.why = kStripNotFourTones; break;
    case FilteredOutcome::kNoVoicing: strip.why = kStripNoVoicing; break;
    case FilteredOutcome::kFiltered: strip.why = kStripFiltered; break;
  }
  return strip;
}

namespace {

// String sets are masks by string number, the same on any instrument.
constexpr int kStripStrings = kMaxStrings;

enum class ChoiceKind { kAll, kStrings, kSpread, kPosition };

struct StripChoice {
  ChoiceKind kind;
  std::string_view text;  // behind the kind's word
  Spread spread = Spread::kAny;
  int position = 0;
};

constexpr StripChoice kStripChoices[] = {
    {ChoiceKind::kAll, ""},
    {ChoiceKind::kStrings, "4-1"},
    {ChoiceKind::kStrings, "5-2"},
    {ChoiceKind::kStrings, "6-3"},
    {ChoiceKind::kStrings, "6,4,3,2"},
    {ChoiceKind::kSpread, "2", Spread::kDrop2},
    {ChoiceKind::kSpread, "3", Spread::kDrop3},
    {ChoiceKind::kSpread, "2+4", Spread::kDrop24},
    {ChoiceKind::kSpread, "", Spread::kClose},
    {ChoiceKind::kPosition, "0", Spread::kAny, 0},
    {ChoiceKind::kPosition, "3", Spread::kAny, 3},
    {ChoiceKind::kPosition, "5", Spread::kAny, 5},
    {ChoiceKind::kPosition, "7", Spread::kAny, 7},
    {ChoiceKind::kPosition, "10", Spread::kAny, 10},
    {ChoiceKind::kPosition, "12", Spread::kAny, 12},
};

bool Chosen(const StripChoice& c, const VoicingFilter& f) {
  switch (c.kind) {
    case ChoiceKind::kAll: return !f.Any();
    case ChoiceKind::kStrings: return f.strings != 0 && StringSet(c.text, kStripStrings) == f.strings;
    case ChoiceKind::kSpread: return f.spread == c.spread;
    case ChoiceKind::kPosition: return f.position == c.position;
  }
  return false;
}

}  // namespace

std::vector<std::string> StripMenuCaptions(const VoicingFilter& filter) {
  std::vector<std::string> captions;
  for (const StripChoice& c : kStripChoices) {
    std::string caption = Chosen(c, filter) ? ui::Tr(kStripChosenMark) : "";
    switch (c.kind) {
      case ChoiceKind::kAll: caption += ui::Tr(kStripAllVoicings); break;
      case ChoiceKind::kStrings: caption += ui::Tr(kStripStringsPrefix); break;
      case ChoiceKind::kSpread: caption += ui::Tr(c.spread == Spread::kClose ? kStripClose : kStripDropPrefix); break;
      case ChoiceKind::kPosition: caption += ui::Tr(kStripPositionPrefix); break;
    }
    caption += c.text;
    captions.push_back(std::move(caption));
  }
  return captions;
}

VoicingFilter ChooseStripItem(VoicingFilter filter, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kStripChoices))) return filter;
  const StripChoice& c = kStripChoices[index];
  const bool again = Chosen(c, filter);
  switch (c.kind) {
    case ChoiceKind::kAll: return {};
    case ChoiceKind::kStrings: filter.strings = again ? 0 : StringSet(c.text, kStripStrings).value_or(0); break;
    case ChoiceKind::kSpread: filter.spread = again ? Spread::kAny : c.spread; break;
    case ChoiceKind::kPosition:
      if (again) {
        filter.position.reset();
      } else {
        filter.position = c.position;
      }
      break;
  }
  return filter;
}

std::vector<BoxPicture> StripBoxes(const std::vector<Voicing>& ranked, int first, int count, std::string_view bar,
                                   std::span<const int> pitches, const std::vector<ToneLeftOut>& leftOut) {
  std::vector<BoxPicture> boxes;
  const int size = static_cast<int>(ranked.size());
  VoicingList list;
  list.leftOut = leftOut;
  for (int i = std::max(first, 0); i < size && i < first + count; ++i) {
    boxes.push_back(BoxOfVoicing(ranked[i], bar, pitches));
    boxes.back().leftOut = LeftOutText(ranked[i], list, pitches);
  }
  return boxes;
}

std::string StripPlace(int first, int shown, int total) {
  if (shown <= 0 || total <= 0) return "";
  const std::string last = std::to_string(first + shown);
  const std::string range = shown == 1 ? last : std::to_string(first + 1) + "\xE2\x80\x93" + last;
  return range + " / " + std::to_string(total);
}

int TurnPage(int first, int perPage, int count, int direction) {
  if (perPage <= 0) return first;
  const int next = first + direction * perPage;
  if (next < 0) return 0;
  return next < count ? next : first;
}

}  // namespace quivanto

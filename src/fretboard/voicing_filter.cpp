#include "fretboard/voicing_filter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

#include "engine/interval_bar.h"

namespace quivanto {

namespace {

bool Number(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

unsigned BarToneMask(std::string_view bar) {
  unsigned tones = 0;
  if (bar.size() != kBarLength) return 0;
  for (int c = 0; c < 12; ++c) {
    if (bar.substr(static_cast<std::size_t>(c) * kCellWidth, 2) != "  ") tones |= 1u << c;
  }
  return tones;
}

int BarToneCount(std::string_view bar) { return std::popcount(BarToneMask(bar)); }

bool IsSlashBar(std::string_view bar, int fifth) {
  if (bar.size() != kBarLength || fifth < 0 || fifth > 11) return false;
  const std::size_t root = static_cast<std::size_t>((fifth + 5) % 12) * kCellWidth;
  return bar.substr(root, 2) != "p1" && bar.find("p1") != std::string_view::npos;
}

std::optional<std::uint8_t> StringSet(std::string_view text, int count) {
  unsigned mask = 0;
  const auto add = [&](int string) {
    if (string < 1 || string > count) return false;
    const unsigned bit = 1u << (string - 1);
    if (mask & bit) return false;
    mask |= bit;
    return true;
  };
  const std::size_t dash = text.find('-');
  if (dash != std::string_view::npos) {
    int a = 0, b = 0;
    if (!Number(text.substr(0, dash), a) || !Number(text.substr(dash + 1), b) || a == b) return std::nullopt;
    for (int s = std::min(a, b); s <= std::max(a, b); ++s) {
      if (!add(s)) return std::nullopt;
    }
    return static_cast<std::uint8_t>(mask);
  }
  while (true) {
    const std::size_t comma = text.find(',');
    int s = 0;
    if (!Number(text.substr(0, comma), s) || !add(s)) return std::nullopt;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return static_cast<std::uint8_t>(mask);
}

std::optional<Spread> DropSpread(std::string_view text) {
  if (text == "2") return Spread::kDrop2;
  if (text == "3") return Spread::kDrop3;
  if (text == "2+4") return Spread::kDrop24;
  return std::nullopt;
}

Spread SpreadOf(std::span<const int> p) {
  if (p.size() != 4 || !(p[0] < p[1] && p[1] < p[2] && p[2] < p[3])) return Spread::kAny;
  if (p[3] - p[0] < 12) return Spread::kClose;
  if (p[1] < p[2] && p[2] < p[0] + 12 && p[0] + 12 < p[3] && p[3] - p[1] < 12) return Spread::kDrop2;
  if (p[1] < p[0] + 12 && p[0] + 12 < p[2] && p[2] < p[3] && p[3] - p[1] < 12) return Spread::kDrop3;
  if (p[0] + 12 < p[2] && p[2] < p[1] + 12 && p[1] + 12 < p[3] && p[3] - p[0] < 24) return Spread::kDrop24;
  return Spread::kAny;
}

bool Passes(const Voicing& v, std::string_view bar, std::span<const int> pitches, const VoicingFilter& filter) {
  if (pitches.size() != v.strings) return false;
  unsigned sounding = 0;
  std::array<int, kMaxStrings> notes{};
  int count = 0;
  for (int s = 0; s < v.strings; ++s) {
    const int f = v.frets[s];
    if (f < 0) continue;
    sounding |= 1u << (v.strings - 1 - s);  // string numbers count from the highest
    notes[count++] = pitches[s] + f;
    if (filter.position && f > 0 && (f < *filter.position || f > *filter.position + 3)) return false;
    if (filter.position && f == 0 && *filter.position > 1) return false;
  }
  if (filter.strings != 0 && sounding != filter.strings) return false;
  if (filter.spread == Spread::kAny) return true;
  const unsigned tones = BarToneMask(bar);
  if (count != 4 || std::popcount(tones) != 4) return false;
  unsigned classes = 0;
  for (int i = 0; i < 4; ++i) classes |= 1u << (notes[i] % 12);
  if (classes != tones) return false;
  std::sort(notes.begin(), notes.begin() + 4);
  return SpreadOf(std::span<const int>(notes.data(), 4)) == filter.spread;
}

FilteredVoicings FindFilteredVoicings(const VoicingQuery& query, const VoicingFilter& filter) {
  FilteredVoicings found;
  VoicingQuery asked = query;
  if (filter.spread != Spread::kAny) {
    if (BarToneCount(query.bar) != 4) {
      found.outcome = FilteredOutcome::kNotFourTones;
      return found;
    }
    // Any tone may be lowest, but a slash chord keeps its bass there.
    asked.inversions = !IsSlashBar(query.bar, query.fifth);
  }
  found.list = FindVoicingsLeavingOut(asked);
  std::vector<Voicing>& voicings = found.list.voicings;
  if (voicings.empty()) {
    found.outcome = FilteredOutcome::kNoVoicing;
    return found;
  }
  if (filter.Any()) {
    std::erase_if(voicings, [&](const Voicing& v) { return !Passes(v, query.bar, query.pitches, filter); });
    if (voicings.empty()) found.outcome = FilteredOutcome::kFiltered;
  }
  return found;
}

}  // namespace quivanto

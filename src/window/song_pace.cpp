#include "window/song_pace.h"

#include <charconv>

#include "sound/score.h"

namespace quivanto {

namespace {

constexpr double kBeatsWithoutTime = 4;

std::optional<double> Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> DurationSeconds(std::string_view text) {
  double seconds = 0;
  int parts = 0;
  while (true) {
    const std::size_t colon = text.find(':');
    const std::optional<double> n = Number(text.substr(0, colon));
    if (!n || ++parts > 3) return std::nullopt;
    seconds = seconds * 60 + *n;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  if (seconds <= 0) return std::nullopt;
  return seconds;
}

double SongSeconds(const SongMeta& meta, int bars) {
  if (const std::optional<double> d = DurationSeconds(meta.duration)) return *d;
  double beats = kBeatsWithoutTime;
  const std::size_t slash = meta.time.find('/');
  if (const std::optional<double> b = Number(std::string_view(meta.time).substr(0, slash)); b && *b > 0) beats = *b;
  const double bpm = meta.tempoBpm > 0 ? meta.tempoBpm : sound::kTempoWithoutOne;  // as the song is played
  return (bars > 0 ? bars : 1) * beats * 60 / bpm;
}

}  // namespace quivanto

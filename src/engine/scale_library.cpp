#include "engine/scale_library.h"

#include <algorithm>

#include "engine/text.h"

namespace quivanto {

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#' ||
         c == '+' || c == '-' || c == '_';
}

ScaleLibrary ScaleLibrary::FromText(std::string_view text) { return FromLines(SplitLines(text)); }

ScaleLibrary ScaleLibrary::FromLines(std::vector<std::string> lines) {
  ScaleLibrary lib;
  lib.lines_ = std::move(lines);
  for (auto& line : lib.lines_) {
    if (!line.empty() && line[0] == '>') line.clear();
  }
  lib.Index();
  return lib;
}

std::string_view ScaleLibrary::Line(std::size_t i) const {
  return i < lines_.size() ? std::string_view(lines_[i]) : std::string_view();
}

// The library never changes after loading, so every "sc" is indexed once:
// sorted by the text behind it (a key's occurrences are then one run) with a
// sparse table for the run's first line, and whole names in a hash map.
// Both look no further than kIndexedLength; longer keys take FindSlow.
void ScaleLibrary::Index() {
  std::size_t total = 0;
  for (const auto& l : lines_) total += l.size() + 1;
  lowered_.reserve(total);
  lineStart_.reserve(lines_.size());
  for (const auto& l : lines_) {
    lineStart_.push_back(lowered_.size());
    lowered_ += AsciiLower(l);
    lowered_ += '\n';
  }
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    const std::size_t start = lineStart_[line];
    const std::size_t end = start + lines_[line].size();
    for (std::size_t i = start; i + 1 < end;) {
      if (lowered_[i] == 's' && lowered_[i + 1] == 'c') {
        sorted_.push_back({i, end, line});
        std::size_t e = i + 2;
        while (e < end && e - i < kIndexedLength && IsNameChar(lowered_[e])) ++e;
        if (e - i < kIndexedLength) wholeName_.try_emplace(lowered_.substr(i, e - i), line);
        if (firstScLine_ == ScaleMatch::kNotFound) firstScLine_ = line;
      }
      i += IsCp932LeadByte(static_cast<unsigned char>(lowered_[i])) ? 2 : 1;
    }
  }
  std::stable_sort(sorted_.begin(), sorted_.end(), [this](const Occurrence& a, const Occurrence& b) {
    return Suffix(a) < Suffix(b);
  });
  const std::size_t n = sorted_.size();
  if (n == 0) return;
  minTable_.emplace_back(n);
  for (std::size_t i = 0; i < n; ++i) minTable_[0][i] = sorted_[i].line;
  for (std::size_t w = 1; (std::size_t{1} << w) <= n; ++w) {
    const auto& prev = minTable_[w - 1];
    std::vector<std::size_t> row(n - (std::size_t{1} << w) + 1);
    for (std::size_t i = 0; i < row.size(); ++i) {
      row[i] = std::min(prev[i], prev[i + (std::size_t{1} << (w - 1))]);
    }
    minTable_.push_back(std::move(row));
  }
}

std::size_t ScaleLibrary::MinLine(std::size_t from, std::size_t to) const {
  std::size_t w = 0;
  while ((std::size_t{2} << w) <= to - from) ++w;
  return std::min(minTable_[w][from], minTable_[w][to - (std::size_t{1} << w)]);
}

ScaleMatch ScaleLibrary::Find(std::string_view key) const {
  if (key == "sc") return {firstScLine_};
  if (key.size() < 2 || key[0] != 's' || key[1] != 'c' || key.size() >= kIndexedLength) {
    return FindSlow(key);
  }

  const bool plainName = std::all_of(key.begin() + 2, key.end(), IsNameChar);
  if (plainName) {
    if (auto it = wholeName_.find(key); it != wholeName_.end()) return {it->second};
  }
  auto lo = std::lower_bound(sorted_.begin(), sorted_.end(), key,
                             [this](const Occurrence& o, std::string_view k) { return Suffix(o) < k; });
  auto hi = std::upper_bound(lo, sorted_.end(), key, [this](std::string_view k, const Occurrence& o) {
    return k < Suffix(o).substr(0, k.size());
  });
  if (lo == hi) return {};
  if (!plainName) {
    std::size_t best = ScaleMatch::kNotFound;
    for (auto it = lo; it != hi; ++it) {
      std::string_view s = Suffix(*it);
      if (s.size() == key.size() || !IsNameChar(s[key.size()])) best = std::min(best, it->line);
    }
    if (best != ScaleMatch::kNotFound) return {best};
  }
  return {MinLine(static_cast<std::size_t>(lo - sorted_.begin()), static_cast<std::size_t>(hi - sorted_.begin()))};
}

// Keys that do not begin with sc reach here only from direct calls.
ScaleMatch ScaleLibrary::FindSlow(std::string_view key) const {
  if (key.empty()) return {};
  ScaleMatch any;
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    std::string_view text(lowered_.data() + lineStart_[line], lines_[line].size());
    for (std::size_t from = 0;;) {
      std::size_t p = FindAtBoundary(text.substr(from), key);
      if (p == std::string_view::npos) break;
      p += from;
      if (!any.found()) any.titleLine = line;
      std::size_t after = p + key.size();
      if (after == text.size() || !IsNameChar(text[after])) return {line};
      from = p + (IsCp932LeadByte(static_cast<unsigned char>(text[p])) ? 2 : 1);
    }
  }
  return any;
}

bool ScaleLibrary::IsTitleLine(std::size_t i) const {
  if (i >= lines_.size()) return false;
  std::string_view text(lowered_.data() + lineStart_[i], lines_[i].size());
  for (std::size_t p = 0; p + 2 < text.size();) {
    if (text[p] == 's' && text[p + 1] == 'c' && IsNameChar(text[p + 2])) return true;
    p += IsCp932LeadByte(static_cast<unsigned char>(text[p])) ? 2 : 1;
  }
  return false;
}

}  // namespace quivanto

#include "engine/lead_sheet.h"

#include "engine/lead_sheet_quality.h"
#include "engine/lead_sheet_text.h"

namespace quivanto {

using lead_sheet::Quality;
using lead_sheet::ReadQuality;
using lead_sheet::ToUnits;
using lead_sheet::Units;
using lead_sheet::UnitsToCp932;

namespace {

struct NoteName {
  std::string_view units;  // \x84 is ♭, \x85 is ♯
  int pitchClass;
};

// Note names of the three ways of naming notes that lead sheets use, each
// tried in turn: English, German (H is B, B is not a note; Fis, Es), Latin.
constexpr NoteName kEnglish[] = {
    {"Ab", 8}, {"A", 9}, {"A#", 10}, {"Bb", 10}, {"B", 11}, {"B#", 0}, {"Cb", 11}, {"C", 0}, {"C#", 1},
    {"Db", 1}, {"D", 2}, {"D#", 3}, {"Eb", 3}, {"E", 4}, {"E#", 5}, {"Fb", 4}, {"F", 5}, {"F#", 6},
    {"Gb", 6}, {"G", 7}, {"G#", 8},
    {"A\x84", 8}, {"A\x85", 10}, {"B\x84", 10}, {"B\x85", 0}, {"C\x84", 11}, {"C\x85", 1}, {"D\x84", 1},
    {"D\x85", 3}, {"E\x84", 3}, {"E\x85", 5}, {"F\x84", 4}, {"F\x85", 6}, {"G\x84", 6}, {"G\x85", 8},
};
constexpr NoteName kGerman[] = {
    {"Ab", 8}, {"A", 9}, {"A#", 10}, {"Cb", 11}, {"C", 0}, {"C#", 1}, {"Db", 1}, {"D", 2}, {"D#", 3},
    {"Eb", 3}, {"E", 4}, {"E#", 5}, {"Fb", 4}, {"F", 5}, {"F#", 6}, {"Gb", 6}, {"G", 7}, {"G#", 8},
    {"As", 8}, {"Ais", 10}, {"Hb", 10}, {"Hes", 10}, {"H", 11}, {"His", 0}, {"H#", 0}, {"Ces", 11},
    {"Cis", 1}, {"Des", 1}, {"Dis", 3}, {"Es", 3}, {"Eis", 5}, {"Fes", 4}, {"Fis", 6}, {"Ges", 6},
    {"Gis", 8},
    {"A\x84", 8}, {"A\x85", 10}, {"C\x84", 11}, {"C\x85", 1}, {"D\x84", 1}, {"D\x85", 3}, {"E\x84", 3},
    {"E\x85", 5}, {"F\x84", 4}, {"F\x85", 6}, {"G\x84", 6}, {"G\x85", 8}, {"H\x84", 10}, {"H\x85", 0},
};
// Re with an accent has no CP932 form; Re without one is read.
constexpr NoteName kLatin[] = {
    {"Lab", 8}, {"La", 9}, {"La#", 10}, {"Sib", 10}, {"Si", 11}, {"Si#", 0}, {"Dob", 11}, {"Do", 0},
    {"Do#", 1}, {"Reb", 1}, {"Re", 2}, {"Re#", 3}, {"Mib", 3}, {"Mi", 4}, {"Mi#", 5}, {"Fab", 4},
    {"Fa", 5}, {"Fa#", 6}, {"Solb", 6}, {"Sol", 7}, {"Sol#", 8},
    {"La\x84", 8}, {"La\x85", 10}, {"Si\x84", 10}, {"Si\x85", 0}, {"Do\x84", 11}, {"Do\x85", 1},
    {"Re\x84", 1}, {"Re\x85", 3}, {"Mi\x84", 3}, {"Mi\x85", 5}, {"Fa\x84", 4}, {"Fa\x85", 6},
    {"Sol\x84", 6}, {"Sol\x85", 8},
};

struct NameSystem {
  const NoteName* begin;
  const NoteName* end;
};
constexpr NameSystem kSystems[] = {
    {std::begin(kEnglish), std::end(kEnglish)},
    {std::begin(kGerman), std::end(kGerman)},
    {std::begin(kLatin), std::end(kLatin)},
};

// The longest note name the text begins with, or null.
const NoteName* LeadingNote(const NameSystem& names, std::string_view units) {
  const NoteName* best = nullptr;
  for (const NoteName* n = names.begin; n != names.end; ++n) {
    if (units.substr(0, n->units.size()) == n->units && (best == nullptr || n->units.size() > best->units.size())) {
      best = n;
    }
  }
  return best;
}

const NoteName* WholeNote(const NameSystem& names, std::string_view units) {
  for (const NoteName* n = names.begin; n != names.end; ++n) {
    if (units == n->units) return n;
  }
  return nullptr;
}

std::uint16_t Rotate(std::uint16_t tones, int root) {
  const unsigned t = tones;
  return static_cast<std::uint16_t>(((t << root) | (t >> (12 - root))) & 0xFFFu);
}

std::string Quoted(std::string_view cp932) { return "'" + std::string(cp932) + "'"; }

// The CP932 bytes of the characters from..to.
std::string_view Bytes(std::string_view cp932, const Units& u, std::size_t from, std::size_t to) {
  return cp932.substr(u.offsets[from], u.offsets[to] - u.offsets[from]);
}

// The unread part as the text has it, letter case included, where it stands
// there whole; else as the reading left it.
std::string UnreadPart(std::string_view cp932, const Units& u, std::size_t descriptorAt, std::size_t descriptorEnd,
                       std::string_view unread) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = descriptorAt; i + unread.size() <= descriptorEnd; ++i) {
    std::size_t k = 0;
    while (k < unread.size() && lower(u.text[i + k]) == lower(unread[k])) ++k;
    if (k == unread.size()) return std::string(Bytes(cp932, u, i, i + k));
  }
  return UnitsToCp932(unread);
}

enum class Outcome { kRead, kNoRoot, kBadQuality };

// One chord, root, quality and perhaps a slash bass, in one way of naming notes.
Outcome ReadPlain(std::string_view cp932, const Units& u, std::size_t from, const NameSystem& names,
                  LeadSheetChord& out) {
  const std::string_view text = std::string_view(u.text).substr(from);
  const NoteName* root = LeadingNote(names, text);
  // A line break is no character of a chord, so no way of naming reads one.
  if (root == nullptr || text.find_first_of("\r\n") != std::string_view::npos) return Outcome::kNoRoot;
  std::size_t end = text.size();
  const NoteName* bass = nullptr;
  for (std::size_t slash = text.find('/', root->units.size()); slash != std::string_view::npos;
       slash = text.find('/', slash + 1)) {
    bass = WholeNote(names, text.substr(slash + 1));
    if (bass != nullptr) {
      end = slash;
      break;
    }
  }
  const std::size_t qualityAt = from + root->units.size();
  const Quality q = ReadQuality(std::string_view(u.text).substr(qualityAt, from + end - qualityAt));
  const std::string whole = Quoted(Bytes(cp932, u, from, u.text.size()));
  if (q.nothingRead) {
    out.error = whole + ": cannot read " + Quoted(Bytes(cp932, u, qualityAt, from + end));
  } else if (!q.unread.empty()) {
    out.error = whole + ": cannot read " + Quoted(UnreadPart(cp932, u, qualityAt, from + end, q.unread));
  } else if (!q.clash.empty()) {
    out.error = whole + ": " + q.clash + " in one chord";
  }
  if (!out.error.empty()) return Outcome::kBadQuality;
  out.root = root->pitchClass;
  out.tones = Rotate(q.tones, root->pitchClass);
  out.notes.push_back({u.offsets[from], u.offsets[qualityAt] - u.offsets[from], root->pitchClass});
  if (bass != nullptr) {
    out.bass = bass->pitchClass;
    out.tones |= static_cast<std::uint16_t>(1u << bass->pitchClass);
    out.notes.push_back({u.offsets[from + end + 1], u.offsets[u.text.size()] - u.offsets[from + end + 1], bass->pitchClass});
  }
  return Outcome::kRead;
}

// The chord from character `from` on, in the first way of naming notes that
// reads it; failing all, the error of the first that found a root.
LeadSheetChord ReadFrom(std::string_view cp932, const Units& u, std::size_t from) {
  LeadSheetChord first;
  bool rooted = false;
  for (const NameSystem& names : kSystems) {
    LeadSheetChord c;
    const Outcome o = ReadPlain(cp932, u, from, names, c);
    if (o == Outcome::kRead) return c;
    if (o == Outcome::kBadQuality && !rooted) {
      first = std::move(c);
      rooted = true;
    }
  }
  if (!rooted) {
    const std::string_view text = Bytes(cp932, u, from, u.text.size());
    const std::size_t line = text.find_first_of("\r\n");
    if (line != std::string_view::npos && line > 0) {
      first.error = Quoted(text) + ": cannot read " + Quoted(text.substr(line));
    } else {
      first.error = Quoted(text) + " does not begin with a note name such as C, F# or Bb";
    }
  }
  first.root = first.bass = -1;
  first.tones = 0;
  first.notes.clear();
  return first;
}

bool BeginsWithNote(std::string_view units) {
  for (const NameSystem& names : kSystems) {
    if (LeadingNote(names, units) != nullptr) return true;
  }
  return false;
}

bool IsNoteOnly(std::string_view units) {
  for (const NameSystem& names : kSystems) {
    if (WholeNote(names, units) != nullptr) return true;
  }
  return false;
}

}  // namespace

LeadSheetChord ReadLeadSheet(std::string_view text) {
  const Units u = ToUnits(text);
  LeadSheetChord whole = ReadFrom(text, u, 0);
  if (whole.ok()) return whole;

  // One chord over another: the part behind the first slash is a chord of its own.
  const std::size_t slash = u.text.find('/');
  if (slash == std::string::npos || slash == 0) return whole;
  const std::string_view lowerUnits = std::string_view(u.text).substr(slash + 1);
  if (!BeginsWithNote(lowerUnits) || IsNoteOnly(lowerUnits)) return whole;
  const std::string_view upperText = text.substr(0, u.offsets[slash]);
  LeadSheetChord upper = ReadFrom(upperText, ToUnits(upperText), 0);
  if (!upper.ok()) return upper;
  LeadSheetChord lower = ReadFrom(text, u, slash + 1);
  if (!lower.ok()) return lower;
  upper.bass = lower.bass >= 0 ? lower.bass : lower.root;
  upper.lowerRoot = lower.root;
  upper.tones |= lower.tones;
  upper.notes.insert(upper.notes.end(), lower.notes.begin(), lower.notes.end());
  return upper;
}

IntervalBar LeadSheetBar(const LeadSheetChord& chord) {
  if (!chord.ok() || chord.root < 0) return IntervalBar();
  const int ref = chord.bass >= 0 ? chord.bass : chord.root;
  IntervalBar bar(EmptyBar);
  for (int pc = 0; pc < 12; ++pc) {
    if ((chord.tones >> pc & 1u) == 0) continue;
    const std::size_t label = static_cast<std::size_t>((pc - ref + 12) % 12) * kCellWidth;
    bar[static_cast<std::size_t>(pc) * kCellWidth] = IntervalTemplate[label];
    bar[static_cast<std::size_t>(pc) * kCellWidth + 1] = IntervalTemplate[label + 1];
  }
  return bar;
}

}  // namespace quivanto

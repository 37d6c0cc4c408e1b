#include "engine/lead_sheet_quality.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/lead_sheet_text.h"
#include "engine/text.h"

namespace quivanto::lead_sheet {

namespace {

// What a key of a quality asks for.
enum Modifier : unsigned {
  kMajor, kMinor, kDim, kHalfDim, kAug, kSeventh, kSus, kSus2, kNinth, kEleventh, kThirteenth,
  kFlat5, kSharp5, kFlat9, kSharp9, kSharp11, kFlat13,
  kAdd3, kAdd4, kAddFlat6, kAdd6, kAdd69, kAdd7, kAdd9, kAdd11, kAdd13,
  kBassOnly, kOmit3, kOmit5, kPower, kAlt, kNone
};

struct Key {
  std::string_view units;
  Modifier first;
  Modifier second = kNone;
};

// Every key, as lead sheets write it, after letters other than M were lowered.
constexpr Key kKeys[] = {
    {"0", kDim}, {"2", kAdd9}, {"4", kSus}, {"5", kPower}, {"6", kAdd6}, {"7", kSeventh}, {"9", kNinth},
    {"11", kEleventh}, {"13", kThirteenth}, {"69", kAdd69}, {"96", kAdd69},
    // major; a lone ^ or Δ is the major seventh chord
    {"^", kMajor, kAdd7}, {"\x80", kMajor, kAdd7}, {"M", kMajor}, {"Ma", kMajor}, {"Maj", kMajor},
    {"Major", kMajor}, {"ma", kMajor}, {"maj", kMajor}, {"major", kMajor},
    {"^7", kAdd7}, {"\x80" "7", kAdd7}, {"M7", kAdd7}, {"Ma7", kAdd7}, {"Maj7", kAdd7}, {"Major7", kAdd7},
    {"ma7", kAdd7}, {"maj7", kAdd7}, {"major7", kAdd7},
    // minor
    {"-", kMinor}, {"m", kMinor}, {"Mi", kMinor}, {"Min", kMinor}, {"Minor", kMinor}, {"mi", kMinor},
    {"min", kMinor}, {"minor", kMinor},
    // diminished, half-diminished, augmented
    {"\x81", kDim}, {"o", kDim}, {"dim", kDim}, {"dim.", kDim}, {"diminished", kDim},
    {"\x83", kHalfDim}, {"\x82", kHalfDim}, {"h", kHalfDim},
    {"+", kAug}, {"aug", kAug}, {"augmented", kAug},
    // suspended
    {"sus", kSus}, {"sus4", kSus}, {"suspended", kSus}, {"suspended4", kSus}, {"sus2", kSus2},
    {"suspended2", kSus2},
    // altered tones
    {"b3", kMinor}, {"b5", kFlat5}, {"\x84" "5", kFlat5}, {"#5", kSharp5}, {"\x85" "5", kSharp5},
    {"b9", kFlat9}, {"\x84" "9", kFlat9}, {"addb9", kFlat9}, {"add\x84" "9", kFlat9},
    {"#9", kSharp9}, {"\x85" "9", kSharp9}, {"add#9", kSharp9}, {"add\x85" "9", kSharp9},
    {"#11", kSharp11}, {"\x85" "11", kSharp11}, {"add#11", kSharp11},
    {"b13", kFlat13}, {"\x84" "13", kFlat13}, {"addb13", kFlat13}, {"add\x84" "13", kFlat13},
    // added tones
    {"add^7", kAdd7}, {"add\x80" "7", kAdd7}, {"addM7", kAdd7}, {"addMa7", kAdd7}, {"addMaj7", kAdd7},
    {"addMajor7", kAdd7}, {"addma7", kAdd7}, {"addmaj7", kAdd7}, {"addmajor7", kAdd7},
    {"add2", kAdd9}, {"add3", kAdd3}, {"add4", kAdd4}, {"addb6", kAddFlat6}, {"b6", kAddFlat6},
    {"add6", kAdd6}, {"6/9", kAdd69}, {"9/6", kAdd69}, {"add9", kAdd9}, {"add11", kAdd11}, {"add13", kAdd13},
    // others
    {"bass", kBassOnly}, {"omit3", kOmit3}, {"no3", kOmit3}, {"omit5", kOmit5}, {"no5", kOmit5},
    {"alt", kAlt}, {"alt.", kAlt}, {"altered", kAlt},
};

// The intervals a chord is made of, with the semitones they lie above the root.
enum Interval : unsigned {
  k1, kFlat3, k3, k4, kFlat5th, k5, kSharp5th, kFlat6, k6, kDoubleFlat7, kFlat7, k7,
  kFlat9th, k9, kSharp9th, k11, kSharp11th, kFlat13th, k13, kIntervals
};
constexpr int kSemitones[kIntervals] = {0, 3, 4, 5, 6, 7, 8, 8, 9, 9, 10, 11, 13, 14, 15, 17, 18, 20, 21};
constexpr std::string_view kIntervalNames[kIntervals] = {"1",  "b3", "3", "4",  "b5",  "5",  "#5",
                                                        "b6", "6",  "bb7", "b7", "7",  "b9", "9",
                                                        "#9", "11", "#11", "b13", "13"};

// Pairs no chord holds, in the order they are looked for.
constexpr std::array<Interval, 2> kClashes[] = {
    {k3, kFlat3},  {k4, k11},        {k5, kFlat5th}, {k5, kSharp5th},        {kFlat6, kSharp5th},
    {kFlat6, k6},  {kFlat6, k13},    {k6, k13},      {kFlat7, kDoubleFlat7}, {k7, kFlat7},
    {k9, kFlat9th}, {k9, kSharp9th}, {k11, kSharp11th}, {k13, kFlat13th},
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == kWideBlank;
}

bool StartsWith(std::string_view s, std::size_t at, std::string_view key) {
  return s.size() - at >= key.size() && s.compare(at, key.size(), key) == 0;
}

void ReplaceFirst(std::string& s, std::string_view from, std::string_view to) {
  const std::size_t p = s.find(from);
  if (p != std::string::npos) s.replace(p, from.size(), to);
}

// A blank put between any of `firsts` and any of `seconds` standing together.
std::string Separate(std::string_view s, std::initializer_list<std::string_view> firsts,
                     std::initializer_list<std::string_view> seconds) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    bool joined = false;
    for (std::string_view f : firsts) {
      if (!StartsWith(s, i, f)) continue;
      for (std::string_view t : seconds) {
        if (!StartsWith(s, i + f.size(), t)) continue;
        out.append(f).append(" ").append(t);
        i += f.size() + t.size();
        joined = true;
        break;
      }
      if (joined) break;
    }
    if (!joined) out += s[i++];
  }
  return out;
}

// "(9,#11)" read as "add9 add#11": a bracket's tones take the verb before them.
std::string SpellOutBrackets(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t close = s[i] == '(' ? s.find(')', i + 1) : std::string_view::npos;
    const std::size_t line = s.find_first_of("\r\n", i + 1);
    if (close == std::string_view::npos || line < close) {
      out += s[i++];
      continue;
    }
    std::string_view inside = s.substr(i + 1, close - i - 1);
    std::string verb;
    out += ' ';
    for (bool first = true;; first = false) {
      const std::size_t comma = inside.find(',');
      const std::string_view token = inside.substr(0, comma);
      if (!first) out += ' ';
      if (token.substr(0, 3) == "add") {
        verb = "add";
      } else if (token.substr(0, 4) == "omit") {
        verb = "omit";
      } else if (token.substr(0, 2) == "no") {
        verb = "no";
      } else {
        out += verb;
      }
      out += token;
      if (comma == std::string_view::npos) break;
      inside.remove_prefix(comma + 1);
    }
    out += ' ';
    i = close + 1;
  }
  return out;
}

// The descriptor as its keys are looked for in it.
std::string Normalize(std::string_view descriptor) {
  // Every letter but M is lowered (M is major, m minor); three words with an
  // M inside are put back, once each, before the blanks go.
  std::string lowered;
  for (char c : descriptor) lowered += (c >= 'A' && c <= 'Z' && c != 'M') ? static_cast<char>(c - 'A' + 'a') : c;
  ReplaceFirst(lowered, "oMit", "omit");
  ReplaceFirst(lowered, "diM", "dim");
  ReplaceFirst(lowered, "augMented", "augmented");
  std::string s;
  for (char c : lowered) {
    if (c != ' ') s += c;
  }
  s = Separate(s, {"dim"}, {"alt", "add"});
  s = Separate(s, {"m", "|", "M"}, {"alt", "add"});
  s = Separate(s, {"i"}, {"no3", "no5"});
  s = Separate(s, {"b9", "\x84" "9", "#9", "\x85" "9"}, {"6"});
  std::string spaced;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = StartsWith(s, i, "9/6") ? 3 : StartsWith(s, i, "96") ? 2 : 0;
    if (n == 0) {
      spaced += s[i++];
      continue;
    }
    spaced.append(" ").append(s, i, n);
    i += n;
  }
  ReplaceAll(spaced, "+5", "#5");
  ReplaceAll(spaced, "-5", "b5");
  return SpellOutBrackets(spaced);
}

// The keys by their first character, longest first: the longest key
// standing at a place is the one read there.
const std::vector<const Key*>& KeysStartingWith(unsigned char c) {
  static const auto table = [] {
    std::array<std::vector<const Key*>, 256> t;
    for (const Key& k : kKeys) t[static_cast<unsigned char>(k.units[0])].push_back(&k);
    for (auto& keys : t) {
      std::stable_sort(keys.begin(), keys.end(),
                       [](const Key* a, const Key* b) { return a->units.size() > b->units.size(); });
    }
    return t;
  }();
  return table[c];
}

}  // namespace

Quality ReadQuality(std::string_view descriptor) {
  Quality q;
  const std::string s = Normalize(descriptor);
  unsigned mods = 0;
  const auto has = [&](Modifier m) { return (mods >> m & 1u) != 0; };
  if (!s.empty()) {
    std::string unread = s;
    bool any = false;
    for (std::size_t i = 0; i < s.size();) {
      const Key* found = nullptr;
      for (const Key* k : KeysStartingWith(static_cast<unsigned char>(s[i]))) {
        if (StartsWith(s, i, k->units)) {
          found = k;
          break;
        }
      }
      if (found == nullptr) {
        ++i;
        continue;
      }
      // A key asking for what was asked already is not taken: it stays unread.
      for (Modifier m : {found->first, found->second}) {
        if (m == kNone || has(m)) continue;
        mods |= 1u << m;
        any = true;
        ReplaceFirst(unread, found->units, "");
      }
      i += found->units.size();
    }
    const std::size_t b = std::find_if_not(unread.begin(), unread.end(), IsBlank) - unread.begin();
    const std::size_t e = std::find_if_not(unread.rbegin(), unread.rend(), IsBlank).base() - unread.begin();
    if (!any) {
      q.nothingRead = true;
      return q;
    }
    if (b < e) {
      q.unread = unread.substr(b, e - b);
      return q;
    }
  }

  unsigned iv = 0;
  const auto add = [&](Interval i) { iv |= 1u << i; };
  const bool majorIntent = !has(kMinor) && !has(kDim) && !has(kHalfDim);
  const bool extended = has(kSeventh) || has(kNinth) || has(kEleventh) || has(kThirteenth);
  const bool sixth = has(kAdd6) || has(kAdd69);
  add(k1);
  if (has(kPower)) {
    add(k5);
  } else if (!has(kBassOnly)) {
    if (!has(kOmit3)) {
      if (!has(kSus) && !has(kSus2)) {
        if (!majorIntent) {
          add(kFlat3);
        } else if (!has(kEleventh)) {
          add(k3);
        }
      }
      if (has(kAdd3)) add(k3);
    }
    if (has(kSus) || has(kAdd4)) add(k4);
    if (!has(kOmit5)) {
      const bool flat = has(kDim) || has(kHalfDim) || has(kFlat5) || has(kAlt);
      const bool sharp = has(kAug) || has(kSharp5) || has(kAlt);
      if (flat) add(kFlat5th);
      if (sharp) add(kSharp5th);
      if (!flat && !sharp && !has(kFlat13)) add(k5);
    }
    if (has(kAddFlat6)) add(kFlat6);
    if (sixth && !extended && !has(kHalfDim)) add(k6);
    if (has(kAlt)) add(kFlat7);
    if (has(kSeventh) || has(kHalfDim)) {
      add(has(kDim) ? kDoubleFlat7 : has(kHalfDim) ? kFlat7 : has(kMajor) ? k7 : kFlat7);
    } else if (has(kNinth) || has(kEleventh) || has(kThirteenth)) {
      add(has(kMajor) ? k7 : kFlat7);
    }
    if (has(kAdd7)) add(k7);
    if ((has(kAdd69) || has(kNinth) || has(kEleventh) || has(kThirteenth)) && !has(kFlat9) && !has(kSharp9)) add(k9);
    if (has(kSus2) || has(kAdd9)) add(k9);
    if (has(kFlat9) || has(kAlt)) add(kFlat9th);
    if (has(kSharp9) || has(kAlt)) add(kSharp9th);
    if (has(kThirteenth) && !majorIntent) {
      add(k11);
    } else if (has(kEleventh) || has(kAdd11)) {
      add(k11);
    }
    if (has(kSharp11) || has(kAlt)) add(kSharp11th);
    if (has(kAdd13) || has(kThirteenth) || (sixth && (extended || has(kHalfDim)))) add(k13);
    if (has(kFlat13) || has(kAlt)) add(kFlat13th);
  }

  for (const auto& pair : kClashes) {
    if ((iv >> pair[0] & 1u) && (iv >> pair[1] & 1u)) {
      q.clash = std::string(kIntervalNames[pair[0]]) + " and " + std::string(kIntervalNames[pair[1]]);
      return q;
    }
  }
  for (unsigned i = 0; i < kIntervals; ++i) {
    if (iv >> i & 1u) q.tones |= static_cast<std::uint16_t>(1u << (kSemitones[i] % 12));
  }
  return q;
}

}  // namespace quivanto::lead_sheet

#include <algorithm>
#include <cstring>

#include "engine/fixed_bar.h"
#include "engine/harmony.h"
#include "engine/messages.h"
#include "engine/text.h"

namespace quivanto {

namespace {


// The text without blanks; copied into `storage` only when it has one.
std::string_view WithoutBlanks(std::string_view text, std::string& storage) {
  if (!Contains(text, " ")) return text;
  storage = RemoveBlanks(text);
  return storage;
}

// The chord behind the first "/" when it is more than the bass note (an
// upper structure, "Abm/G7" gives "G7"); empty for a plain slash chord.
std::string_view UpperStructure(std::string_view text) {
  const std::size_t slash = FindShort(text, "/");
  const std::string_view bass = SlashBass(text);
  if (bass.empty() || text.size() - slash - 1 <= bass.size()) return {};
  return text.substr(slash + 1);
}

// The lookup's bar line, left in the library rather than copied.
std::string_view ScaleBar(std::string_view request, const ScaleLibrary& library,
                          ScaleLookupEffects& effects) {
  std::string key = AsciiLower(request);
  key.resize(std::min(FindShort(key, "/"), key.size()));

  const ScaleMatch match = library.Find(key);
  if (key == "sc") {
    effects.WriteStatus(kScalePrompt);
  } else {
    const std::string_view title = library.Line(match.found() ? match.titleLine : 0);
    char line[256];
    if (kScaleFoundPrefix.size() + title.size() <= sizeof line) {
      std::memcpy(line, kScaleFoundPrefix.data(), kScaleFoundPrefix.size());
      if (!title.empty()) std::memcpy(line + kScaleFoundPrefix.size(), title.data(), title.size());
      effects.WriteStatus(std::string_view(line, kScaleFoundPrefix.size() + title.size()));
    } else {
      std::string status(kScaleFoundPrefix);
      status += title;
      effects.WriteStatus(status);
    }
  }
  effects.SwitchHintTimerOff();
  if (!match.found()) {
    // A scale that is not there shows nothing rather than a stray line.
    effects.WriteStatus(kScaleUndefined);
    return EmptyBar;
  }
  return library.Line(match.titleLine + 1);
}

// A resolved bar: whole bars stay in `fixed`; a library line of another
// length (or the root "0", which places nothing) takes the general path.
struct Resolved {
  bool whole = true;
  FixedBar fixed;
  std::string general;

  std::string_view Text() const { return whole ? BarText(fixed) : std::string_view(general); }
};

void Resolve(std::string_view root, std::string_view rest, Resolved& out, const ScaleLibrary& library,
             ScaleLookupEffects& effects) {
  std::string rootStorage, restStorage;
  const std::string_view r = WithoutBlanks(root, rootStorage);
  std::string_view q = WithoutBlanks(rest, restStorage);
  const bool scale = IsScaleRest(q);

  FixedBar formula;
  std::string_view bar;
  if (scale) {
    bar = ScaleBar(q, library, effects);
  } else {
    if (Contains(q, "on")) {
      if (q.data() != restStorage.data()) restStorage.assign(q);
      ReplaceAll(restStorage, "on", "/");
      q = restStorage;
    }
    ChordFormulaFixed(q, formula);
    bar = BarText(formula);
  }

  if (scale && q.size() == 2) {
    out.whole = true;
    out.fixed = ToFixedBar(ModeNameBar);
  } else if (bar.size() == kBarLength && !(r.size() == 1 && r[0] == '0')) {
    out.whole = true;
    PlaceAtRootFixed(NoteIndex(r), ToFixedBar(bar), out.fixed);
    ApplyBassFixed(out.fixed, q);
  } else {
    out.whole = false;
    PlaceAtRoot(r, bar, out.general);
    ApplyBass(out.general, q, out.general);
  }
}

void ResolveText(std::string_view chord, Resolved& out, const ScaleLibrary& library,
                 ScaleLookupEffects& effects) {
  const std::size_t n = NoteNameLength(chord);
  Resolve(chord.substr(0, n), chord.substr(n), out, library, effects);
}

}  // namespace

bool IsScaleRest(std::string_view rest) {
  return rest.size() >= 2 && (rest[0] == 's' || rest[0] == 'S') && (rest[1] == 'c' || rest[1] == 'C');
}

bool IsScaleRequest(std::string_view chord) {
  std::string storage;
  const std::string_view text = WithoutBlanks(chord, storage);
  if (IsScaleRest(text.substr(NoteNameLength(text)))) return true;
  // A scale over a chord ("C/DscDorian") resolves to the scale's tones.
  const std::string_view upper = UpperStructure(text);
  return !upper.empty() && IsScaleRest(upper.substr(NoteNameLength(upper)));
}

int ChordFifth(std::string_view chord) {
  std::string storage;
  std::string_view text = WithoutBlanks(chord, storage);
  if (text.empty() || IsScaleRest(text.substr(NoteNameLength(text)))) return -1;
  // The lower chord of an upper structure, as ChordToBar tells one.
  const std::string_view upper = UpperStructure(text);
  if (!upper.empty()) text = upper;
  return (NoteIndex(text.substr(0, NoteNameLength(text))) + 7) % 12;
}

void LookUpScale(std::string_view request, std::string& output, const ScaleLibrary& library,
                 ScaleLookupEffects& effects) {
  output.assign(ScaleBar(request, library, effects));
}

void ApplyBass(std::string_view bar, std::string_view rest, std::string& output) {
  std::string out(bar);
  const std::string_view bass = SlashBass(rest);
  if (!bass.empty()) RelabelAboveBass(NoteIndex(bass), std::span<char>(out));
  output.swap(out);
}

void OverlayBar(std::string_view base, std::string_view top, std::string& output) {
  std::string out(base);
  OverlayCells(std::span<char>(out), std::span<const char>(top));
  output.swap(out);
}

void ResolveQuality(std::string_view root, std::string_view rest, std::string& output,
                    const ScaleLibrary& library, ScaleLookupEffects& effects) {
  Resolved result;
  Resolve(root, rest, result, library, effects);
  output.assign(result.Text());
}

void ResolveSymbol(std::string_view chord, std::string& output, const ScaleLibrary& library,
                   ScaleLookupEffects& effects) {
  Resolved result;
  ResolveText(chord, result, library, effects);
  output.assign(result.Text());
}

void ChordToBar(std::string_view chord, std::string& output, const ScaleLibrary& library,
                ScaleLookupEffects& effects) {
  std::string storage;
  const std::string_view text = WithoutBlanks(chord, storage);
  Resolved result;
  ResolveText(text, result, library, effects);

  const std::string_view upperText = UpperStructure(text);
  if (!upperText.empty()) {
    Resolved upper;
    ResolveText(upperText, upper, library, effects);
    if (upper.whole ? upper.fixed == ToFixedBar(ModeNameBar) : upper.general == ModeNameBar) {
      result.whole = true;
      result.fixed = ToFixedBar(ModeNameBar);
    } else if (upper.whole && result.whole) {
      OverlayFixed(upper.fixed, result.fixed);
      result.fixed = upper.fixed;
    } else {
      std::string merged;
      OverlayBar(upper.Text(), result.Text(), merged);
      result.whole = false;
      result.general = std::move(merged);
    }
  }
  output.assign(result.Text());
}

}  // namespace quivanto

#include <algorithm>
#include "engine/harmony.h"
#include "engine/messages.h"
#include "engine/text.h"

namespace quivanto {

namespace {

bool IsAccidental(char c) { return c == 'b' || c == '#'; }

// Root of a chord text: one character, two when the second is "b" or "#".
std::size_t RootLength(std::string_view text) {
  if (text.size() >= 2 && IsAccidental(text[1])) return 2;
  return text.empty() ? 0 : 1;
}

bool IsScaleRequest(std::string_view rest) {
  return rest.size() >= 2 && (rest[0] == 's' || rest[0] == 'S') && (rest[1] == 'c' || rest[1] == 'C');
}

}  // namespace

void LookUpScale(std::string_view request, std::string& output, const ScaleLibrary& library,
                 ScaleLookupEffects& effects) {
  std::string key = AsciiLower(request);
  if (std::size_t p = key.find('/'); p != std::string::npos) key.resize(p);

  const ScaleMatch match = library.Find(key);
  if (key == "sc") {
    effects.WriteStatus(kScalePrompt);
  } else {
    std::string status(kScaleFoundPrefix);
    status += library.Line(match.found() ? match.titleLine : 0);
    effects.WriteStatus(status);
  }
  effects.SwitchHintTimerOff();
  if (!match.found()) {
    // A scale that is not there shows nothing rather than a stray line.
    effects.WriteStatus(kScaleUndefined);
    output.assign(EmptyBar);
    return;
  }
  output.assign(library.Line(match.titleLine + 1));
}

void ApplyBass(std::string_view bar, std::string_view rest, std::string& output) {
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos || bar.empty()) {
    output.assign(bar);
    return;
  }
  std::string_view bass = rest.substr(slash + 1, 1);
  if (slash + 2 < rest.size() && IsAccidental(rest[slash + 2])) bass = rest.substr(slash + 1, 2);
  // Only a note letter names a bass: D6/9 is no chord over C.
  if (bass.empty() || !IsNoteLetter(bass[0])) {
    output.assign(bar);
    return;
  }
  std::string reference;
  PlaceAtRoot(bass, IntervalTemplate, reference);
  std::string out(bar);
  const std::size_t n = std::min(out.size(), reference.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (out[i] != ' ' && out[i] != reference[i]) out[i] = reference[i];
  }
  const std::size_t at = static_cast<std::size_t>(NoteIndex(bass)) * kCellWidth;
  if (at < out.size()) out[at] = 'p';
  if (at + 1 < out.size()) out[at + 1] = '1';
  output.swap(out);
}

void OverlayBar(std::string_view base, std::string_view top, std::string& output) {
  std::string out(base);
  if (!base.empty() && !top.empty()) {
    const std::size_t n = std::min({out.size(), top.size(), kBarLength});
    for (std::size_t i = 0; i < n; ++i) {
      if (top[i] != ' ' && top[i] != out[i]) out[i] = top[i];
    }
  }
  output.swap(out);
}

void ResolveQuality(std::string_view root, std::string_view rest, std::string& output,
                    const ScaleLibrary& library, ScaleLookupEffects& effects) {
  const std::string r = RemoveBlanks(root);
  std::string q = RemoveBlanks(rest);
  std::string bar;
  if (IsScaleRequest(q)) {
    LookUpScale(q, bar, library, effects);
  } else {
    ReplaceAll(q, "on", "/");
    ChordFormula(q, bar);
  }
  std::string result;
  PlaceAtRoot(r, bar, result);
  ApplyBass(result, q, result);
  if (q.size() == 2 && IsScaleRequest(q)) result.assign(ModeNameBar);
  output.swap(result);
}

void ResolveSymbol(std::string_view chord, std::string& output, const ScaleLibrary& library,
                   ScaleLookupEffects& effects) {
  const std::size_t n = RootLength(chord);
  ResolveQuality(chord.substr(0, n), chord.substr(n), output, library, effects);
}

void ChordToBar(std::string_view chord, std::string& output, const ScaleLibrary& library,
                ScaleLookupEffects& effects) {
  const std::string text = RemoveBlanks(chord);
  std::string result;
  ResolveSymbol(text, result, library, effects);

  const std::size_t slash = text.find('/');
  if (slash != std::string::npos && slash + 1 < text.size() && IsNoteLetter(text[slash + 1])) {
    const std::size_t behind = text.size() - slash - 1;
    const bool accidental = slash + 2 < text.size() && IsAccidental(text[slash + 2]);
    if (behind > (accidental ? 2u : 1u)) {
      std::string upper;
      ResolveSymbol(std::string_view(text).substr(slash + 1), upper, library, effects);
      if (upper == ModeNameBar) {
        result.assign(ModeNameBar);
      } else {
        OverlayBar(upper, result, result);
      }
    }
  }
  output.swap(result);
}

}  // namespace quivanto

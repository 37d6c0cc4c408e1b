// Records what a scale lookup does besides returning a bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cp932.h"
#include "engine/scale_library.h"

namespace quivanto::testing {

class RecordedEffects final : public ScaleLookupEffects {
 public:
  void WriteStatus(std::string_view text) override { statuses.emplace_back(text); }
  void SwitchHintTimerOff() override { ++timerOffs; }

  // The status line as the last writer left it, or "<untouched>".
  std::string Status() const { return statuses.empty() ? "<untouched>" : statuses.back(); }

  std::vector<std::string> statuses;
  int timerOffs = 0;
};

// The small library the scale and resolution tests share: a comment line,
// then scIonian and scDorian, each with its bar on the next line.
inline constexpr std::string_view kExampleLibrary =
    "> the format: a title line holding the key, the bar below it\n"
    "scIonian\n"
    "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|\n"
    "scDorian\n"
    "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\n";

// The status lines a lookup writes, from their readable text.
inline std::string FoundStatus(std::string_view title) {
  return ToCp932("Quivanto - スケール名 : ") + std::string(title);
}
inline const std::string kPromptStatus = ToCp932("Quivanto - scに続けてスケール名を入力 [例]DscDorian");
inline const std::string kUndefinedStatus = ToCp932("Quivanto - [エラー]未定義のスケールです Scale.txt参照");

}  // namespace quivanto::testing

// Status texts written by the engine, as CP932 bytes (UTF-8 shown above each).
#pragma once

#include <string_view>

namespace quivanto {

// "Quivanto - スケール名 : "
inline constexpr std::string_view kScaleFoundPrefix = "Quivanto - \203X\203P\201[\203\213\226\274 : ";
// "Quivanto - scに続けてスケール名を入力 [例]DscDorian"
inline constexpr std::string_view kScalePrompt = "Quivanto - sc\202\311\221\261\202\257\202\304\203X\203P\201[\203\213\226\274\202\360\223\374\227\315 [\227\341]DscDorian";
// "Quivanto - [エラー]未定義のスケールです Scale.txt参照"
inline constexpr std::string_view kScaleUndefined = "Quivanto - [\203G\203\211\201[]\226\242\222\350\213`\202\314\203X\203P\201[\203\213\202\305\202\267 Scale.txt\216Q\217\306";

}  // namespace quivanto

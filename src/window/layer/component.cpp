#include "window/layer/component.h"

#include "engine/text.h"

namespace quivanto::ui {

bool SameName(std::string_view a, std::string_view b) { return AsciiLower(a) == AsciiLower(b); }

}  // namespace quivanto::ui

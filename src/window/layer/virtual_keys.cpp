#include "window/layer/virtual_keys.h"

#include <Qt>

namespace quivanto::ui {

std::uint16_t VirtualKey(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return static_cast<std::uint16_t>(qtKey);  // Qt uses the capital ASCII codes too
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
    return static_cast<std::uint16_t>(kVkF1 + (qtKey - Qt::Key_F1));
  }
  switch (qtKey) {
    case Qt::Key_Backspace: return kVkBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kVkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kVkEnter;
    case Qt::Key_Escape: return kVkEscape;
    case Qt::Key_PageUp: return kVkPageUp;
    case Qt::Key_PageDown: return kVkPageDown;
    case Qt::Key_End: return kVkEnd;
    case Qt::Key_Home: return kVkHome;
    case Qt::Key_Left: return kVkLeft;
    case Qt::Key_Up: return kVkUp;
    case Qt::Key_Right: return kVkRight;
    case Qt::Key_Down: return kVkDown;
    case Qt::Key_Insert: return kVkInsert;
    case Qt::Key_Delete: return kVkDelete;
    default: return 0;
  }
}

ShiftState ShiftStateOf(int qtModifiers) {
  ShiftState state = 0;
  if (qtModifiers & Qt::ShiftModifier) state |= kShift;
  if (qtModifiers & Qt::ControlModifier) state |= kCtrl;
  if (qtModifiers & Qt::AltModifier) state |= kAlt;
  return state;
}

}  // namespace quivanto::ui

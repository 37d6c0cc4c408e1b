// A single-line edit.  Per key: OnKeyDown first, then OnKeyPress for a
// character (Backspace 8 and Enter 13 included), which may replace it; then
// the edit puts the character in place of the selection and OnChange runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "window/layer/control.h"
#include "window/layer/virtual_keys.h"

class QKeyEvent;

namespace quivanto::ui {

class EditWidget;
class PopupMenu;

class Edit : public Control {
 public:
  Edit(Form& owner, std::string name);

  // CP932.  Setting the text it already holds raises no OnChange; a real
  // change raises it at once, whoever made it.
  std::string Text() const;
  void SetText(std::string_view cp932);

  // Bytes of CP932 text in front of the selection start (or the caret).
  //   with "ドC" and the caret at the end, SelStart() == 3
  int SelStart() const;
  void SetSelStart(int bytes);
  // Bytes selected; 0 without a selection.
  int SelLength() const;

  // Limit for typing and pasting, in bytes; 0 means none.  Text set by the
  // program is never cut.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int bytes) { maxLength_ = bytes; }

  // Plain Latin keys only: no input-method composition.
  void SetLatinInput(bool latin);

  void SetFocus();

  // The menu a right click shows in place of the edit's own (cut, copy,
  // paste); nullptr gives the edit's own back.
  void SetPopupMenu(PopupMenu* menu) { popup_ = menu; }
  PopupMenu* GetPopupMenu() const { return popup_; }

  Notify OnChange;
  // The key's code may be set to 0 to drop the key.
  std::function<void(Component* sender, std::uint16_t& key, ShiftState shift)> OnKeyDown;
  // The character may be replaced, or set to 0 to drop it.
  std::function<void(Component* sender, char& key)> OnKeyPress;

  // The widget's key handling; EditWidget forwards its key events here.
  void HandleKey(QKeyEvent* event);
  // Pastes from the clipboard (or the X11 selection), cut to the limit.
  void Paste(bool selection);

 private:
  // Puts typed CP932 text in place of the selection unless the limit refuses it.
  void InsertTyped(std::string_view cp932);
  int Room() const;

  EditWidget* edit_;
  int maxLength_ = 0;
  PopupMenu* popup_ = nullptr;
};

}  // namespace quivanto::ui

// A push button with a caption and a click event.
#pragma once

#include <string>
#include <string_view>

#include "window/layer/control.h"

class QPushButton;

namespace quivanto::ui {

class Button : public Control {
 public:
  Button(Form& owner, std::string name);
  std::string Caption() const;
  void SetCaption(std::string_view cp932);
  Notify OnClick;

 private:
  QPushButton* button_;
};

}  // namespace quivanto::ui

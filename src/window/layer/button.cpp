#include "window/layer/button.h"

#include <QPushButton>

#include "window/layer/form.h"
#include "window/layer/qt_text.h"

namespace quivanto::ui {

Button::Button(Form& owner, std::string name)
    : Control(owner, std::move(name), new QPushButton(owner.Widget())),
      button_(static_cast<QPushButton*>(Widget())) {
  QObject::connect(button_, &QPushButton::clicked, button_, [this] { Fire(OnClick, this); });
}

std::string Button::Caption() const { return FromQString(button_->text()); }
void Button::SetCaption(std::string_view cp932) { button_->setText(ToQString(cp932)); }

}  // namespace quivanto::ui

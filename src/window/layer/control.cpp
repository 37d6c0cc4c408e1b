#include "window/layer/control.h"

#include <QWidget>

#include "window/layer/form.h"
#include "window/layer/qt_look.h"

namespace quivanto::ui {

Control::Control(Form& owner, std::string name, QWidget* widget)
    : Component(owner, std::move(name)), widget_(widget) {
  widget_->setObjectName(QString::fromStdString(Name()));
}

bool Control::Visible() const { return !widget_->isHidden(); }

void Control::SetVisible(bool visible) { widget_->setVisible(visible); }

void Control::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }

void Control::SetColors(Color background, Color text) { PaintColors(widget_, background, text); }

void Control::SetFont(const Font& font) { widget_->setFont(ToQFont(font)); }

void Control::SetTabStop(bool stop) { widget_->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus); }

bool Control::Focused() const { return widget_->hasFocus(); }

}  // namespace quivanto::ui

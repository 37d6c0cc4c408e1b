#include "window/layer/track_bar.h"

#include <QPalette>
#include <QSlider>

#include "window/layer/form.h"

namespace quivanto::ui {

TrackBar::TrackBar(Form& owner, std::string name)
    : Control(owner, std::move(name), new QSlider(Qt::Horizontal, owner.Widget())),
      slider_(static_cast<QSlider*>(Widget())) {
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(1);
  slider_->setPageStep(1);
  // Fusion draws the ticks in a darkened Window colour: keep it light so
  // that they show on a dark form.
  QPalette palette = slider_->palette();
  palette.setColor(QPalette::Window, Qt::white);
  slider_->setPalette(palette);
  QObject::connect(slider_, &QSlider::valueChanged, slider_, [this] { Fire(OnChange, this); });
}

int TrackBar::Min() const { return slider_->minimum(); }
int TrackBar::Max() const { return slider_->maximum(); }
int TrackBar::Position() const { return slider_->value(); }
void TrackBar::SetRange(int min, int max) { slider_->setRange(min, max); }
void TrackBar::SetPosition(int position) { slider_->setValue(position); }

}  // namespace quivanto::ui

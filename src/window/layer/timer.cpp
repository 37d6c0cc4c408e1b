#include "window/layer/timer.h"

#include <QTimer>
#include <QWidget>

#include "window/layer/form.h"

namespace quivanto::ui {

Timer::Timer(Form& owner, std::string name) : Component(owner, std::move(name)), timer_(new QTimer(owner.Widget())) {
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Fire(OnTimer, this); });
}

int Timer::Interval() const { return timer_->interval(); }
void Timer::SetInterval(int milliseconds) { timer_->setInterval(milliseconds); }
bool Timer::Enabled() const { return timer_->isActive(); }

void Timer::SetEnabled(bool enabled) {
  if (enabled == timer_->isActive()) return;
  if (enabled) {
    timer_->start();
  } else {
    timer_->stop();
  }
}

}  // namespace quivanto::ui

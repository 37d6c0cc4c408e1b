// A timer: OnTimer every Interval milliseconds while Enabled, and an integer
// Tag left to the program.
#pragma once

#include <string>

#include "window/layer/component.h"
#include "window/layer/control.h"

class QTimer;

namespace quivanto::ui {

class Timer : public Component {
 public:
  Timer(Form& owner, std::string name);

  int Interval() const;
  void SetInterval(int milliseconds);
  bool Enabled() const;
  // Switching on a running timer changes nothing; switching on a stopped one
  // starts a fresh interval.
  void SetEnabled(bool enabled);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  Notify OnTimer;

 private:
  QTimer* timer_;  // owned by the form's widget
  int tag_ = 0;
};

}  // namespace quivanto::ui

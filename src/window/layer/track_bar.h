// A horizontal track bar with a tick mark at every position, below the track.
#pragma once

#include <string>

#include "window/layer/control.h"

class QSlider;

namespace quivanto::ui {

class TrackBar : public Control {
 public:
  TrackBar(Form& owner, std::string name);

  int Min() const;
  int Max() const;
  int Position() const;
  void SetRange(int min, int max);
  // Raises OnChange when the position really moves.  SetPosition(3) then Position() == 3
  void SetPosition(int position);

  // Every move, by the user or the program.
  Notify OnChange;

 private:
  QSlider* slider_;
};

}  // namespace quivanto::ui

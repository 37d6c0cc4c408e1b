// A visible control on a form: position, size, colours, font, visibility,
// and enter/exit events that follow the focus between the form's controls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "window/layer/component.h"

class QWidget;

namespace quivanto::ui {

// 0x00BBGGRR; the desktop's own colours lie above the RGB range.
using Color = std::uint32_t;
inline constexpr Color kWindowColor = 0xFF000001;      // a field's background
inline constexpr Color kWindowTextColor = 0xFF000002;  // a field's text
inline constexpr Color kInfoTextColor = 0xFF000003;    // a tooltip's text
inline constexpr Color kDefaultColor = 0xFF0000FF;     // whatever the platform draws

enum class Pitch { kDefault, kFixed, kVariable };

struct Font {
  std::string face;  // CP932
  int height = 12;   // character height in pixels
  bool bold = false;
  Pitch pitch = Pitch::kDefault;
};

using Notify = std::function<void(Component* sender)>;

class Control : public Component {
 public:
  // The control's own setting: hidden controls never show; Visible() is not
  // "on screen", so it holds before the form is shown.
  bool Visible() const;
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  void SetBounds(int left, int top, int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  void SetColors(Color background, Color text);
  void SetFont(const Font& font);
  // Whether Tab stops here; without a stop a click still gives the focus.
  void SetTabStop(bool stop);
  bool Focused() const;

  Notify OnEnter;
  Notify OnExit;

  // The Qt widget behind the control, for the layer itself and for tests.
  QWidget* Widget() const { return widget_; }

  void FireEnter() { Fire(OnEnter, this); }
  void FireExit() { Fire(OnExit, this); }

 protected:
  Control(Form& owner, std::string name, QWidget* widget);

 private:
  QWidget* widget_;  // owned by the form's widget
};

}  // namespace quivanto::ui

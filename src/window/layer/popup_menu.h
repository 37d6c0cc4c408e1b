// A popup (context) menu: a list of items, each enabled or not; clicking one
// raises OnClick with the item's index.  Controls that are given the menu
// show it on a right click in place of their own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "window/layer/component.h"

class QMenu;
class QString;

namespace quivanto::ui {

class PopupMenu : public Component {
 public:
  PopupMenu(Form& owner, std::string name);

  // Replaces the items, CP932.  Items({"drop-d"}) then Count() == 1
  void SetItems(const std::vector<std::string>& captions);
  // Replaces the items with UTF-8 ones: data such as file paths, whole in
  // any script.
  void SetUtf8Items(const std::vector<std::string>& captions);
  // Appends one item that cannot be clicked, a note such as "nothing here".
  void AddDisabled(std::string_view caption);
  int Count() const;
  std::string Caption(int index) const;
  bool Enabled(int index) const;

  // Shows the menu at a screen position and returns at once; a click comes
  // later through OnClick.
  void Popup(int screenX, int screenY);
  // As a click on an enabled item; an index out of range or disabled does nothing.
  void Click(int index);

  std::function<void(Component* sender, int index)> OnClick;

  // The Qt menu behind it, for tests.
  QMenu* Menu() const { return menu_; }

 private:
  void Append(QString caption, bool enabled);
  QMenu* menu_;  // owned by the form's widget
};

}  // namespace quivanto::ui

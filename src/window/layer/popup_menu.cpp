#include "window/layer/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QString>

#include "window/layer/form.h"
#include "window/layer/qt_text.h"

namespace quivanto::ui {

PopupMenu::PopupMenu(Form& owner, std::string name)
    : Component(owner, std::move(name)), menu_(new QMenu(owner.Widget())) {
  menu_->setObjectName(QString::fromStdString(Name()));
}

void PopupMenu::Append(QString caption, bool enabled) {
  // Items are data (song paths, preset names): an "&" shows as itself
  // rather than marking the next character as the item's key.
  QAction* action = menu_->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
  action->setEnabled(enabled);
  const int index = static_cast<int>(menu_->actions().size()) - 1;
  QObject::connect(action, &QAction::triggered, menu_, [this, index] { Fire(OnClick, this, index); });
}

void PopupMenu::SetItems(const std::vector<std::string>& captions) {
  menu_->clear();
  for (const std::string& caption : captions) Append(ToQString(caption), true);
}

void PopupMenu::SetUtf8Items(const std::vector<std::string>& captions) {
  menu_->clear();
  for (const std::string& caption : captions) Append(QString::fromStdString(caption), true);
}

void PopupMenu::AddDisabled(std::string_view caption) { Append(ToQString(caption), false); }

int PopupMenu::Count() const { return static_cast<int>(menu_->actions().size()); }

std::string PopupMenu::Caption(int index) const {
  if (index < 0 || index >= Count()) return {};
  return FromQString(menu_->actions()[index]->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
}

bool PopupMenu::Enabled(int index) const { return index >= 0 && index < Count() && menu_->actions()[index]->isEnabled(); }

void PopupMenu::Popup(int screenX, int screenY) { menu_->popup(QPoint(screenX, screenY)); }

void PopupMenu::Click(int index) {
  if (Enabled(index)) menu_->actions()[index]->trigger();
}

}  // namespace quivanto::ui

#include "window/layer/edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <optional>

#include "window/layer/form.h"
#include "window/layer/popup_menu.h"
#include "window/layer/qt_text.h"

namespace quivanto::ui {

class EditWidget : public QLineEdit {
 public:
  EditWidget(Edit& owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {
    setAcceptDrops(false);  // a drop would pass the length limit
  }
  void BaseKeyPress(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }

 protected:
  void keyPressEvent(QKeyEvent* e) override { owner_.HandleKey(e); }

  void contextMenuEvent(QContextMenuEvent* e) override {
    if (PopupMenu* own = owner_.GetPopupMenu()) {
      own->Popup(e->globalPos().x(), e->globalPos().y());
      return;
    }
    QMenu* menu = createStandardContextMenu();
    // The menu's paste goes through the limit as typed text does.
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
      paste->disconnect();
      connect(paste, &QAction::triggered, this, [this] { owner_.Paste(false); });
    }
    menu->exec(e->globalPos());
    delete menu;
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
      owner_.Paste(true);
      return;
    }
    QLineEdit::mouseReleaseEvent(e);
  }

 private:
  Edit& owner_;
};

namespace {

// The single character a key types, as CP932 bytes; nothing for keys that
// edit, move or are shortcuts (a modifier other than Shift held).
std::optional<std::string> TypedText(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Backspace && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return std::string(1, '\b');
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return std::string(1, '\r');
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const QString text = e->text();
  if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f) return std::nullopt;
  return FromQString(text);
}

}  // namespace

Edit::Edit(Form& owner, std::string name)
    : Control(owner, std::move(name), new EditWidget(*this, owner.Widget())),
      edit_(static_cast<EditWidget*>(Widget())) {
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { Fire(OnChange, this); });
}

std::string Edit::Text() const { return FromQString(edit_->text()); }

void Edit::SetText(std::string_view cp932) {
  const QString text = ToQString(cp932);
  // Qt would still move the caret to the end and drop the selection.
  if (text == edit_->text()) return;
  edit_->setText(text);
}

int Edit::SelStart() const {
  const int chars = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
  return static_cast<int>(FromQString(edit_->text().left(chars)).size());
}

void Edit::SetSelStart(int bytes) { edit_->setCursorPosition(CharsInBytes(Text(), bytes)); }

int Edit::SelLength() const { return static_cast<int>(FromQString(edit_->selectedText()).size()); }

void Edit::SetLatinInput(bool latin) {
  edit_->setAttribute(Qt::WA_InputMethodEnabled, !latin);
  edit_->setInputMethodHints(latin ? Qt::ImhLatinOnly | Qt::ImhNoPredictiveText : Qt::ImhNone);
}

void Edit::SetFocus() { edit_->setFocus(Qt::OtherFocusReason); }

int Edit::Room() const {
  if (maxLength_ <= 0) return -1;
  const int kept = static_cast<int>(Text().size()) - SelLength();
  return std::max(0, maxLength_ - kept);
}

void Edit::InsertTyped(std::string_view cp932) {
  const int room = Room();
  if (room >= 0 && static_cast<int>(cp932.size()) > room) return;
  edit_->insert(ToQString(cp932));
}

void Edit::Paste(bool selection) {
  QString clip = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
  const qsizetype end = clip.indexOf(QLatin1Char('\n'));
  if (end >= 0) clip.truncate(end);
  clip.remove(QLatin1Char('\r'));
  std::string text = FromQString(clip);
  const int room = Room();
  if (room >= 0) text = FitBytes(text, room);
  if (text.empty() && !edit_->hasSelectedText()) return;
  edit_->insert(ToQString(text));
}

void Edit::HandleKey(QKeyEvent* e) {
  std::uint16_t key = VirtualKey(e->key());
  if (key != 0) {
    Fire(OnKeyDown, this, key, ShiftStateOf(e->modifiers()));
    if (key == 0) return;
  }
  if (e->matches(QKeySequence::Paste)) {
    Paste(false);
    return;
  }
  const std::optional<std::string> typed = TypedText(e);
  if (!typed) {
    edit_->BaseKeyPress(e);
    return;
  }
  if (typed->size() != 1) {  // a double-byte character: no single-byte key to hand over
    InsertTyped(*typed);
    return;
  }
  char c = (*typed)[0];
  Fire(OnKeyPress, this, c);
  if (c == '\b') {
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    edit_->BaseKeyPress(&backspace);
  } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
    InsertTyped(std::string(1, c));
  }
  // Enter (13), a dropped key (0) and other control characters insert nothing.
}

}  // namespace quivanto::ui

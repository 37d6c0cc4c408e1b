#include "window/layer/memo.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "window/layer/form.h"
#include "window/layer/qt_text.h"

namespace quivanto::ui {

Memo::Memo(Form& owner, std::string name)
    : Control(owner, std::move(name), new QPlainTextEdit(owner.Widget())),
      memo_(static_cast<QPlainTextEdit*>(Widget())) {
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_->setTabChangesFocus(true);  // Tab leaves the memo as it leaves a field
  // A drop goes to the window, as on the fields: a file dropped on the log
  // opens rather than pasting its path.
  memo_->setAcceptDrops(false);
}

int Memo::Count() const {
  const QTextDocument* doc = memo_->document();
  return doc->isEmpty() ? 0 : doc->blockCount();
}

std::string Memo::Line(int i) const {
  if (i < 0 || i >= Count()) return {};
  return FromQString(memo_->document()->findBlockByNumber(i).text());
}

void Memo::SetLine(int i, std::string_view cp932) {
  if (i < 0 || i >= Count()) return;
  QTextCursor cursor(memo_->document()->findBlockByNumber(i));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ToQString(cp932));
}

void Memo::Add(std::string_view cp932) {
  if (Count() == 0) {
    memo_->setPlainText(ToQString(cp932));
    return;
  }
  memo_->appendPlainText(ToQString(cp932));
}

void Memo::SetLines(const std::vector<std::string>& lines) {
  memo_->clear();
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    text += ToQString(lines[i]);
  }
  memo_->setPlainText(text);
}

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < Count(); ++i) lines.push_back(Line(i));
  return lines;
}

std::string Memo::Text() const {
  std::string text;
  for (const std::string& line : Lines()) text += line + "\n";
  return text;
}

}  // namespace quivanto::ui

// A multi-line memo, seen through its list of lines; editable, wrapping at
// its width, without scroll bars.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "window/layer/control.h"

class QPlainTextEdit;

namespace quivanto::ui {

class Memo : public Control {
 public:
  Memo(Form& owner, std::string name);

  // Lines are CP932 and counted from 0; an empty memo has none.
  int Count() const;
  // Line i, or the empty text beyond the last line.  Line(0) of a new memo == ""
  std::string Line(int i) const;
  void SetLine(int i, std::string_view cp932);
  // Appends a line after the last one.
  void Add(std::string_view cp932);
  // Replaces all lines.  SetLines({"E", "B"}) then Count() == 2
  void SetLines(const std::vector<std::string>& lines);
  std::vector<std::string> Lines() const;
  // The whole text, each line followed by a line break.
  std::string Text() const;

 private:
  QPlainTextEdit* memo_;
};

}  // namespace quivanto::ui

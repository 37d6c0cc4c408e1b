// The typing aids of the chord field and the tuning fields: what becomes of
// one typed character, given the field's text and caret before it goes in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quivanto {

struct ChordKey {
  char key = 0;                        // the character after the rules
  std::optional<std::string> rewrite;  // "on" made "/": the field's new text, caret at its end
  bool atStart = false;                // typed at the start: typing hint, hint cycle on
};

// The six rules in order on the field's text, its caret (CP932 bytes in front
// of it) and whether text is selected.  A selection stops the "on" rewrite.
//   ChordTypingRules("", 0, false, 'd').key == 'D', .atStart == true
//   ChordTypingRules("Con", 3, false, 'E').rewrite == "C/", .key == 'E'
//   ChordTypingRules("Am/", 3, false, 'g').key == 'G'
ChordKey ChordTypingRules(std::string_view text, int caret, bool selected, char key);

// A tuning field's one aid: a capital at the start.
//   TuningTypingRule(0, 'e') == 'E', TuningTypingRule(1, 'b') == 'b'
char TuningTypingRule(int caret, char key);

}  // namespace quivanto

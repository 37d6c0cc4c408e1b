// The printer's work on one chord text, independent of every other line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/harmony.h"
#include "engine/scale_library.h"
#include "fretboard/diagram.h"

namespace quivanto {

// What every chord text of one run is printed with.
struct PrintJob {
  ScaleLibrary library;
  Tuning tuning = StandardTuning();
  bool barOnly = false;
  int steps = 0;                 // 0 to 11 semitone moves of the root
  std::uint16_t key = kKeyUp;    // the arrow key of each move
};

struct ChordOutput {
  std::string text;     // UTF-8, every line ending in "\n"
  std::string message;  // UTF-8 title text the window would show, "" if none was written
  bool error = false;   // the message is an error
};

// The job's transposition of a chord text (UTF-8, or CP932 when not valid
// UTF-8), tested, resolved and printed as a log entry or a bar line.
//   PrintChord("C", {.barOnly = true}).text == "p1|  |  |  |M3|  |  |p5|  |  |  |  |\n"
ChordOutput PrintChord(std::string_view chord, const PrintJob& job);

// PrintChord for many chord texts on one thread: the output is appended to
// buffers the caller keeps, and working texts keep their capacity.
class ChordPrinter {
 public:
  explicit ChordPrinter(const PrintJob& job) : job_(job) {}

  // Appends what PrintChord gives: the text to `out`, the message and a line
  // end to `err`.  True when the message is an error.
  //   Append("H", out, err) == true, err == "Quivanto - [Error]1文字目はA～Gにしてください\n"
  bool Append(std::string_view chord, std::string& out, std::string& err);

 private:
  // A chord's message; `written` is false when resolution wrote none.
  class Status final : public ScaleLookupEffects {
   public:
    void WriteStatus(std::string_view text) override {
      text_.assign(text);
      written_ = true;
    }
    void SwitchHintTimerOff() override {}
    bool written_ = false;
    std::string text_;
  };

  const PrintJob& job_;
  Status status_;
  std::string text_, moved_, bar_;
  // UTF-8 of the messages met so far: a bulk input repeats few of them.
  std::unordered_map<std::string, std::string> utf8_;
};

// An input line (its LF cut off) as a chord text: a CR before the LF is
// dropped; false for an empty or blank-only line, which is skipped.
//   ChordOfInputLine(" C\r") sets line = " C"; ChordOfInputLine("  ") == false
bool ChordOfInputLine(std::string_view& line);

// The job's root moves: |n| mod 12 steps, up for n > 0, down for n < 0.
//   SetTranspose(-13, job) gives job.steps == 1, job.key == 40
void SetTranspose(std::int64_t n, PrintJob& job);

}  // namespace quivanto

#include "cli/print_chord.h"

#include "datafile/data_file.h"
#include "engine/harmony.h"

namespace quivanto {

namespace {

// Keeps the last status text a resolution writes, as the title would.
class LastStatus final : public ScaleLookupEffects {
 public:
  void WriteStatus(std::string_view text) override {
    text_.assign(text);
    written_ = true;
  }
  void SwitchHintTimerOff() override {}
  bool written() const { return written_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool written_ = false;
};

// "Quivanto - [エラー]"
constexpr std::string_view kErrorTagJa = "Quivanto - [\203G\203\211\201[]";
constexpr std::string_view kErrorTagEn = "Quivanto - [Error]";

bool IsErrorMessage(std::string_view m) {
  return m.substr(0, kErrorTagJa.size()) == kErrorTagJa || m.substr(0, kErrorTagEn.size()) == kErrorTagEn;
}

}  // namespace

void SetTranspose(std::int64_t n, PrintJob& job) {
  const std::int64_t r = n % 12;
  job.steps = static_cast<int>(r < 0 ? -r : r);
  job.key = n < 0 ? kKeyDown : kKeyUp;
}

ChordOutput PrintChord(std::string_view chord, const PrintJob& job) {
  std::string text = DecodeDataText(chord);
  std::string moved;
  for (int i = 0; i < job.steps; ++i) {
    TransposeRoot(text, job.key, moved);
    text.swap(moved);
  }

  LastStatus status;
  std::string bar;
  if (PassesFirstLetter(text)) {
    ChordToBar(text, bar, job.library, status);
  } else {
    bar.assign(EmptyBar);
    status.WriteStatus(kFirstLetterError);
  }

  std::string printed;
  if (job.barOnly) {
    printed = std::move(bar);
    printed += '\n';
  } else {
    for (const std::string& line : LogEntry(text, DiagramRows(bar, job.tuning))) {
      printed += line;
      printed += '\n';
    }
  }

  ChordOutput out;
  out.text = Cp932ToUtf8(printed);
  if (status.written()) {
    out.message = Cp932ToUtf8(status.text());
    out.error = IsErrorMessage(status.text());
  }
  return out;
}

}  // namespace quivanto

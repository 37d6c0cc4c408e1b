#include "cli/print_chord.h"

#include "datafile/data_file.h"
#include "engine/harmony.h"

namespace quivanto {

namespace {

bool IsAscii(std::string_view text) {
  for (unsigned char ch : text) {
    if (ch >= 0x80) return false;
  }
  return true;
}

// "Quivanto - [エラー]"
constexpr std::string_view kErrorTagJa = "Quivanto - [\203G\203\211\201[]";
constexpr std::string_view kErrorTagEn = "Quivanto - [Error]";

bool IsErrorMessage(std::string_view m) {
  return m.substr(0, kErrorTagJa.size()) == kErrorTagJa || m.substr(0, kErrorTagEn.size()) == kErrorTagEn;
}

}  // namespace

bool ChordOfInputLine(std::string_view& line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.find_first_not_of(' ') != std::string_view::npos;
}

void SetTranspose(std::int64_t n, PrintJob& job) {
  const std::int64_t r = n % 12;
  job.steps = static_cast<int>(r < 0 ? -r : r);
  job.key = n < 0 ? kKeyDown : kKeyUp;
}

bool ChordPrinter::Append(std::string_view chord, std::string& out, std::string& err) {
  // Plain ASCII is the same in UTF-8 and CP932: most lines need no decoding.
  std::string_view text = chord;
  if (!IsAscii(chord)) {
    text_ = DecodeDataText(chord);
    text = text_;
  }
  for (int i = 0; i < job_.steps; ++i) {
    TransposeRoot(text, job_.key, moved_);
    text_.swap(moved_);
    text = text_;
  }

  status_.written_ = false;
  if (PassesFirstLetter(text)) {
    ChordToBar(text, bar_, job_.library, status_);
  } else {
    bar_.assign(EmptyBar);
    status_.WriteStatus(kFirstLetterError);
  }

  if (job_.barOnly) {
    bar_ += '\n';
    if (IsAscii(bar_)) {
      out += bar_;
    } else {
      out += Cp932ToUtf8(bar_);
    }
  } else {
    std::string printed;
    for (const std::string& line : LogEntry(text, DiagramRows(bar_, job_.tuning))) {
      printed += line;
      printed += '\n';
    }
    out += Cp932ToUtf8(printed);
  }

  if (!status_.written_) return false;
  const std::string& message = status_.text_;
  if (IsAscii(message)) {
    err += message;
  } else {
    auto it = utf8_.find(message);
    if (it == utf8_.end()) {
      if (utf8_.size() >= 4096) utf8_.clear();  // a bound for inputs of many scales
      it = utf8_.emplace(message, Cp932ToUtf8(message)).first;
    }
    err += it->second;
  }
  err += '\n';
  return IsErrorMessage(message);
}

ChordOutput PrintChord(std::string_view chord, const PrintJob& job) {
  ChordPrinter printer(job);
  ChordOutput out;
  std::string message;
  out.error = printer.Append(chord, out.text, message);
  if (!message.empty()) {
    message.pop_back();
    out.message = std::move(message);
  }
  return out;
}

}  // namespace quivanto

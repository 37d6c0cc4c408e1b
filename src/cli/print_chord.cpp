#include "cli/print_chord.h"

#include "chart/voicing_box.h"
#include "datafile/data_file.h"
#include "engine/harmony.h"
#include "engine/interval_bar.h"
#include "fretboard/hand.h"
#include "fretboard/open_note.h"
#include "fretboard/voicing_path.h"

#include <algorithm>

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

constexpr std::string_view kProgramPrefix = "quivanto-print: ";

}  // namespace

bool IsErrorMessage(std::string_view m) {
  return m.substr(0, kErrorTagJa.size()) == kErrorTagJa || m.substr(0, kErrorTagEn.size()) == kErrorTagEn;
}

ChordPrinter::ChordPrinter(const PrintJob& job)
    : job_(job), ruler_(job.barOnly ? std::string() : FretRuler(job.lastFret, job.leftHanded)) {}

bool ChordOfInputLine(std::string_view& line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.find_first_not_of(' ') != std::string_view::npos;
}

void SetTranspose(std::int64_t n, PrintJob& job) {
  const std::int64_t r = n % 12;
  job.steps = static_cast<int>(r < 0 ? -r : r);
  job.key = n < 0 ? kKeyDown : kKeyUp;
  job.semitones = n < 0 && job.steps != 0 ? 12 - job.steps : job.steps;
}

std::string_view ChordPrinter::MoveWhole(std::string_view text) {
  if (!spelling_) spelling_ = job_.spelling ? *job_.spelling : FirstChordSpelling(text, job_.semitones, job_.notation);
  std::optional<std::string> moved = TransposeChord(text, job_.semitones, job_.notation, *spelling_);
  // A text the notation cannot read stays as written, and its error says why.
  if (!moved) return text;
  text_ = std::move(*moved);
  return text_;
}

std::string_view ChordPrinter::Resolve(std::string_view chord) {
  // Plain ASCII is the same in UTF-8 and CP932: most lines need no decoding.
  std::string_view text = chord;
  if (!IsAscii(chord)) {
    text_ = DecodeDataText(chord);
    text = text_;
  }
  status_.written_ = false;
  readError_.clear();
  // A chord's messages are its own: a search before it (--follow's) leaves none.
  voicingError_ = false;
  if (job_.notation == Notation::kLeadSheet) {
    if (job_.semitones != 0) text = MoveWhole(text);
    ChordReading r = ReadChord(text, job_.notation, job_.library, status_);
    if (r.ok()) {
      bar_.swap(r.bar);
    } else {
      bar_.assign(EmptyBar);
      readError_.swap(r.error);
    }
    return text;
  }
  for (int i = 0; i < job_.steps; ++i) {
    TransposeRoot(text, job_.key, moved_);
    text_.swap(moved_);
    text = text_;
  }

  if (PassesFirstLetter(text)) {
    ChordToBar(text, bar_, job_.library, status_);
  } else {
    bar_.assign(EmptyBar);
    status_.WriteStatus(kFirstLetterError);
  }
  return text;
}

std::string ChordPrinter::FindAll(std::string_view text) {
  list_ = {};
  if (!readError_.empty() || (job_.notation == Notation::kQuivanto && !PassesFirstLetter(text))) return "";
  if (IsScaleRequest(text)) return Cp932ToUtf8(text) + " is a scale: no voicings";
  const int fifth = ChordFifthIn(text, job_.notation);
  FilteredVoicings found = FindFilteredVoicings({bar_, fifth, job_.pitches, job_.lastFret, job_.inversions}, job_.filter);
  list_ = std::move(found.list);
  switch (found.outcome) {
    case FilteredOutcome::kFound: return "";
    case FilteredOutcome::kNotFourTones: {
      voicingError_ = true;
      const int tones = BarToneCount(bar_);
      return "drop and close voicings are of four-tone chords; " + Cp932ToUtf8(text) + " has " +
             std::to_string(tones) + (tones == 1 ? " tone" : " tones");
    }
    case FilteredOutcome::kNoVoicing: return "no voicing of " + Cp932ToUtf8(text) + " on these strings";
    case FilteredOutcome::kFiltered:
      return "no voicing of " + Cp932ToUtf8(text) + " on these strings that the filters let through";
  }
  return "";
}

void ChordPrinter::TakeNextOfPath() {
  if (pathAt_ >= path_.size()) return;
  followFirst_ = path_[pathAt_];
  followAfter_ = pathAt_ > 0 ? path_[pathAt_ - 1] : std::vector<std::int8_t>();
  ++pathAt_;
}

std::string ChordPrinter::FindBest(std::string_view text) {
  TakeNextOfPath();
  std::string why = FindAll(text);
  voicings_ = std::move(list_.voicings);
  list_.voicings.clear();
  const std::vector<std::int8_t>& after = followAfter_.empty() ? job_.after : followAfter_;
  if (!after.empty()) RankAfter(voicings_, after);
  if (!followFirst_.empty()) {
    const auto it = std::find_if(voicings_.begin(), voicings_.end(), [&](const Voicing& v) {
      return std::equal(followFirst_.begin(), followFirst_.end(), v.frets.begin()) && v.strings == followFirst_.size();
    });
    if (it != voicings_.end()) std::rotate(voicings_.begin(), it, it + 1);
  }
  followAfter_.clear();
  followFirst_.clear();
  if (voicings_.size() > job_.voicings) voicings_.resize(job_.voicings);
  return why;
}

std::vector<Voicing> ChordPrinter::Choices(std::string_view chord, std::size_t count) {
  const std::string_view text = Resolve(chord);
  FindAll(text);
  std::vector<Voicing> choices = std::move(list_.voicings);
  if (choices.size() > count) choices.resize(count);
  return choices;
}

void ChordPrinter::FollowOnce(std::vector<std::int8_t> previous, std::vector<std::int8_t> first) {
  followAfter_ = std::move(previous);
  followFirst_ = std::move(first);
}

std::vector<std::vector<std::int8_t>> ChordPrinter::Follow(const std::vector<std::string>& chords) {
  // A songbook plays few chords again and again: each is searched once.
  std::vector<std::vector<Voicing>> choices;
  choices.reserve(chords.size());
  for (const std::string& chord : chords) {
    auto it = searched_.find(chord);
    if (it == searched_.end()) {
      if (searched_.size() >= 4096) searched_.clear();
      it = searched_.emplace(chord, Choices(chord, kPathChoices)).first;
    }
    choices.push_back(it->second);
  }
  const std::vector<std::size_t> path = CheapestPath(choices);
  path_.assign(chords.size(), {});
  for (std::size_t i = 0; i < chords.size(); ++i) {
    if (path[i] != kNoChoice) path_[i].assign(choices[i][path[i]].Frets().begin(), choices[i][path[i]].Frets().end());
  }
  pathAt_ = 0;
  return path_;
}

std::string ChordPrinter::LeftOut(const Voicing& v) const { return LeftOutText(v, list_, job_.pitches); }

bool ChordPrinter::AppendMessages(std::string_view noVoicing, std::string& err) {
  const bool error = (status_.written_ && IsErrorMessage(status_.text_)) || !readError_.empty() || voicingError_;
  if (!readError_.empty()) {
    err += kProgramPrefix;
    err += Cp932ToUtf8(readError_);
    err += '\n';
  }
  if (status_.written_) {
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
  }
  if (!noVoicing.empty()) {
    err += kProgramPrefix;
    err += noVoicing;
    err += '\n';
  }
  return error;
}

bool ChordPrinter::Append(std::string_view chord, std::string& out, std::string& err) {
  const std::string_view text = Resolve(chord);

  std::string noVoicing;
  if (job_.barOnly) {
    bar_ += '\n';
    if (IsAscii(bar_)) {
      out += bar_;
    } else {
      out += Cp932ToUtf8(bar_);
    }
  } else if (job_.voicings > 0) {
    out += Cp932ToUtf8(text);
    out += '\n';
    noVoicing = FindBest(text);
    for (const Voicing& v : voicings_) {
      out += FretText(v);
      out += '\t';
      out += VoicingLabels(v, bar_, job_.pitches);
      if (job_.fingers) {
        out += '\t';
        out += FingerText(AssignFingers(v.Frets()));
      }
      const std::string leftOut = LeftOut(v);
      if (!leftOut.empty()) {
        out += '\t';
        out += leftOut;
      }
      out += '\n';
    }
  } else {
    std::string printed(text);
    printed += '\n';
    for (const std::string& note : job_.openNotes) {
      InstrumentRow(bar_, note, job_.lastFret, job_.leftHanded, row_);
      printed += row_;
      printed += '\n';
    }
    printed += ruler_;
    printed += '\n';
    out += Cp932ToUtf8(printed);
  }
  return AppendMessages(noVoicing, err);
}

bool ChordPrinter::AppendPicture(std::string_view chord, ChordPicture& picture, std::string& err) {
  const std::string_view text = Resolve(chord);
  picture.title = Cp932ToUtf8(text);
  if (openNoteLabels_.size() != job_.openNotes.size()) {
    for (const std::string& note : job_.openNotes) openNoteLabels_.push_back(OpenNoteLabel(note));
  }
  picture.openNotes = openNoteLabels_;
  picture.rows = InstrumentRows(bar_, job_.openNotes, job_.lastFret, false);
  picture.lastFret = job_.lastFret;
  picture.withBoxes = job_.voicings > 0;
  picture.boxes.clear();
  picture.noBoxes.clear();
  std::string noVoicing;
  if (picture.withBoxes) {
    noVoicing = FindBest(text);
    for (const Voicing& v : voicings_) {
      picture.boxes.push_back(BoxOfVoicing(v, bar_, job_.pitches));
      picture.boxes.back().leftOut = LeftOut(v);
    }
    picture.noBoxes = noVoicing;
    if (picture.boxes.empty() && noVoicing.empty() && status_.written_) picture.noBoxes = Cp932ToUtf8(status_.text_);
    if (!readError_.empty()) picture.noBoxes = Cp932ToUtf8(readError_);
  }
  return AppendMessages(noVoicing, err);
}

bool ChordPrinter::AppendSound(std::string_view chord, sound::Score& score, std::string& err, double seconds) {
  const std::string_view text = Resolve(chord);
  const bool scale = PassesFirstLetter(text) && IsScaleRequest(text);
  std::string noVoicing;
  if (scale) {
    voicings_.clear();
    TakeNextOfPath();  // a scale has no place on the path but keeps the chords after it in step
    followAfter_.clear();
    followFirst_.clear();
  } else {
    noVoicing = FindBest(text);
  }
  sound::AppendTextSound(score, text, bar_, voicings_, job_.pitches, seconds);
  return AppendMessages(noVoicing, err);
}

ChordOutput ChordPrinter::Print(std::string_view chord) {
  ChordOutput out;
  std::string message;
  out.error = Append(chord, out.text, message);
  if (!message.empty()) {
    message.pop_back();
    out.message = std::move(message);
  }
  return out;
}

ChordOutput PrintChord(std::string_view chord, const PrintJob& job) { return ChordPrinter(job).Print(chord); }

}  // namespace quivanto

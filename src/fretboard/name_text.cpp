#include <algorithm>

#include "fretboard/name_parts.h"

namespace quivanto::naming {

namespace {

// "(#5,b9,b13)": the bracket's alteration, then the tensions.
void AppendBracket(std::string& text, std::string_view bracket, Mask tensions) {
  if (bracket.empty() && tensions == 0) return;
  text += '(';
  text += bracket;
  bool first = bracket.empty();
  for (const Tension& t : kTensions) {
    if (!(tensions & Bit(t.interval))) continue;
    if (!first) text += ',';
    text += t.text;
    first = false;
  }
  text += ')';
}

std::string_view Tail(const NameParts& p) {
  if (p.omit == Omit::kThird) return "omit3";
  if (p.omit == Omit::kFifth) return "omit5";
  return p.quality->tail;
}

// Tensions lead sheets write behind the quality: altered ones as they are
// ("b9", "#11"), natural ones added ("add9").
void AppendAdded(std::string& text, Mask tensions) {
  for (const Tension& t : kTensions) {
    if (!(tensions & Bit(t.interval))) continue;
    if (!t.altered) text += "add";
    text += t.text;
  }
}

// The head lead sheets write for a seventh chord with its natural tensions
// folded in ("7" with 9 and 13 is "13", "m7" with 9 and 11 "m11"), and the
// tensions left to add; false where no such head exists.
bool FoldedHead(std::string_view head, Mask& tensions, std::string& out) {
  const std::size_t seven = head.find('7');
  if (seven == std::string_view::npos || !(tensions & Bit(2))) return false;
  std::string_view extension = "9";
  Mask folded = Bit(2);
  if (tensions & Bit(9)) {
    extension = "13";
    folded = static_cast<Mask>(folded | Bit(9));
  } else if (tensions & Bit(5)) {
    extension = "11";
    folded = static_cast<Mask>(folded | Bit(5));
  }
  out.assign(head.substr(0, seven));
  out += extension;
  out += head.substr(seven + 1);
  tensions = static_cast<Mask>(tensions & ~folded);
  return true;
}

}  // namespace

std::string QuivantoText(const NameParts& p) {
  std::string text;
  if (p.upper != nullptr) {
    text += kNoteNames[p.upperRoot];
    text += p.upper->text;
    text += '/';
    text += kNoteNames[p.root];
    text += p.quality->text;
    return text;
  }
  text += kNoteNames[p.root];
  text += p.quality->text;
  Mask tensions = p.tensions;
  // A sixth with the ninth is written 69 (C69), as the engine reads it.
  if ((p.quality->tones & Bit(9)) && !(p.quality->tones & kSevenths) && (tensions & Bit(2))) {
    text += '9';
    tensions = static_cast<Mask>(tensions & ~Bit(2));
  }
  AppendBracket(text, p.quality->bracket, tensions);
  text += Tail(p);
  if (p.bass >= 0) {
    text += '/';
    text += kNoteNames[p.bass];
  }
  return text;
}

std::vector<std::string> LeadSheetTexts(const NameParts& p) {
  const std::string root(kNoteNames[p.root]);
  if (p.upper != nullptr) {
    return {std::string(kNoteNames[p.upperRoot]) + std::string(p.upper->text) + "/" + root +
            std::string(p.quality->leadSheet)};
  }
  std::string head(p.quality->leadSheet);
  Mask tensions = p.tensions;
  std::string end;  // the omit, then the bass
  if (p.omit == Omit::kThird && p.quality->text.empty() && tensions == 0) {
    head = "5";  // the power chord
  } else if (p.omit == Omit::kThird) {
    end = "(no3)";
  }
  if (p.omit == Omit::kFifth) end = "(no5)";
  if ((p.quality->tones & Bit(9)) && !(p.quality->tones & kSevenths) && (tensions & Bit(2))) {
    head += "/9";
    tensions = static_cast<Mask>(tensions & ~Bit(2));
  }
  if (p.bass >= 0) end += "/" + std::string(kNoteNames[p.bass]);
  std::vector<std::string> texts;
  Mask rest = tensions;
  std::string folded;
  if (FoldedHead(head, rest, folded)) {
    std::string text = root + folded;
    AppendAdded(text, rest);
    texts.push_back(text + end);
  }
  std::string text = root + head;
  AppendAdded(text, tensions);
  texts.push_back(text + end);
  return texts;
}

}  // namespace quivanto::naming

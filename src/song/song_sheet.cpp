#include "song/song_sheet.h"

#include <algorithm>

#include "engine/text.h"
#include "song/song_text.h"
#include "song/text_width.h"

namespace quivanto {

namespace {

std::size_t Columns(std::string_view s, const TextWidth& width) { return width ? width(s) : Utf8Width(s); }

// True when the chords of a chord line, laid by its own blanks, each still
// stand on the character of their syllable: a chord shown wider ("G (A)",
// a longer name moved) may push the next past it, and the line is then
// laid out as any lyric, the lyric waiting for the chord.
bool KeepsItsSyllables(const SongLine& l, const TextWidth& width) {
  std::size_t taken = 0;  // the chord row's columns so far
  for (std::size_t k = 0; k < l.chords.size(); ++k) {
    const SongChord& c = l.chords[k];
    const std::size_t column = k == 0 ? c.column : std::max(c.column, taken + 1);
    if (column != c.column && c.at < l.text.size()) {
      std::size_t end = c.at + 1;
      ForEachCluster(std::string_view(l.text).substr(c.at), [&](std::size_t, std::size_t stop) {
        end = c.at + stop;
        return false;
      });
      if (column >= Columns(std::string_view(l.text).substr(0, end), width)) return false;
    }
    taken = column + Columns(c.Shown(), width);
  }
  return true;
}

void CutTrailingBlanks(std::string& s) {
  while (!s.empty() && IsBlank(s.back())) s.pop_back();
}

// "chorus" -> "Chorus"
std::string Capitalized(std::string_view s) {
  std::string out(s);
  if (!out.empty()) out[0] = AsciiUpper(out[0]);
  return out;
}

// The label a section shows: its own, else the name of a chorus or bridge.
std::string SectionLabel(std::string_view section, std::string_view label) {
  if (!label.empty()) return std::string(label);
  if (section == "chorus" || section == "bridge") return Capitalized(section);
  return "";
}

std::string DefinitionLine(const ChordDefinition& d) {
  std::string s = d.name;
  for (int f : d.frets) s += f < 0 ? " x" : " " + std::to_string(f);
  if (d.baseFret > 1) s += "  (fret " + std::to_string(d.baseFret) + ")";
  return s;
}

class Sheet {
 public:
  Sheet(const Song& song, const TextWidth& width) : song_(song), width_(width) {}

  std::string Write() {
    Header();
    Lines(0, song_.lines.size(), true);
    return std::move(out_);
  }

 private:
  void Put(std::string_view line) {
    out_.append(line);
    out_ += '\n';
  }
  void Header();
  // A remark in parentheses, unless it has its own.
  void Comment(std::string_view text) {
    if (text.empty()) return;
    if (text.front() == '(' && text.back() == ')') {
      Put(text);
    } else {
      Put("(" + std::string(text) + ")");
    }
  }
  void Lines(std::size_t from, std::size_t to, bool expandRepeats);

  const Song& song_;
  const TextWidth& width_;
  std::string out_;
  std::vector<std::string> shownMeta_;  // names whose first line the header shows and the lines skip
};

void Sheet::Header() {
  const SongMeta& m = song_.meta;
  if (!m.title.empty()) Put(m.title);
  if (!m.subtitle.empty()) Put(m.subtitle);
  if (!m.artist.empty()) Put(m.artist);
  // Facts to play by, then the credits, each a line of "Name: value" pairs.
  const auto facts = [this](std::initializer_list<std::pair<std::string_view, const std::string*>> pairs) {
    std::string line;
    for (const auto& [name, value] : pairs) {
      if (value->empty()) continue;
      if (!line.empty()) line += "   ";
      line.append(name);
      line += ": ";
      line += *value;
    }
    if (!line.empty()) Put(line);
  };
  if (m.heard.empty()) {
    facts({{"Key", &m.key}, {"Capo", &m.ShownCapo()}, {"Tempo", &m.tempo}, {"Time", &m.time}, {"Duration", &m.duration}});
  } else {
    facts({{"Key", &m.heard}, {"Capo", &m.ShownCapo()}, {"Played", &m.key}, {"Tempo", &m.tempo}, {"Time", &m.time},
           {"Duration", &m.duration}});
  }
  facts({{"Composer", &m.composer}, {"Arranger", &m.arranger}, {"Lyricist", &m.lyricist}, {"Album", &m.album}, {"Year", &m.year}});
  if (!out_.empty()) Put("");
  for (const SongLine& l : song_.lines) {
    if (l.kind == SongLineKind::kMeta && std::find(shownMeta_.begin(), shownMeta_.end(), l.name) == shownMeta_.end()) {
      shownMeta_.push_back(l.name);
    }
  }
}

void Sheet::Lines(std::size_t from, std::size_t to, bool expandRepeats) {
  for (std::size_t i = from; i < to; ++i) {
    const SongLine& l = song_.lines[i];
    switch (l.kind) {
      case SongLineKind::kLyrics: {
        if (l.chords.empty()) {
          std::string text = l.text;
          CutTrailingBlanks(text);
          Put(text);
          break;
        }
        if (l.chordsAbove && KeepsItsSyllables(l, width_)) {
          // The two lines as written: the chords by their own line's blanks.
          SongLine above;
          above.text = l.chordLine;
          above.chords = l.chords;
          for (SongChord& c : above.chords) c.at = c.lineAt;
          Put(LyricRows(above, width_).chords);
          std::string text = l.text;
          CutTrailingBlanks(text);
          Put(text);
          break;
        }
        const SheetRows rows = LyricRows(l, width_);
        Put(rows.chords);
        if (!l.ChordsOnly()) Put(rows.lyrics);
        break;
      }
      case SongLineKind::kBlank:
        // One blank line parts paragraphs; none opens the sheet or follows the header's.
        if (!out_.empty() && out_.compare(out_.size() - std::min<std::size_t>(out_.size(), 2), 2, "\n\n") != 0) Put("");
        break;
      case SongLineKind::kComment: Comment(l.text); break;
      case SongLineKind::kVerbatim: Put(l.text); break;
      case SongLineKind::kSectionStart: {
        const std::string label = SectionLabel(l.section, l.label);
        if (!label.empty()) Put("[" + label + "]");
        break;
      }
      case SongLineKind::kChorusRepeat: {
        // The chorus again under the repeat's own label; inside a repeat,
        // the label alone, so that repeats never multiply.
        const bool expand = expandRepeats && l.repeatTo > l.repeatFrom;
        if (!l.label.empty() || !expand) Put("[" + (l.label.empty() ? std::string("Chorus") : l.label) + "]");
        if (expand) Lines(l.label.empty() ? l.repeatFrom : l.repeatFrom + 1, l.repeatTo, false);
        break;
      }
      case SongLineKind::kDefinition: {
        const ChordDefinition& d = song_.definitions[l.definition];
        if (d.shown) Put(DefinitionLine(d));
        break;
      }
      case SongLineKind::kMeta: {
        // The first value of a header field is in the header.
        const auto seen = std::find(shownMeta_.begin(), shownMeta_.end(), l.name);
        if (seen != shownMeta_.end()) {
          shownMeta_.erase(seen);
          break;
        }
        Put(Capitalized(l.name) + ": " + l.text);
        break;
      }
      case SongLineKind::kSectionEnd:
      case SongLineKind::kSourceComment:
      case SongLineKind::kTranspose:
      case SongLineKind::kNewPage:
      case SongLineKind::kColumnBreak:
      case SongLineKind::kColumns:
      case SongLineKind::kOtherDirective:
        break;
    }
  }
}

}  // namespace

SheetRows LyricRows(const SongLine& line, const TextWidth& width) {
  SheetRows rows;
  std::size_t chordColumns = 0, lyricColumns = 0, taken = 0;
  for (const SongChord& c : line.chords) {
    const std::size_t at = std::min(c.at, line.text.size());
    const std::string_view before = std::string_view(line.text).substr(taken, at - taken);
    rows.lyrics.append(before);
    lyricColumns += Columns(before, width);
    taken = at;
    // One blank at least between two chords; the lyric waits for the chord.
    const std::size_t column = std::max(lyricColumns, rows.chords.empty() ? 0 : chordColumns + 1);
    rows.chords.append(column - chordColumns, ' ');
    rows.lyrics.append(column - lyricColumns, ' ');
    lyricColumns = chordColumns = column;
    rows.chords += c.Shown();
    chordColumns += Columns(c.Shown(), width);
  }
  rows.lyrics.append(line.text, taken, std::string::npos);
  CutTrailingBlanks(rows.chords);
  CutTrailingBlanks(rows.lyrics);
  return rows;
}

std::string SongSheet(const Song& song, const TextWidth& width) { return Sheet(song, width).Write(); }

}  // namespace quivanto

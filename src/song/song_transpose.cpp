#include "song/song_transpose.h"

#include <algorithm>
#include <optional>
#include <string>

#include "datafile/data_file.h"
#include "song/chord_definition.h"
#include "engine/chord_transpose.h"
#include "engine/lead_sheet.h"
#include "engine/text.h"

namespace quivanto {

namespace {

bool Moves(const SongChord& c) { return !c.annotation && !c.unread && !IsNoChordMark(c.text); }

// The first chord that moves, or "".
std::string FirstChord(const Song& song) {
  for (const SongLine& l : song.lines) {
    if (l.kind != SongLineKind::kLyrics) continue;
    for (const SongChord& c : l.chords) {
      if (Moves(c)) return c.text;
    }
  }
  return "";
}

// A chord or key moved by the engine, which reads CP932; nullopt where it
// cannot move it.
template <typename Move>
std::optional<std::string> Moved(const std::string& text, Move move) {
  const std::optional<std::string> cp932 = EngineText(text);
  if (!cp932) return std::nullopt;
  const std::optional<std::string> moved = move(*cp932);
  if (!moved) return std::nullopt;
  return Cp932ToUtf8(*moved);
}

}  // namespace

std::optional<std::string> MovedKey(const std::string& key, int steps, Notation notation) {
  if (std::optional<std::string> moved = Moved(key, [&](const std::string& k) { return TransposeKey(k, steps); })) {
    return moved;
  }
  if (key.empty()) return std::nullopt;
  std::string chord = key;
  chord[0] = AsciiUpper(chord[0]);
  const Spelling spelling = FirstChordSpelling(EngineText(chord).value_or(""), steps, notation);
  std::optional<std::string> moved =
      Moved(chord, [&](const std::string& k) { return TransposeChord(k, steps, notation, spelling); });
  if (moved && !moved->empty() && key[0] != chord[0]) (*moved)[0] = AsciiLower(*moved).front();
  return moved;
}

std::optional<Tonic> SongKeyTonic(const std::string& key, Notation notation) {
  if (std::optional<Tonic> t = KeyTonic(EngineText(key).value_or(""))) return t;
  if (key.empty()) return std::nullopt;
  std::string chord = key;
  chord[0] = AsciiUpper(chord[0]);
  const std::optional<std::string> engine = EngineText(chord);
  if (!engine || !TransposeChord(*engine, 0, notation, Spelling::kNatural)) return std::nullopt;
  const int root = ChordRoot(*engine, notation);
  if (root < 0) return std::nullopt;
  // The mode by the chord's third: "am" and "Hm" are minor, "Es" major.
  const std::uint16_t tones = ReadLeadSheet(*engine).tones;
  const auto sounds = [&](int above) { return ((tones >> ((root + above) % 12)) & 1) != 0; };
  return Tonic{root, sounds(3) && !sounds(4)};
}

namespace {

// The spelling of chords moved `steps` from a key as written; without a key
// that reads, the first chord's.
Spelling SpellingOf(const std::string& key, int steps, const std::string& firstChord, Notation notation) {
  if (std::optional<std::string> moved = MovedKey(key, steps, notation)) {
    std::string capital = *moved;
    if (!capital.empty()) capital[0] = AsciiUpper(capital[0]);
    if (const std::optional<Spelling> s = KeySpelling(EngineText(capital).value_or(""))) return *s;
  }
  return FirstChordSpelling(EngineText(firstChord).value_or(""), steps, notation);
}

// A '#' line in a tab or grid reads as one of its lines: each comment made
// there goes before the start of the tab (of the run of tabs and grids that
// holds it, as the reader opens and ends them), which moves no chord.
void CommentsOutOfVerbatim(Song& song, const std::vector<std::size_t>& comments) {
  std::vector<SongLine> out;
  out.reserve(song.lines.size());
  std::vector<std::size_t> moved(song.lines.size());  // each line's new index
  std::string open;                                   // the open section, as the reader keeps it
  std::size_t runStart = 0;                           // where the tabs and grids began in `out`
  std::size_t next = 0;                               // the next of `comments`
  for (std::size_t i = 0; i < song.lines.size(); ++i) {
    SongLine& l = song.lines[i];
    const bool verbatim = open == "tab" || open == "grid";
    if (next < comments.size() && comments[next] == i) {
      ++next;
      if (verbatim) {
        for (std::size_t k = 0; k < i; ++k) {
          if (moved[k] >= runStart) ++moved[k];
        }
        moved[i] = runStart;
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(runStart++), std::move(l));
        continue;
      }
    }
    if (l.kind == SongLineKind::kSectionStart) {
      if (!verbatim && (l.section == "tab" || l.section == "grid")) runStart = out.size();
      open = l.section;
    } else if (l.kind == SongLineKind::kSectionEnd && l.section == open) {
      open.clear();
    }
    moved[i] = out.size();
    out.push_back(std::move(l));
  }
  for (SongLine& l : out) {
    if (l.kind != SongLineKind::kChorusRepeat || l.repeatTo <= l.repeatFrom) continue;
    l.repeatFrom = moved[l.repeatFrom];
    l.repeatTo = moved[l.repeatTo - 1] + 1;
  }
  song.lines = std::move(out);
}

// After a move, each {chord: X} shows what reading the written song gives:
// one with no shape of its own takes that of the definition of X now above
// it, as the reader does, and one that took the shape of a definition that
// has since moved away (or was moved by another count) says its shape itself.
void ChordsShowWhatReadsBack(Song& song) {
  std::vector<const ChordDefinition*> above;  // the definitions read so far
  for (SongLine& l : song.lines) {
    if (l.kind != SongLineKind::kDefinition) continue;
    ChordDefinition& d = song.definitions[l.definition];
    const auto own = std::find_if(above.rbegin(), above.rend(), [&](const ChordDefinition* a) { return a->name == d.name; });
    const ChordDefinition* found = own != above.rend() && !(*own)->frets.empty() ? *own : nullptr;
    if (d.shown && d.frets.empty() && found != nullptr) {
      d.baseFret = found->baseFret;
      d.frets = found->frets;
      d.fingers = found->fingers;
      d.fits = found->fits;
      d.nameRead = found->nameRead;
      d.unread = false;
      d.borrowed = true;
    } else if (d.borrowed && !d.frets.empty() &&
               (found == nullptr || found->baseFret != d.baseFret || found->frets != d.frets || found->fingers != d.fingers)) {
      l.text = DefinitionValue(d);
    }
    above.push_back(&d);
  }
}

// TransposeSong, the chords spelled in `forced` until a {key} line changes it.
void MoveSong(Song& song, int steps, Notation notation, std::optional<Spelling> forced,
              std::vector<SongMessage>* messages) {
  const auto report = [&](std::size_t line, std::string text) {
    if (messages != nullptr) messages->push_back({line, std::move(text)});
  };
  const std::string firstChord = FirstChord(song);
  std::string key = song.meta.key;  // the key before the move, as written
  int current = steps % 12;
  Spelling spelling = forced ? *forced : SpellingOf(key, current, firstChord, notation);
  bool firstKey = true;
  std::vector<std::size_t> madeComments;  // the {transpose} lines made comments
  for (SongLine& l : song.lines) {
    if (l.kind == SongLineKind::kTranspose) {
      current = (steps + l.number) % 12;
      if (!forced) spelling = SpellingOf(key, current, firstChord, notation);
      l.kind = SongLineKind::kSourceComment;
      l.text = " {transpose: " + std::to_string(l.number) + "} moved the chords below";
      l.number = 0;
      madeComments.push_back(static_cast<std::size_t>(&l - song.lines.data()));
    } else if (l.kind == SongLineKind::kMeta && l.name == "key") {
      // A key change: the chords below are spelled in the new key.
      key = l.text;
      if (!firstKey || !forced) spelling = SpellingOf(key, current, firstChord, notation);
      if (current != 0) {
        const std::optional<std::string> moved = MovedKey(l.text, current, notation);
        if (!moved) report(l.line, "key: '" + l.text + "' cannot be moved; it stays as written");
        l.text = moved.value_or(l.text);
      }
      if (firstKey) song.meta.key = l.text;
      firstKey = false;
    } else if (l.kind == SongLineKind::kDefinition && current != 0) {
      ChordDefinition& d = song.definitions[l.definition];
      const std::optional<std::string> name =
          d.nameRead ? Moved(d.name, [&](const std::string& t) { return TransposeChord(t, current, notation, spelling); })
                     : std::nullopt;
      if (!name) {
        // A name read in no notation, or a shape for no instrument, was told of as it was read.
        if (d.fits && !d.unread) {
          report(l.line, l.name + ": '" + d.name + "' cannot be moved: the notation does not read it; its shape stays");
        }
        continue;
      }
      if (std::optional<ChordDefinition> moved = MovedAlongTheNeck(d, current)) {
        d.baseFret = moved->baseFret;
        d.frets = std::move(moved->frets);
        d.fingers = std::move(moved->fingers);
      } else {
        d.baseFret = 1;
        d.frets.clear();
        d.fingers.clear();
      }
      d.name = *name;
      l.text = DefinitionValue(d);
    } else if (l.kind == SongLineKind::kLyrics && current != 0) {
      for (SongChord& c : l.chords) {
        if (!Moves(c)) continue;
        c.text = Moved(c.text, [&](const std::string& t) { return TransposeChord(t, current, notation, spelling); })
                     .value_or(c.text);
      }
    }
  }
  ChordsShowWhatReadsBack(song);
  if (!madeComments.empty()) CommentsOutOfVerbatim(song, madeComments);
  // A key the song does not state (found from its chords) moves too.
  if (firstKey && current != 0) song.meta.key = MovedKey(song.meta.key, current, notation).value_or(song.meta.key);
}

}  // namespace

void TransposeSong(Song& song, int steps, Notation notation, std::vector<SongMessage>* messages) {
  MoveSong(song, steps, notation, std::nullopt, messages);
}

std::optional<int> TransposeSongTo(Song& song, std::string_view target, Notation notation) {
  const std::optional<Tonic> from = SongKeyTonic(song.meta.key, notation);
  const std::string engineTarget = EngineText(target).value_or("");
  const std::optional<Tonic> to = KeyTonic(engineTarget);
  const std::optional<Spelling> spelling = KeySpelling(engineTarget);
  if (!from || !to || !spelling) return std::nullopt;
  // The nearer way: up to six semitones up, five down.
  int steps = ((to->pitchClass - from->pitchClass) % 12 + 12) % 12;
  if (steps > 6) steps -= 12;
  MoveSong(song, steps, notation, spelling, nullptr);
  // The key as the user named it (Gb, not the usual F#), in the song's mode.
  const std::string root(target.substr(0, target.size() > 1 && (target[1] == 'b' || target[1] == '#') ? 2 : 1));
  const std::string named = root + (from->minor ? "m" : "");
  bool first = true;
  for (SongLine& l : song.lines) {
    if (l.kind == SongLineKind::kMeta && l.name == "key" && first) {
      if (l.text == song.meta.key) l.text = named;
      first = false;
    }
  }
  song.meta.key = named;
  return steps;
}

void ShowSounding(Song& song, ChordShow show, Notation notation) {
  const int capo = song.meta.capoFret;
  // Without a capo the shapes are the sound.
  if (show == ChordShow::kShape || capo % 12 == 0) return;
  const std::optional<std::string> heard = MovedKey(song.meta.key, capo, notation);
  if (heard) song.meta.heard = *heard;
  const Spelling spelling = SpellingOf(song.meta.key, capo, FirstChord(song), notation);
  for (SongLine& l : song.lines) {
    if (l.kind != SongLineKind::kLyrics) continue;
    for (SongChord& c : l.chords) {
      if (!Moves(c)) continue;
      const std::string sound =
          Moved(c.text, [&](const std::string& t) { return TransposeChord(t, capo, notation, spelling); })
              .value_or(c.text);
      c.shown = show == ChordShow::kSound ? sound : c.text + " (" + sound + ")";
    }
  }
}

void SetCapo(Song& song, int fret, Notation notation, std::vector<SongMessage>* messages) {
  TransposeSong(song, song.meta.capoFret - fret, notation, messages);
  const std::string value = std::to_string(fret);
  song.meta.capo = value;
  song.meta.capoFret = fret;
  bool found = false;
  for (SongLine& l : song.lines) {
    if (l.kind == SongLineKind::kMeta && l.name == "capo") {
      l.text = value;
      found = true;
    }
  }
  if (found) return;
  std::size_t at = 0;
  while (at < song.lines.size() && song.lines[at].kind == SongLineKind::kMeta) ++at;
  SongLine capo;
  capo.kind = SongLineKind::kMeta;
  capo.name = "capo";
  capo.text = value;
  capo.line = at > 0 ? song.lines[at - 1].line : song.line;
  song.lines.insert(song.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(capo));
  // Every chorus stands behind the header, so every repeat's lines moved one on.
  for (SongLine& l : song.lines) {
    if (l.kind == SongLineKind::kChorusRepeat && l.repeatTo > l.repeatFrom) {
      ++l.repeatFrom;
      ++l.repeatTo;
    }
  }
}

}  // namespace quivanto

#include "song/song_transpose.h"

#include "engine/interval_bar.h"

namespace quivanto {

namespace {

bool Moves(const SongChord& c) { return !c.annotation && !c.unread && !IsNoChordMark(c.text); }

int Normalized(int steps) {
  steps %= 12;
  return steps > 6 ? steps - 12 : steps < -6 ? steps + 12 : steps;
}

// The key chords are spelled in: the song's {key}, else its first chord's.
std::string KeyOfSong(const Song& song) {
  if (!song.meta.key.empty()) return song.meta.key;
  for (const SongLine& l : song.lines) {
    if (l.kind != SongLineKind::kLyrics) continue;
    for (const SongChord& c : l.chords) {
      if (Moves(c)) return KeyOfChord(c.text);
    }
  }
  return "";
}

}  // namespace

std::string KeyOfChord(std::string_view chord) {
  const std::size_t n = NoteNameLength(chord);
  if (n == 0 || !IsNoteLetter(chord[0])) return "";
  std::string key(chord.substr(0, n));
  const std::string_view rest = chord.substr(n);
  if (!rest.empty() && rest[0] == 'm' && rest.substr(0, 2) != "ma") key += 'm';
  return key;
}

void TransposeSong(Song& song, int steps, const ChordMover& move) {
  std::string key = KeyOfSong(song);  // the key before the move, as written
  int current = Normalized(steps);
  std::string spelling;  // the moved key of the current steps
  const auto spell = [&] { spelling = current == 0 || key.empty() ? key : move(key, current, ""); };
  spell();
  bool firstKey = true;
  for (SongLine& l : song.lines) {
    if (l.kind == SongLineKind::kTranspose) {
      current = Normalized(steps + l.number);
      spell();
      l.kind = SongLineKind::kSourceComment;
      l.text = " {transpose: " + std::to_string(l.number) + "} moved the chords below";
    } else if (l.kind == SongLineKind::kMeta && l.name == "key") {
      // A key change: the chords below are spelled in the new key.
      if (!l.text.empty()) {
        key = l.text;
        spell();
      }
      if (current != 0 && !l.text.empty()) l.text = spelling;
      if (firstKey) song.meta.key = l.text;
      firstKey = false;
    } else if (l.kind == SongLineKind::kLyrics && current != 0) {
      for (SongChord& c : l.chords) {
        if (Moves(c)) c.text = move(c.text, current, spelling);
      }
    }
  }
}

void SetCapo(Song& song, int fret, const ChordMover& move) {
  TransposeSong(song, song.meta.capoFret - fret, move);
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

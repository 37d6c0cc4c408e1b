#include "song/song_capo.h"

#include <algorithm>
#include <unordered_map>

#include "engine/chord_transpose.h"
#include "engine/harmony.h"
#include "engine/interval_bar.h"
#include "song/song_transpose.h"

namespace quivanto {

namespace {

bool Played(const SongChord& c) { return !c.annotation && !c.unread && !IsNoChordMark(c.text); }

int Mod12(int n) { return ((n % 12) + 12) % 12; }

// Walks the lines as they are played: a repeated chorus's lines again.
template <typename F>
void ForEachPlayedLine(const Song& song, F f) {
  for (const SongLine& l : song.lines) {
    if (l.kind == SongLineKind::kLyrics) f(l);
    if (l.kind != SongLineKind::kChorusRepeat) continue;
    for (std::size_t i = l.repeatFrom; i < l.repeatTo && i < song.lines.size(); ++i) {
      if (song.lines[i].kind == SongLineKind::kLyrics) f(song.lines[i]);
    }
  }
}

struct ReadBar {
  IntervalBar bar;
  int root = -1;
  int fifth = -1;  // ChordFifth
};

// The bar and root of a chord text (UTF-8, as songs hold them).
ReadBar BarOf(const std::string& utf8, Notation notation, const ScaleLibrary& library) {
  NoLookupEffects effects;
  ReadBar r;
  const std::optional<std::string> engine = EngineText(utf8);
  if (!engine) return r;
  const std::string& text = *engine;
  if (IsScaleRequest(text)) return r;
  const ChordReading reading = ReadChord(text, notation, library, effects);
  if (!reading.ok() || reading.bar.size() != kBarLength) return r;
  // Lead sheets name roots the A-G reading misses (Hmi, Fis): read them as the bar was.
  const int root = ChordRoot(text, notation);
  if (root < 0) return r;
  r.bar = reading.bar;
  r.root = root;
  r.fifth = ChordFifthIn(text, notation);
  return r;
}

}  // namespace

std::vector<std::string> PlayedChordTexts(const Song& song) {
  std::vector<std::string> texts;
  ForEachPlayedLine(song, [&](const SongLine& l) {
    for (const SongChord& c : l.chords) {
      if (Played(c)) texts.push_back(c.text);
    }
  });
  return texts;
}

SongChordUses ChordUsesOf(const Song& song) {
  SongChordUses uses;
  std::unordered_map<std::string, std::size_t> index;
  ForEachPlayedLine(song, [&](const SongLine& l) {
    std::vector<const SongChord*> played;
    for (const SongChord& c : l.chords) {
      if (Played(c)) played.push_back(&c);
    }
    if (played.empty()) return;
    // The line's length from its first chord, so that words sung before it
    // (still the chord of the line above) do not shorten it.
    const std::size_t start = played.front()->at;
    const std::size_t end = std::max(l.text.size(), played.back()->at + 1);
    const double span = static_cast<double>(end - start);
    for (std::size_t i = 0; i < played.size(); ++i) {
      const SongChord& c = *played[i];
      const std::size_t until = i + 1 < played.size() ? played[i + 1]->at : end;
      auto [at, added] = index.try_emplace(c.text, uses.chords.size());
      if (added) uses.chords.push_back({c.text, 0, 0});
      ChordUse& use = uses.chords[at->second];
      use.plays += 1;
      use.lines += span > 0 ? static_cast<double>(std::max(until, c.at) - c.at) / span : 0;
      if (uses.first.empty()) uses.first = c.text;
      uses.last = c.text;
    }
  });
  return uses;
}

std::vector<KeyChord> KeyChordsOf(const Song& song, Notation notation, const ScaleLibrary& library) {
  const SongChordUses uses = ChordUsesOf(song);
  std::vector<KeyChord> chords;
  const auto keyChord = [&](const std::string& text, double weight) {
    const ReadBar r = BarOf(text, notation, library);
    if (r.root >= 0) chords.push_back({r.root, KindOfBar(r.bar, r.root), weight});
  };
  // The first and the last stand at the ends, weightless: FindKey reads them
  // there for the tonic.
  if (!uses.first.empty()) keyChord(uses.first, 0);
  for (const ChordUse& u : uses.chords) keyChord(u.text, u.Weight());
  if (!uses.last.empty()) keyChord(uses.last, 0);
  return chords;
}

namespace {

// The changes between chords in turn, a chord the same as the one before or
// one not read left out.
std::vector<KeyChange> ChangesOf(const std::vector<std::string>& texts, Notation notation, const ScaleLibrary& library) {
  std::unordered_map<std::string, std::optional<KeyChord>> read;
  std::vector<KeyChange> changes;
  std::optional<KeyChord> before;
  std::string beforeText;
  for (const std::string& text : texts) {
    auto [at, added] = read.try_emplace(text);
    if (added) {
      const ReadBar r = BarOf(text, notation, library);
      if (r.root >= 0) at->second = KeyChord{r.root, KindOfBar(r.bar, r.root), 1};
    }
    if (!at->second) continue;
    if (before && text != beforeText) changes.push_back({*before, *at->second});
    before = at->second;
    beforeText = text;
  }
  return changes;
}

}  // namespace

std::vector<KeyChange> KeyChangesOf(const Song& song, Notation notation, const ScaleLibrary& library) {
  return ChangesOf(PlayedChordTexts(song), notation, library);
}

FoundKey FindSongKey(const Song& song, Notation notation, const ScaleLibrary& library) {
  return FindKey(KeyChordsOf(song, notation, library), {}, KeyChangesOf(song, notation, library));
}

std::vector<CapoChord> SoundingChords(const Song& song, Notation notation, const ScaleLibrary& library) {
  const SongChordUses uses = ChordUsesOf(song);
  const int capo = song.meta.capoFret;
  std::vector<CapoChord> chords;
  for (const ChordUse& u : uses.chords) {
    const ReadBar r = BarOf(u.text, notation, library);
    if (r.root < 0) continue;
    chords.push_back({ShapeBar(r.bar, -capo), r.fifth < 0 ? r.fifth : Mod12(r.fifth + capo), u.Weight()});
  }
  return chords;
}

CapoChoice ChooseSongCapo(const Song& song, const Instrument& instrument, int capoMax, Notation notation,
                          const ScaleLibrary& library, const CapoWeights& weights) {
  const std::vector<CapoChord> chords = SoundingChords(song, notation, library);
  return ChooseCapo(chords, instrument, capoMax, weights);
}

CapoChoice ChooseChordsCapo(const std::vector<std::string>& chords, const Instrument& instrument, int capoMax,
                            Notation notation, const ScaleLibrary& library) {
  std::vector<CapoChord> sounding;
  for (const std::string& text : chords) {
    const ReadBar r = BarOf(text, notation, library);
    if (r.root >= 0) sounding.push_back({r.bar, r.fifth, 1});
  }
  return ChooseCapo(sounding, instrument, capoMax);
}

FoundKey FindChordsKey(const std::vector<std::string>& chords, Notation notation, const ScaleLibrary& library) {
  std::vector<KeyChord> played;
  for (const std::string& text : chords) {
    const ReadBar r = BarOf(text, notation, library);
    if (r.root >= 0) played.push_back({r.root, KindOfBar(r.bar, r.root), 1});
  }
  return FindKey(played, {}, ChangesOf(chords, notation, library));
}

CapoKeys SongCapoKeys(const Song& song, Notation notation, const ScaleLibrary& library) {
  CapoKeys keys;
  keys.capo = song.meta.capoFret;
  // The key as the printer reads and moves it: "am", "Hm" and "Es" too.
  const std::optional<Tonic> stated = SongKeyTonic(song.meta.key, notation);
  const std::optional<std::string> moved = stated ? MovedKey(song.meta.key, keys.capo, notation) : std::nullopt;
  keys.stated = moved.has_value();
  FoundKey played;
  if (keys.stated) {
    played.tonic = stated->pitchClass;
    played.minor = stated->minor;
    played.confidence = 1;
    played.found = true;
  } else {
    played = FindSongKey(song, notation, library);
  }
  if (!played.found) return keys;
  keys.known = true;
  keys.confidence = played.confidence;
  keys.played = keys.stated ? song.meta.key : KeyName(played);
  FoundKey heard = played;
  heard.tonic = Mod12(played.tonic + keys.capo);
  keys.heard = moved ? *moved : KeyName(heard);
  return keys;
}

std::string CapoKeysLine(const CapoKeys& keys) {
  if (!keys.known || keys.capo == 0) return "";
  return "Key: " + keys.heard + "   Capo: " + std::to_string(keys.capo) + "   Played: " + keys.played;
}

}  // namespace quivanto

// Measures the names of shapes against a chord book: for every shape of the
// book that obeys the voicing rules for the book's own chord, how often that
// chord is our first name, in our first three, and among our names at all.
// With --peer FILE it also writes each such shape for naming_tonal.js.
//   node bench/chord_book.js lib/guitar.json | naming_book guitar [--misses] [--peer FILE]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "book_chords.h"
#include "engine/harmony.h"
#include "fretboard/instrument.h"
#include "fretboard/naming.h"

namespace {

using namespace quivanto;

// What a chord text says about the notes: its root, its bass (the bar's p1)
// and its tones, as pitch classes.
struct Notes {
  int root = -1, bass = -1;
  unsigned tones = 0;
};

Notes NotesOf(std::string_view text, std::string_view bar) {
  Notes r;
  r.root = NoteIndex(text.substr(0, NoteNameLength(text)));
  for (int c = 0; c < 12; ++c) {
    const std::string_view cell = bar.substr(static_cast<std::size_t>(c) * 3, 2);
    if (cell != "  ") r.tones |= 1u << c;
    if (cell == "p1") r.bass = c;
  }
  return r;
}

// The same chord: root, bass and tones, a missing fifth of the root aside
// (the book's chord and a name may differ in writing it).  naming_tonal.js
// judges tonal's names the same way.
bool SameChord(const Notes& a, const Notes& b) {
  const unsigned fifth = 1u << ((a.root + 7) % 12);
  return a.root == b.root && a.bass == b.bass && (a.tones | fifth) == (b.tones | fifth);
}

struct Tally {
  int shapes = 0, first = 0, top3 = 0, named = 0;
};

void Print(const std::string& name, const Tally& t) {
  auto pct = [](int a, int b) { return b == 0 ? 0.0 : 100.0 * a / b; };
  std::printf("| %-10s | %5d | %5.1f %% | %5.1f %% | %5.1f %% |\n", name.c_str(), t.shapes, pct(t.first, t.shapes),
              pct(t.top3, t.shapes), pct(t.named, t.shapes));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string instrument = argc > 1 ? argv[1] : "";
  bool misses = false;
  std::ofstream peer;
  for (int a = 2; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--misses") misses = true;
    if (arg == "--peer" && a + 1 < argc) peer.open(argv[++a]);
  }
  std::vector<int> pitches;
  NamingQuery query;
  if (instrument == "guitar") {
    pitches = {40, 45, 50, 55, 59, 64};
  } else if (instrument == "ukulele") {
    pitches = {67, 60, 64, 69};
    query.lastFret = 15;
    query.inversions = true;  // as its preset: the book's shapes do not keep the root lowest
  } else {
    std::fprintf(stderr, "usage: naming_book guitar|ukulele [--misses] [--peer FILE] < shapes\n");
    return 2;
  }
  query.pitches = pitches;

  std::vector<bench::BookEntry> chords;
  std::string bad;
  if (!bench::ReadBook(std::cin, chords, bad)) {
    std::fprintf(stderr, "naming_book: line '%s' is not key, suffix, frets and base fret\n", bad.c_str());
    return 1;
  }
  const ScaleLibrary library;
  NoLookupEffects effects;
  // The chords the book lists each obeying shape under: a shape under two
  // chords can be the first name of one of them only.
  std::map<std::vector<std::int8_t>, std::vector<Notes>> listedUnder;
  for (const bench::BookEntry& chord : chords) {
    const std::string text = bench::BookChordText(chord.key, chord.suffix);
    if (text.empty()) continue;
    std::string bar;
    ChordToBar(text, bar, library, effects);
    for (const auto& frets : chord.shapes) {
      if (BrokenRule(frets, VoicingQueryOf(text, bar, query)) != 0) continue;
      auto& under = listedUnder[frets];
      const Notes n = NotesOf(text, bar);
      if (std::none_of(under.begin(), under.end(), [&](const Notes& u) { return SameChord(u, n); })) under.push_back(n);
    }
  }
  int shared = 0;
  Tally all;
  std::map<std::string, Tally> bySuffix;
  for (const bench::BookEntry& chord : chords) {
    const std::string text = bench::BookChordText(chord.key, chord.suffix);
    if (text.empty()) continue;
    std::string bar;
    ChordToBar(text, bar, library, effects);
    const Notes book = NotesOf(text, bar);
    for (const auto& frets : chord.shapes) {
      if (BrokenRule(frets, VoicingQueryOf(text, bar, query)) != 0) continue;
      const std::vector<ChordName> names = NameShape(frets, query);
      std::size_t rank = names.size();
      for (std::size_t i = 0; i < names.size() && rank == names.size(); ++i) {
        if (SameChord(book, NotesOf(names[i].text, names[i].bar))) rank = i;
      }
      shared += listedUnder[frets].size() > 1;
      Tally& s = bySuffix[chord.suffix];
      for (Tally* t : {&all, &s}) {
        ++t->shapes;
        t->first += rank < 1;
        t->top3 += rank < 3;
        t->named += rank < names.size();
      }
      if (misses && rank >= 1) {
        std::printf("%-12s %-18s rank %2zu ours:", text.c_str(), FretText(frets).c_str(), rank);
        for (std::size_t k = 0; k < 4 && k < names.size(); ++k) std::printf(" %s(%d)", names[k].text.c_str(), names[k].cost);
        std::printf("\n");
      }
      if (peer) {
        peer << chord.suffix << '\t' << text << '\t' << book.root << '\t' << book.bass << '\t' << book.tones << '\t';
        bool firstNote = true;
        for (std::size_t s2 = 0; s2 < frets.size(); ++s2) {
          if (frets[s2] < 0) continue;
          peer << (firstNote ? "" : " ") << PitchName(pitches[s2] + frets[s2]);
          firstNote = false;
        }
        peer << '\n';
      }
    }
  }
  std::printf("| suffix     | shapes obeying | book's chord first | in top three | among the names |\n");
  Print("all", all);
  int groups = 0;
  for (const auto& [frets, under] : listedUnder) groups += under.size() > 1;
  std::printf("shapes the book lists under another chord too: %d (%d shapes, so at most %.1f %% can be first)\n", shared,
              groups, 100.0 * (all.shapes - shared + groups) / std::max(all.shapes, 1));
  for (const auto& [suffix, t] : bySuffix) Print(suffix, t);
  return 0;
}

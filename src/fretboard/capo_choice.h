// Where to put the capo so that a song is easy on an instrument: each
// candidate fret scored by what the song's chords, moved down to the shapes
// played there, ask of the hand.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "fretboard/instrument.h"

namespace quivanto {

// A chord as it sounds and how much of the song it fills.
struct CapoChord {
  std::string bar;    // the absolute bar of the sounding chord (36 characters)
  int fifth = -1;     // its ChordFifth, pitch class; -1 when none may be left out
  double weight = 1;  // how often and how long it sounds; any scale
};

// What the score reads of one of a shape's first voicings.
struct ShapeVoicing {
  double cost = 0;  // the voicing order's cost over the instrument's reference
  int barres = 0;   // fingers laid across strings
};

// The shapes a song's chords are played as at each capo: for each fret and
// chord, its first voicings in the order's ranking (empty where the strings
// cannot hold it), and each chord's share of the song.
struct CapoShapes {
  std::vector<double> shares;                                   // summing to 1, or all 0
  std::vector<std::vector<std::vector<ShapeVoicing>>> voicings;  // [fret][chord]
};

// The score's weights, fitted on real songs (docs/CAPO.md), in units of the
// instrument's reference cost (the mean cost of its twelve major triads'
// best voicings), so that they keep their sense when the order's cost is
// scaled or the instrument's costs differ.  A chord's difficulty is the
// lowest, over its first voicings, of the cost plus `barre` for each barre
// finger (a barre is the player's hard chord, however the order ranks it
// among the chord's voicings), at least `easy` (open chords are all easy to
// a player).  A candidate's score is the chords' mean difficulty, weighted
// by their shares, plus `anyCapo` once for a capo at all, so that a song
// easy without one keeps none, and `perFret` for each fret of capo, which
// only breaks ties toward the lower fret.
struct CapoWeights {
  double perFret = 0.02;
  double anyCapo = 0.05;
  double easy = 1.1;
  double barre = 0.5;
};

inline constexpr double kNoVoicingCost = 7;  // a shape the strings cannot hold, in reference units
inline constexpr int kDefaultCapoMax = 7;
inline constexpr std::size_t kShapeVoicings = 6;  // how many of a shape's voicings the score reads

struct CapoChoice {
  std::vector<double> scores;  // capo 0 first, to the highest fret tried; lower is easier
  int best = 0;                // the fret of the lowest score (the lower fret on a tie)
};

// The instrument's reference cost: the mean cost of the best voicings of
// the twelve major triads; 1 where it has none.
//   ReferenceCost(StandardGuitar()) is about 35
double ReferenceCost(const Instrument& instrument);

// The shapes of capo 0 to `capoMax` (0 to 12; more counts as 12) for the
// instrument's strings and frets; chords of weight 0 or less count for
// nothing.
CapoShapes ShapesAtCapos(std::span<const CapoChord> chords, const Instrument& instrument, int capoMax);

// The scores of the shapes' frets under the weights; a song of no chord
// keeps capo 0.
CapoChoice ScoreCapos(const CapoShapes& shapes, const CapoWeights& weights = {});

// ScoreCapos of ShapesAtCapos.
//   ChooseCapo({<Eb>, <Ab>, <Bb>}, StandardGuitar(), 7).best == 1 (D, G, A shapes)
CapoChoice ChooseCapo(std::span<const CapoChord> chords, const Instrument& instrument, int capoMax,
                      const CapoWeights& weights = {});

// The bar moved down `frets` semitones: the shape a capo at that fret plays.
//   ShapeBar(<D major>, 2) is <C major>
std::string ShapeBar(const std::string& bar, int frets);

}  // namespace quivanto

#include "fretboard/capo_choice.h"

#include <algorithm>
#include <unordered_map>

#include "engine/interval_bar.h"
#include "fretboard/voicing.h"

namespace quivanto {

namespace {

constexpr int kMaxCapoFret = 12;
constexpr char kMajorTriad[] = "p1|  |  |  |M3|  |  |p5|  |  |  |  |";

// The first voicings of a bar, best first, their costs as they are.
std::vector<ShapeVoicing> FirstVoicings(const std::string& bar, int fifth, const Instrument& instrument) {
  const VoicingQuery query{bar, fifth, instrument.pitches, instrument.lastFret, instrument.inversions};
  const std::vector<Voicing> found = FindVoicings(query);
  std::vector<ShapeVoicing> first;
  for (std::size_t i = 0; i < found.size() && i < kShapeVoicings; ++i) {
    const CostTerms terms = VoicingTerms(found[i].Frets(), query);
    first.push_back({static_cast<double>(found[i].cost), terms[kTermBarres]});
  }
  return first;
}

}  // namespace

std::string ShapeBar(const std::string& bar, int frets) { return RotateBar(bar, -frets); }

double ReferenceCost(const Instrument& instrument) {
  double sum = 0;
  int found = 0;
  for (int root = 0; root < 12; ++root) {
    const std::string bar = ShapeBar(kMajorTriad, -root);
    const VoicingQuery query{bar, kNoFifth, instrument.pitches, instrument.lastFret, instrument.inversions};
    const std::vector<Voicing> v = FindVoicings(query);
    if (v.empty()) continue;
    sum += v.front().cost;
    ++found;
  }
  return found > 0 && sum > 0 ? sum / found : 1;
}

CapoShapes ShapesAtCapos(std::span<const CapoChord> chords, const Instrument& instrument, int capoMax) {
  const int top = std::clamp(capoMax, 0, kMaxCapoFret);
  CapoShapes shapes;
  double total = 0;
  for (const CapoChord& c : chords) total += std::max(0.0, c.weight);
  for (const CapoChord& c : chords) shapes.shares.push_back(total > 0 ? std::max(0.0, c.weight) / total : 0);
  const double reference = ReferenceCost(instrument);
  // A shape recurs across frets (A at capo 2 and G at capo 0 are both G):
  // each is searched once.
  std::unordered_map<std::string, std::vector<ShapeVoicing>> seen;
  shapes.voicings.resize(static_cast<std::size_t>(top) + 1);
  for (int fret = 0; fret <= top; ++fret) {
    for (const CapoChord& c : chords) {
      const int fifth = c.fifth < 0 ? c.fifth : ((c.fifth - fret) % 12 + 12) % 12;
      const std::string bar = ShapeBar(c.bar, fret);
      std::string key = bar;
      key += static_cast<char>('A' + fifth + 1);
      auto at = seen.find(key);
      if (at == seen.end()) {
        std::vector<ShapeVoicing> first = FirstVoicings(bar, fifth, instrument);
        for (ShapeVoicing& v : first) v.cost /= reference;
        at = seen.emplace(std::move(key), std::move(first)).first;
      }
      shapes.voicings[static_cast<std::size_t>(fret)].push_back(at->second);
    }
  }
  return shapes;
}

CapoChoice ScoreCapos(const CapoShapes& shapes, const CapoWeights& weights) {
  CapoChoice choice;
  choice.scores.assign(shapes.voicings.size(), 0.0);
  const bool played = std::any_of(shapes.shares.begin(), shapes.shares.end(), [](double s) { return s > 0; });
  for (std::size_t fret = 0; fret < shapes.voicings.size(); ++fret) {
    double sum = 0;
    if (played) {
      for (std::size_t i = 0; i < shapes.shares.size(); ++i) {
        if (shapes.shares[i] <= 0) continue;
        double difficulty = kNoVoicingCost;
        for (const ShapeVoicing& v : shapes.voicings[fret][i]) {
          difficulty = std::min(difficulty, v.cost + weights.barre * v.barres);
        }
        difficulty = std::max(weights.easy, difficulty);
        sum += shapes.shares[i] * difficulty;
      }
    }
    if (fret > 0) sum += weights.anyCapo + weights.perFret * static_cast<double>(fret);
    choice.scores[fret] = sum;
    if (sum < choice.scores[static_cast<std::size_t>(choice.best)]) choice.best = static_cast<int>(fret);
  }
  return choice;
}

CapoChoice ChooseCapo(std::span<const CapoChord> chords, const Instrument& instrument, int capoMax,
                      const CapoWeights& weights) {
  return ScoreCapos(ShapesAtCapos(chords, instrument, capoMax), weights);
}

}  // namespace quivanto

#include "fretboard/voicing_cost.h"

#include <algorithm>

namespace quivanto {

namespace {

constexpr int kMuted = -1;

// Fitted to chord books with players' charts held first (bench/voicing_book
// --fit; docs/VOICINGS.md), in the order of CostTerm: four strings none
// below C3, where every string should ring, and every other instrument.
constexpr CostTerms kFourHighStrings = {11, 9, 2, 2, 43, 59, 98, 0, 30, 3, -12, 4, 3, 0, 1, 2, 3};
constexpr CostTerms kOtherStrings = {5, 8, 0, 7, 8, 12, 46, 28, 1, 1, -4, 8, 3, 2, 5, 5, 7};

}  // namespace

CostTerms TermsOf(std::span<const std::int8_t> frets, const CostFacts& facts) {
  const int n = static_cast<int>(frets.size());
  int low = 99, high = 0, first = -1, last = -1, mutes = 0, opens = 0, sounding = 0;
  for (int s = 0; s < n; ++s) {
    const int f = frets[s];
    if (f == kMuted) {
      ++mutes;
      continue;
    }
    if (first < 0) first = s;
    last = s;
    ++sounding;
    if (f == 0) ++opens;
    if (f > 0) low = std::min(low, f), high = std::max(high, f);
  }
  CostTerms t{};
  if (first < 0) {
    t[kTermBassMutes] = n;
    return t;
  }
  // A string ringing open holds the hand at the nut.
  const int position = high == 0 ? 0 : opens > 0 ? 1 : low;
  t[kTermPosition] = position;
  t[kTermReach] = high == 0 ? 0 : opens > 0 ? high : high - low + 1;
  t[kTermFingers] = facts.fingers;
  t[kTermBarres] = facts.barres;
  t[kTermBassMutes] = first;
  t[kTermTrebleMutes] = n - 1 - last;
  t[kTermInnerMutes] = mutes - first - (n - 1 - last);
  t[kTermFragment] = sounding == 3 && n >= 5;
  t[kTermFifthLeftOut] = facts.fifthLeftOut;
  t[kTermOpen] = opens > 0;
  // Nothing open and the bass at the lowest fret: the shape moves to any
  // key unchanged, as the E- and A-shape barres do.
  t[kTermMovable] = opens == 0 && frets[first] == low && position >= 2 && position <= 8;
  t[kTermDoubled] = facts.doubled;
  int firstFretted = -1, lastFretted = -1;
  for (int s = 0; s < n; ++s) {
    if (frets[s] > 0) lastFretted = s, firstFretted = firstFretted < 0 ? s : firstFretted;
  }
  for (int s = firstFretted + 1; firstFretted >= 0 && s < lastFretted; ++s) t[kTermOpenInside] += frets[s] == 0;
  int next = first + 1;
  while (next < n && frets[next] == kMuted) ++next;
  if (next < n && frets[first] > 0 && frets[next] > 0) t[kTermBassStep] = std::max(0, frets[first] - frets[next] - 1);
  for (int f = low; f <= high && high > 0; ++f) {
    int runs = 0;
    bool inRun = false;
    for (int s = 0; s < n; ++s) {
      if (frets[s] == f && !inRun) ++runs;
      if (frets[s] == f) inRun = true;
      if (frets[s] < f) inRun = false;
    }
    t[kTermSplitFrets] += runs > 1;
  }
  t[kTermFifthLowest] = facts.lowest == LowestTone::kFifth;
  t[kTermOtherLowest] = facts.lowest == LowestTone::kOther;
  return t;
}

const CostTerms& CostWeights(std::span<const int> pitches) {
  constexpr int kC3 = 48;
  const bool ringing = pitches.size() == 4 && *std::min_element(pitches.begin(), pitches.end()) >= kC3;
  return ringing ? kFourHighStrings : kOtherStrings;
}

int ShapeCost(std::span<const std::int8_t> frets, const CostFacts& facts, const CostTerms& weights) {
  const CostTerms t = TermsOf(frets, facts);
  int cost = 0;
  for (int i = 0; i < kTermCount; ++i) cost += weights[i] * t[i];
  return std::max(cost, 0);
}

}  // namespace quivanto

// The capo chooser and the key finder measured on a folder of real songs:
// how often the author's {capo} is chosen from the sounding chords alone,
// and how often the key found is the song's {key}.  The songs are split in
// two by name, alternately: the first half fits the score's weights by a
// search over a grid, the second measures them; both figures are printed,
// for the weights the program ships and for the fitted ones.
//
//   build/bench/capo_songs FOLDER [--instrument-pitches 67,60,64,69] [--fit likelihood] [--fit-fret] [--key-free]
//
// FOLDER is read with its subfolders.  A `manifest.tsv` in a folder
// (file, repository, path, capo, where the capo was stated, key, instrument)
// gives the author's capo of its songs where a comment stated it; songs
// under a folder named `ukulele` are scored on a ukulele.  A song's
// collection is the part of its file name before "__", or its folder.
#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <map>
#include <optional>
#include <thread>
#include <chrono>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/key_finder.h"
#include "engine/notation.h"
#include "fretboard/capo_choice.h"
#include "song/song.h"
#include "song/song_capo.h"

namespace {

using namespace quivanto;

struct Sample {
  std::string name;
  std::string collection;
  bool ukulele = false;
  Song song;
  int capo = 0;                    // the author's
  FoundKey key;                    // the song's {key}, found false without one
  CapoShapes shapes;  // the sounding chords' shapes at capo 0 to 7
  std::vector<KeyChord> keyChords;
  std::vector<KeyChange> keyChanges;
};

const ScaleLibrary kNoScales;

// A song of the folder (or a clear case) with what the measures need.
Sample SampleOf(const std::string& name, const std::string& text, const Instrument& instrument,
                int capo = -1) {
  SongReadOptions options;
  options.chordError = [](std::string_view chord) -> std::string {
    const std::optional<std::string> text = EngineText(chord);
    if (!text) return "not a chord symbol";
    NoLookupEffects none;
    return ReadChord(*text, Notation::kLeadSheet, kNoScales, none).error;
  };
  SongFile file = ReadSongs(text, name, options);
  Sample s;
  s.name = name;
  s.song = std::move(file.songs.front());
  if (capo >= 0) s.song.meta.capoFret = capo;
  s.capo = s.song.meta.capoFret;
  s.key = ParseKey(s.song.meta.key);
  s.shapes = ShapesAtCapos(SoundingChords(s.song, Notation::kLeadSheet, kNoScales), instrument, kDefaultCapoMax);
  s.keyChords = KeyChordsOf(s.song, Notation::kLeadSheet, kNoScales);
  s.keyChanges = KeyChangesOf(s.song, Notation::kLeadSheet, kNoScales);
  return s;
}

const Instrument kUkulele{"ukulele", {67, 60, 64, 69}, 15, true};

// The capos a folder's manifest.tsv states, by file name.
std::map<std::string, int> ManifestCapos(const std::filesystem::path& folder) {
  std::map<std::string, int> capos;
  std::ifstream in(folder / "manifest.tsv");
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::stringstream cells(line);
    for (std::string f; std::getline(cells, f, '\t');) fields.push_back(f);
    if (fields.size() < 4 || fields[3].empty() || !std::isdigit(static_cast<unsigned char>(fields[3][0]))) continue;
    capos[fields[0]] = std::stoi(fields[3]);
  }
  return capos;
}

// A chord sheet given a `{capo: N}` first line would read as ChordPro and
// lose its chords: the line is taken off and its capo kept.
std::string SheetWithoutCapoLine(const std::string& text, int* capo) {
  if (text.rfind("{capo:", 0) != 0) return text;
  const std::size_t end = text.find('\n');
  const std::string rest = end == std::string::npos ? "" : text.substr(end + 1);
  if (rest.find("\n{") != std::string::npos || rest.rfind("{", 0) == 0 || rest.find('[') != std::string::npos) return text;
  *capo = std::atoi(text.c_str() + 6);
  return rest;
}

std::vector<Sample> ReadFolder(const std::string& folder, const Instrument& instrument) {
  std::vector<std::filesystem::path> paths;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder, std::filesystem::directory_options::follow_directory_symlink)) {
    const std::string ext = e.path().extension().string();
    if (ext == ".cho" || ext == ".pro" || ext == ".chordpro" || ext == ".chopro" || ext == ".crd" || ext == ".txt") {
      paths.push_back(e.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  std::map<std::filesystem::path, std::map<std::string, int>> manifests;
  std::vector<Sample> samples;
  for (const auto& p : paths) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto [m, added] = manifests.try_emplace(p.parent_path());
    if (added) m->second = ManifestCapos(p.parent_path());
    const std::string file = p.filename().string();
    int capo = m->second.count(file) != 0 ? m->second.at(file) : -1;
    std::string text = bytes.str();
    if (p.extension() == ".txt") text = SheetWithoutCapoLine(text, &capo);
    const std::string relative = p.lexically_relative(folder).string();
    const bool ukulele = relative.find("ukulele/") != std::string::npos;
    Sample s = SampleOf(relative, text, ukulele ? kUkulele : instrument, capo);
    if (s.keyChords.empty()) continue;
    s.ukulele = ukulele;
    const std::size_t cut = file.find("__");
    s.collection = cut == std::string::npos ? std::filesystem::path(relative).parent_path().string()
                                            : file.substr(0, cut);
    samples.push_back(std::move(s));
  }
  return samples;
}

struct Figures {
  int all = 0, with = 0, without = 0;           // songs
  int chosen = 0, chosenWith = 0, chosenWithout = 0, twoBest = 0;
  int keyed = 0, keyFound = 0;
  int keyEither = 0;  // found, or a capoed song's {key} naming the key it sounds in
  double sureRight = 0, sureWrong = 0;  // the finder's confidence summed, where it is right and wrong
  double Share(int a, int b) const { return b == 0 ? 0 : 100.0 * a / b; }
  double Objective() const {
    return Share(chosenWith, with) + Share(chosenWithout, without) + Share(chosen, all) + Share(twoBest, with);
  }
};

// The chooser's fret, and in `second` the next lowest score's (the lower fret on a tie).
int Best(const Sample& s, const CapoWeights& w, int* second = nullptr) {
  const CapoChoice choice = ScoreCapos(s.shapes, w);
  if (second != nullptr) {
    *second = -1;
    for (std::size_t f = 0; f < choice.scores.size(); ++f) {
      if (static_cast<int>(f) == choice.best) continue;
      if (*second < 0 || choice.scores[f] < choice.scores[static_cast<std::size_t>(*second)]) *second = static_cast<int>(f);
    }
  }
  return choice.best;
}

bool SameKey(const FoundKey& a, const FoundKey& b) { return a.tonic == b.tonic && a.minor == b.minor; }

// The capo's figures of a set, for CountKeys to add to or alone for the capo's fit.
void CountCapos(const std::vector<const Sample*>& set, const CapoWeights& cw, Figures& f) {
  for (const Sample* s : set) {
    int second = -1;
    const bool hit = Best(*s, cw, &second) == s->capo;
    ++f.all;
    f.chosen += hit;
    if (s->capo > 0) {
      ++f.with;
      f.chosenWith += hit;
      f.twoBest += hit || second == s->capo;
    } else {
      ++f.without;
      f.chosenWithout += hit;
    }
  }
}

void CountKeys(const std::vector<const Sample*>& set, const KeyWeights& kw, Figures& f) {
  for (const Sample* s : set) {
    if (!s->key.found) continue;
    ++f.keyed;
    const FoundKey found = FindKey(s->keyChords, kw, s->keyChanges);
    const bool right = SameKey(found, s->key);
    f.keyFound += right;
    FoundKey sounding = found;
    sounding.tonic = (found.tonic + s->capo) % 12;
    f.keyEither += right || (s->capo > 0 && SameKey(sounding, s->key));
    (right ? f.sureRight : f.sureWrong) += found.confidence;
  }
}

Figures Measure(const std::vector<const Sample*>& set, const CapoWeights& cw, const KeyWeights& kw) {
  Figures f;
  CountCapos(set, cw, f);
  CountKeys(set, kw, f);
  return f;
}

// Songs whose capo is plain to any player, each chord played once: a
// weight that gets one of them wrong is no candidate, however it scores.
// A ukulele's easy keys are not a guitar's.
struct ClearCase {
  const char* chords;
  bool ukulele;
  std::vector<int> capos;  // any of these
};
const ClearCase kClearCases[] = {
    {"G C", false, {0}},        {"G C D Em", false, {0}},       {"C F G Am", false, {0}},
    {"E A B7 C#m", false, {0}}, {"D G A Bm", false, {0}},       {"Eb Ab Bb Cm", false, {1, 3}},
    {"Eb Ab Bb7 Cm Eb Fm", false, {1, 3}}, {"Eb Ab Bb", false, {1, 3}},
    {"E A B7 C#m", true, {4}},  {"D G A Bm", true, {2}},        {"C F G Am", true, {0}},
};

// The clear case as a song, each chord on a line of its own.
std::string ClearSong(const char* chords) {
  std::string song;
  std::stringstream words(chords);
  for (std::string w; words >> w;) song += "[" + w + "]la\n";
  return song;
}

bool KeepsClearCases(const std::vector<Sample>& clear, const CapoWeights& w) {
  for (std::size_t i = 0; i < clear.size(); ++i) {
    const std::vector<int>& capos = kClearCases[i].capos;
    if (std::find(capos.begin(), capos.end(), Best(clear[i], w)) == capos.end()) return false;
  }
  return true;
}

// How likely the authors' capos are if a player picks fret f with a
// chance growing as exp(-score / t): the log of it, each song weighing as
// much as the other songs of its kind (with a capo, without) together, at
// the best t.  Smoother than counting hits, so less given to fitting the
// few songs at hand.
double LogLikelihood(const std::vector<const Sample*>& set, const CapoWeights& w) {
  int with = 0;
  for (const Sample* s : set) with += s->capo > 0;
  const int without = static_cast<int>(set.size()) - with;
  constexpr std::array<double, 5> kSpreads = {0.03, 0.05, 0.08, 0.12, 0.2};
  std::array<double, kSpreads.size()> sums{};
  for (const Sample* s : set) {
    const std::vector<double> scores = ScoreCapos(s->shapes, w).scores;
    if (static_cast<std::size_t>(s->capo) >= scores.size()) continue;
    const double low = *std::min_element(scores.begin(), scores.end());
    for (std::size_t i = 0; i < kSpreads.size(); ++i) {
      double z = 0;
      for (const double x : scores) z += std::exp(-(x - low) / kSpreads[i]);
      const double p = std::exp(-(scores[static_cast<std::size_t>(s->capo)] - low) / kSpreads[i]) / z;
      sums[i] += std::log(p) / (s->capo > 0 ? with : without);
    }
  }
  return *std::max_element(sums.begin(), sums.end());
}

bool gLikelihood = false;  // --fit likelihood
bool gFitFret = false;     // --fit-fret: the weight of each fret fitted too
bool gKeyRule = true;      // --key-free: the key's weights fitted without the clear keys or the cadences

// The grid's point of the highest score, the first of equals; score gives
// nullopt for a point that is no candidate.  The points are scored on
// every core.
template <typename Weights, typename Score>
Weights BestOnGrid(const std::vector<Weights>& grid, Score score) {
  std::vector<double> scores(grid.size(), -1e300);
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) {
    workers.emplace_back([&] {
      for (std::size_t i; (i = next++) < grid.size();) scores[i] = score(grid[i]).value_or(-1e300);
    });
  }
  for (std::thread& w : workers) w.join();
  Weights best{};
  double bestScore = -1e300;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (scores[i] > bestScore + 1e-9) {
      bestScore = scores[i];
      best = grid[i];
    }
  }
  return best;
}

// The grid's best capo weights on a set: the sum of the shares chosen (all
// songs, with a capo, without, the author's in the two best), or with
// --fit likelihood the LogLikelihood, among the weights that keep the clear
// cases.
CapoWeights FitCapo(const std::vector<const Sample*>& set, const std::vector<Sample>& clear) {
  // Unless --fit-fret, the fret's own weight only breaks ties: not fitted.
  const std::vector<double> perFrets =
      gFitFret ? std::vector<double>{0, 0.02, 0.04, 0.06, 0.08, 0.1} : std::vector<double>{CapoWeights{}.perFret};
  std::vector<CapoWeights> grid;
  for (int barre = 0; barre <= 8; ++barre) {
    for (int easy = 0; easy <= 14; ++easy) {
      for (int anyCapo = 0; anyCapo <= 12; ++anyCapo) {
        for (const double perFret : perFrets) grid.push_back({perFret, anyCapo * 0.05, easy * 0.1, barre * 0.1});
      }
    }
  }
  return BestOnGrid(grid, [&](const CapoWeights& w) -> std::optional<double> {
    if (!KeepsClearCases(clear, w)) return std::nullopt;
    if (gLikelihood) return LogLikelihood(set, w);
    Figures f;
    CountCapos(set, w, f);
    return f.Objective();
  });
}

// How likely the songs' keys are if each key is taken with a chance
// growing as exp(score / t), the log of it over the songs, at the best t:
// scaling every weight up makes no key likelier, so it breaks the ties of
// counting hits without favouring large weights.
double KeyLikelihood(const std::vector<const Sample*>& set, const KeyWeights& kw, double* bestT = nullptr) {
  constexpr std::array<double, 10> kSpreads = {0.025, 0.05, 0.075, 0.1, 0.15, 0.2, 0.3, 0.4, 0.6, 0.8};
  std::array<double, kSpreads.size()> sums{};
  for (const Sample* s : set) {
    if (!s->key.found) continue;
    const std::array<double, 24> scores = KeyScores(s->keyChords, kw, s->keyChanges);
    const double top = *std::max_element(scores.begin(), scores.end());
    const std::size_t right = static_cast<std::size_t>(s->key.tonic + (s->key.minor ? 12 : 0));
    for (std::size_t i = 0; i < kSpreads.size(); ++i) {
      double z = 0;
      for (const double x : scores) z += std::exp((x - top) / kSpreads[i]);
      sums[i] += (scores[right] - top) / kSpreads[i] - std::log(z);
    }
  }
  const std::size_t best = static_cast<std::size_t>(std::max_element(sums.begin(), sums.end()) - sums.begin());
  if (bestT != nullptr) *bestT = kSpreads[best];
  return sums[best];
}

// Songs whose key is plain to any player: weights that read one of them
// wrong, or by a hair (kClearMargin), are no candidate.  A hymn that
// opens on its dominant, its lines starting on it, and ends on its tonic is
// in the tonic's key.
struct ClearKey {
  const char* chords;  // played in turn, each once, or a song's lines
  const char* key;
};
const ClearKey kClearKeys[] = {
    {"G C F C G C G C F C G C C F C G C", "C"},
    {"[G]Morning light [C]over the hills and [F]fields\nSo [C]far the [G]rivers run to [C]sea\n"
     "[G]Evening [C]stars above the [F]quiet lands\nAnd [C]all the [G]world is [C]home\n"
     "So [C]sing the [F]morning [C]song\nSo [G]sing the evening [C]song\n",
     "C"},
    {"C F G C Am F G C", "C"},
    {"Am Dm Am E7 Am F G Am", "Am"},
    {"D G A7 D Bm G A D", "D"},
    {"Em C B7 Em Am B7 Em", "Em"},
};

// Each clear key as a song, for FindKey.
std::vector<Sample> ClearKeySongs() {
  std::vector<Sample> all;
  for (const ClearKey& c : kClearKeys) {
    const std::string text = std::string(c.chords).find('[') == std::string::npos ? ClearSong(c.chords) : c.chords;
    all.push_back(SampleOf("clear", text, StandardGuitar()));
  }
  return all;
}

constexpr double kClearMargin = 0.1;  // the right key's lead over the next

bool KeepsClearKeys(const std::vector<Sample>& clear, const KeyWeights& kw) {
  for (std::size_t i = 0; i < clear.size(); ++i) {
    const FoundKey right = ParseKey(kClearKeys[i].key);
    const std::array<double, 24> scores = KeyScores(clear[i].keyChords, kw, clear[i].keyChanges);
    const std::size_t at = static_cast<std::size_t>(right.tonic + (right.minor ? 12 : 0));
    for (std::size_t k = 0; k < scores.size(); ++k) {
      if (k != at && scores[k] > scores[at] - kClearMargin) return false;
    }
  }
  return true;
}

// The grid's best key weights on a set: the most keys found, among the
// weights that read the clear keys right.
KeyWeights FitKey(const std::vector<const Sample*>& set) {
  const std::vector<Sample> clear = ClearKeySongs();
  std::vector<KeyWeights> grid;
  for (double cadence = 0; cadence <= (gKeyRule ? 2.01 : 0.01); cadence += 0.2) {
    for (double first = 0; first <= 2.01; first += 0.1) {
      for (double last = 0; last <= 2.01; last += 0.1) {
        for (int tenths = -10; tenths <= 0; ++tenths) {
          KeyWeights kw{first, last, tenths / 10.0};
          kw.cadence = cadence;
          grid.push_back(kw);
        }
      }
    }
  }
  KeyWeights best = BestOnGrid(grid, [&](const KeyWeights& kw) -> std::optional<double> {
    if (gKeyRule && !KeepsClearKeys(clear, kw)) return std::nullopt;
    // The most keys found; among as many, the likeliest song's keys.
    Figures f;
    CountKeys(set, kw, f);
    return f.keyFound + 1e-3 * KeyLikelihood(set, kw);
  });
  // How sure the finder says it is: the spread at which the keys are likeliest.
  KeyLikelihood(set, best, &best.spread);
  return best;
}

void Print(const char* what, const Figures& f) {
  std::printf("%-22s songs %3d  capo chosen %5.1f %%  with a capo %5.1f %% (%d)  without %5.1f %% (%d)  "
              "in the two best %5.1f %%  key %5.1f %% (%d)\n",
              what, f.all, f.Share(f.chosen, f.all), f.Share(f.chosenWith, f.with), f.with,
              f.Share(f.chosenWithout, f.without), f.without, f.Share(f.twoBest, f.with), f.Share(f.keyFound, f.keyed),
              f.keyed);
  std::printf("%-22s key = {key}, a capoed song's {key} taken as the shapes' or the sound's: %.1f %%\n", "",
              f.Share(f.keyEither, f.keyed));
  const int wrong = f.keyed - f.keyFound;
  std::printf("%-22s the key finder's confidence: %.0f %% on average where right, %.0f %% where wrong\n", "",
              f.keyFound == 0 ? 0 : 100 * f.sureRight / f.keyFound, wrong == 0 ? 0 : 100 * f.sureWrong / wrong);
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: capo_songs FOLDER [--instrument-pitches P,P,...] [--fit likelihood] [--fit-fret] [--key-free]\n";
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  Instrument instrument = StandardGuitar();
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--key-free") {
      gKeyRule = false;
    } else if (arg == "--fit-fret") {
      gFitFret = true;
    } else if (arg == "--fit" && hasValue && std::string(argv[i + 1]) == "likelihood") {
      gLikelihood = true;
      ++i;
    } else if (arg == "--instrument-pitches" && hasValue) {
      instrument.pitches.clear();
      std::stringstream list(argv[++i]);
      for (std::string p; std::getline(list, p, ',');) instrument.pitches.push_back(std::stoi(p));
    } else {
      std::fprintf(stderr, "capo_songs: cannot read the option '%s'\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  if (!std::filesystem::is_directory(argv[1])) {
    std::fprintf(stderr, "capo_songs: %s is no folder\n", argv[1]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::vector<Sample> samples = ReadFolder(argv[1], instrument);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  // The chooser alone, as --capo best runs it: 300 songs, the folder's
  // over and over, each from its text (nothing kept from song to song).
  const auto timed = std::chrono::steady_clock::now();
  constexpr std::size_t kTimedSongs = 300;
  int sink = 0;
  for (std::size_t i = 0; !samples.empty() && i < kTimedSongs; ++i) {
    sink += ChooseSongCapo(samples[i % samples.size()].song, instrument, kDefaultCapoMax, Notation::kLeadSheet,
                           kNoScales).best;
  }
  const double chooseMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - timed).count();
  std::printf("--capo best on %zu songs: %.1f ms, %.3f ms a song (%d)\n", kTimedSongs, chooseMs,
              chooseMs / static_cast<double>(kTimedSongs), sink % 2);

  std::vector<const Sample*> fit, held;
  for (std::size_t i = 0; i < samples.size(); ++i) (i % 2 == 0 ? fit : held).push_back(&samples[i]);

  // The clear cases are a guitar's and a ukulele's.
  std::vector<Sample> clear;
  for (const ClearCase& c : kClearCases) {
    clear.push_back(SampleOf("clear", ClearSong(c.chords), c.ukulele ? kUkulele : StandardGuitar()));
  }
  const CapoWeights bestCapo = FitCapo(fit, clear);
  const KeyWeights bestKey = FitKey(fit);
  std::printf("%zu songs read and scored in %.1f ms, %.3f ms a song\n", samples.size(), ms,
              samples.empty() ? 0 : ms / static_cast<double>(samples.size()));
  std::printf("shipped weights: capo %.2f a fret + %.2f, easy below %.1f, barre %.1f; key first %.2f last %.2f outside %.2f cadence %.2f spread %.3f\n",
              CapoWeights{}.perFret, CapoWeights{}.anyCapo, CapoWeights{}.easy, CapoWeights{}.barre, KeyWeights{}.firstTonic,
              KeyWeights{}.lastTonic, KeyWeights{}.outside, KeyWeights{}.cadence, KeyWeights{}.spread);
  std::printf("shipped weights read the clear keys: %s\n", KeepsClearKeys(ClearKeySongs(), {}) ? "yes" : "no");
  std::printf("shipped weights keep the clear cases: %s\n", KeepsClearCases(clear, {}) ? "yes" : "no");
  Print("fitting half, shipped", Measure(fit, {}, {}));
  Print("held out, shipped", Measure(held, {}, {}));
  std::printf("fitted weights: capo %.2f a fret + %.2f, easy below %.1f, barre %.1f; key first %.2f last %.2f outside %.2f cadence %.2f spread %.3f\n",
              bestCapo.perFret, bestCapo.anyCapo, bestCapo.easy, bestCapo.barre, bestKey.firstTonic, bestKey.lastTonic,
              bestKey.outside, bestKey.cadence, bestKey.spread);
  Print("fitting half, fitted", Measure(fit, bestCapo, bestKey));
  Print("held out, fitted", Measure(held, bestCapo, bestKey));
  // The halves swapped: how much the figures owe to which songs fell where.
  const CapoWeights swappedCapo = FitCapo(held, clear);
  const KeyWeights swappedKey = FitKey(held);
  std::printf("swapped: fitted on the second half: capo %.2f a fret + %.2f, easy below %.1f, barre %.1f; key first %.2f last %.2f outside %.2f cadence %.2f spread %.3f\n",
              swappedCapo.perFret, swappedCapo.anyCapo, swappedCapo.easy, swappedCapo.barre, swappedKey.firstTonic,
              swappedKey.lastTonic, swappedKey.outside, swappedKey.cadence, swappedKey.spread);
  Print("first half, swapped", Measure(fit, swappedCapo, swappedKey));
  // A ceiling: the capo most authors chose for each key the songs sound in,
  // counted on the very songs it is read from.  No choice made from the
  // key alone does better; a capo set for the singer's key over open shapes
  // caps it.
  std::map<std::pair<int, bool>, std::map<int, int>> capoByKey;
  for (const Sample& s : samples) {
    const FoundKey k = FindKey(s.keyChords, {}, s.keyChanges);
    ++capoByKey[{(k.tonic + s.capo) % 12, k.minor}][s.capo];
  }
  Figures ceiling;
  for (const auto& [key, capos] : capoByKey) {
    const auto most = std::max_element(capos.begin(), capos.end(), [](auto& a, auto& b) { return a.second < b.second; });
    for (const auto& [capo, n] : capos) {
      ceiling.all += n;
      (capo > 0 ? ceiling.with : ceiling.without) += n;
      if (capo == most->first) {
        ceiling.chosen += n;
        (capo > 0 ? ceiling.chosenWith : ceiling.chosenWithout) += n;
      }
    }
  }
  std::printf("ceiling, each sounding key's most common capo, all songs: capo chosen %.1f %%  with a capo %.1f %% (%d)  without %.1f %% (%d)\n",
              ceiling.Share(ceiling.chosen, ceiling.all), ceiling.Share(ceiling.chosenWith, ceiling.with), ceiling.with,
              ceiling.Share(ceiling.chosenWithout, ceiling.without), ceiling.without);
  // Each collection's held-out songs under the weights fitted on the first half.
  std::map<std::string, std::vector<const Sample*>> byCollection;
  for (const Sample* s : held) byCollection[s->collection].push_back(s);
  for (const auto& [name, set] : byCollection) {
    const Figures f = Measure(set, bestCapo, bestKey);
    std::printf("  held out of %-40s songs %3d  capo chosen %5.1f %%  with %5.1f %% (%d)  without %5.1f %% (%d)  two best %5.1f %%\n",
                name.c_str(), f.all, f.Share(f.chosen, f.all), f.Share(f.chosenWith, f.with), f.with,
                f.Share(f.chosenWithout, f.without), f.without, f.Share(f.twoBest, f.with));
  }
  // Each song with the fitted weights: the author's capo, the two best, the keys.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Sample& s = samples[i];
    int second = -1;
    const int best = Best(s, bestCapo, &second);
    const FoundKey k = FindKey(s.keyChords, bestKey, s.keyChanges);
    FoundKey sounding = k;
    sounding.tonic = (k.tonic + s.capo) % 12;
    std::printf("  %s %-32s capo %d chose %d then %d%s  key %-4s found %-4s%s  sounds %s\n", i % 2 == 0 ? "fit " : "held",
                s.name.c_str(), s.capo, best, second, best == s.capo ? "" : " *", s.song.meta.key.c_str(),
                KeyName(k).c_str(), !s.key.found || SameKey(k, s.key) ? "" : " *", KeyName(sounding).c_str());
  }
  return 0;
}

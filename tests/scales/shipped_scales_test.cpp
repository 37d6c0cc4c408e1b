// The shipped Scale.txt: every entry's bar against its formula, written here
// on its own, and the rules that keep every key findable.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/harmony.h"
#include "engine/messages.h"
#include "engine/text.h"

namespace quivanto {
namespace {

struct ShippedScale {
  const char* key;
  const char* degrees;  // "1 2 b3 4 5 6 b7"; b and # as often as needed
};

// The library a user gets, the church modes first: the bare "sc" takes the
// first entry.
constexpr ShippedScale kScales[] = {
    {"scIonian", "1 2 3 4 5 6 7"},
    {"scDorian", "1 2 b3 4 5 6 b7"},
    {"scPhrygian", "1 b2 b3 4 5 b6 b7"},
    {"scLydian", "1 2 3 #4 5 6 7"},
    {"scMixolydian", "1 2 3 4 5 6 b7"},
    {"scAeolian", "1 2 b3 4 5 b6 b7"},
    {"scLocrian", "1 b2 b3 4 b5 b6 b7"},
    // Aliases above every longer key they begin, so that a typed
    // scMajor is not taken for scMajorPentatonic.
    {"scMajor", "1 2 3 4 5 6 7"},
    {"scMinor", "1 2 b3 4 5 b6 b7"},
    {"scHarmonicMinor", "1 2 b3 4 5 b6 7"},
    {"scLocrian6", "1 b2 b3 4 b5 6 b7"},
    {"scMajorAugmented", "1 2 3 4 #5 6 7"},
    {"scDorian#4", "1 2 b3 #4 5 6 b7"},
    {"scPhrygianDominant", "1 b2 3 4 5 b6 b7"},
    {"scLydian#9", "1 #2 3 #4 5 6 7"},
    {"scUltralocrian", "1 b2 b3 b4 b5 b6 bb7"},
    {"scMelodicMinor", "1 2 b3 4 5 6 7"},
    {"scDorianb2", "1 b2 b3 4 5 6 b7"},
    {"scLydianAugmented", "1 2 3 #4 #5 6 7"},
    {"scLydianDominant", "1 2 3 #4 5 6 b7"},
    {"scMixolydianb6", "1 2 3 4 5 b6 b7"},
    {"scLocrian#2", "1 2 b3 4 b5 b6 b7"},
    {"scAltered", "1 b2 #2 3 #4 b6 b7"},
    {"scHarmonicMajor", "1 2 3 4 5 b6 7"},
    {"scMajorPentatonic", "1 2 3 5 6"},
    {"scMinorPentatonic", "1 b3 4 5 b7"},
    {"scEgyptian", "1 2 4 5 b7"},
    {"scMalkosRaga", "1 b3 4 b6 b7"},
    {"scMinorSixPentatonic", "1 b3 4 5 6"},
    {"scMixolydianPentatonic", "1 3 4 5 b7"},
    {"scMajorBlues", "1 2 b3 3 5 6"},
    {"scMinorBlues", "1 b3 4 b5 5 b7"},
    {"scWholeTone", "1 2 3 #4 #5 #6"},
    {"scDiminished", "1 2 b3 4 b5 b6 6 7"},
    {"scHalfWholeDiminished", "1 b2 b3 3 #4 5 6 b7"},
    {"scBebop", "1 2 3 4 5 6 b7 7"},
    {"scBebopMajor", "1 2 3 4 5 #5 6 7"},
    {"scBebopMinor", "1 2 b3 3 4 5 6 b7"},
    {"scChromatic", "1 b2 2 b3 3 4 b5 5 b6 6 b7 7"},
    {"scAugmented", "1 #2 3 5 #5 7"},
    {"scHirajoshi", "1 2 b3 5 b6"},
    {"scIn", "1 b2 4 5 b7"},
    {"scYo", "1 2 4 5 6"},
    {"scRyukyu", "1 3 4 5 7"},
    {"scIwato", "1 b2 4 b5 b7"},
    {"scKumoijoshi", "1 b2 4 5 b6"},
    {"scHungarianMinor", "1 2 b3 #4 5 b6 7"},
    {"scHungarianMajor", "1 #2 3 #4 5 6 b7"},
    {"scDoubleHarmonicMajor", "1 b2 3 4 5 b6 7"},
    {"scNeapolitanMajor", "1 b2 b3 4 5 6 7"},
    {"scNeapolitanMinor", "1 b2 b3 4 5 b6 7"},
    {"scPersian", "1 b2 3 4 b5 b6 7"},
    {"scEnigmatic", "1 b2 3 #4 #5 #6 7"},
    {"scPrometheus", "1 2 3 #4 6 b7"},
};

constexpr const char* kLabels[12] = {"p1", "m2", "M2", "m3", "M3", "p4", "tt", "p5", "m6", "M6", "m7", "M7"};

// The window's memo is 337 pixels wide at 6 pixels a column, less its border;
// a wider line may wrap, and a comment's tail would then count as library text.
constexpr std::size_t kMemoColumns = 54;

// Semitones above the root of "b3", "#4", "bb7"; -1 for anything else.
int DegreeSemitones(std::string_view degree) {
  static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  int shift = 0;
  while (!degree.empty() && (degree[0] == 'b' || degree[0] == '#')) {
    shift += degree[0] == 'b' ? -1 : 1;
    degree.remove_prefix(1);
  }
  if (degree.size() != 1 || degree[0] < '1' || degree[0] > '7') return -1;
  return (kMajor[degree[0] - '1'] + shift + 12) % 12;
}

// Root-relative bar of a degree formula; "" when a degree is malformed.
std::string BarOf(std::string_view degrees) {
  std::vector<bool> on(12, false);
  for (std::size_t from = 0; from < degrees.size();) {
    std::size_t to = std::min(degrees.find(' ', from), degrees.size());
    const int s = DegreeSemitones(degrees.substr(from, to - from));
    if (s < 0) return "";
    on[s] = true;
    from = to + 1;
  }
  std::string bar;
  for (int i = 0; i < 12; ++i) bar += std::string(on[i] ? kLabels[i] : "  ") + "|";
  return bar;
}

bool IsComment(std::string_view line) { return !line.empty() && line[0] == '>'; }

bool IsScAt(std::string_view line, std::size_t i) {
  return i + 1 < line.size() && (line[i] == 's' || line[i] == 'S') && (line[i + 1] == 'c' || line[i + 1] == 'C');
}

// Every "sc" of a line in any case, at character boundaries: the key (sc and
// the name characters behind it) or, for a stray "sc", just those two.
std::vector<std::string> ScRuns(std::string_view line) {
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < line.size();) {
    if (IsScAt(line, i)) {
      std::size_t e = i + 2;
      while (e < line.size() && IsNameChar(line[e])) ++e;
      runs.emplace_back(line.substr(i, e - i));
      i = e;
    } else {
      i += IsCp932LeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
    }
  }
  return runs;
}

struct ShippedFile {
  std::vector<std::string> lines;  // CP932, comments as written
  std::string error;               // where the file cannot be read or converted
};

ShippedFile Load() {
  ShippedFile f;
  std::ifstream in(QUIVANTO_SCALE_FILE, std::ios::binary);
  if (!in) {
    f.error = std::string(QUIVANTO_SCALE_FILE) + ": cannot be read";
    return f;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);

  // Strict: a character that has no CP932 form fails here instead of
  // becoming "?" as in the loader.
  iconv_t cd = iconv_open("CP932", "UTF-8");
  std::string out(bytes.size() * 2 + 4, '\0');
  char* from = bytes.data();
  std::size_t fromLeft = bytes.size();
  char* to = out.data();
  std::size_t toLeft = out.size();
  if (iconv(cd, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) {
    const auto line = 1 + std::count(bytes.data(), from, '\n');
    f.error = "data/Scale.txt:" + std::to_string(line) + ": no CP932 form (errno " + std::to_string(errno) + ")";
  }
  iconv_close(cd);
  out.resize(out.size() - toLeft);
  f.lines = SplitLines(out);
  return f;
}

const ShippedFile& Shipped() {
  static const ShippedFile file = Load();
  return file;
}

const ScaleLibrary& Library() {
  static const ScaleLibrary library = ScaleLibrary::FromLines(Shipped().lines);
  return library;
}

// Number of the line that holds `key` as its key, or -1.
int LineOfKey(std::string_view key) {
  const auto& lines = Shipped().lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsComment(lines[i])) continue;
    for (const auto& run : ScRuns(lines[i])) {
      if (run == key) return static_cast<int>(i);
    }
  }
  return -1;
}

std::string Where(std::size_t line) { return "data/Scale.txt:" + std::to_string(line + 1); }

class RecordingEffects final : public ScaleLookupEffects {
 public:
  void WriteStatus(std::string_view text) override { status.assign(text); }
  void SwitchHintTimerOff() override { timerOff = true; }
  std::string status;
  bool timerOff = false;
};

TEST(ShippedScaleFile, ConvertsToCp932WithoutLoss) {
  EXPECT_EQ(Shipped().error, "");
  EXPECT_FALSE(Shipped().lines.empty());
}

TEST(ShippedScaleFile, EveryLineFitsTheWindowsMemo) {
  const auto& lines = Shipped().lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), kMemoColumns) << Where(i) << ": " << lines[i];
  }
}

TEST(ShippedScaleFile, ScStandsOnlyInKeysOnePerTitleLine) {
  const auto& lines = Shipped().lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsComment(lines[i])) continue;
    const auto runs = ScRuns(lines[i]);
    EXPECT_LE(runs.size(), 1u) << Where(i) << ": more than one sc: " << lines[i];
    for (const auto& run : runs) {
      EXPECT_GT(run.size(), 2u) << Where(i) << ": sc outside a key: " << lines[i];
    }
  }
}

TEST(ShippedScaleFile, EveryTitleLineHasAWellFormedBarBelow) {
  const auto& lines = Shipped().lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsComment(lines[i]) || ScRuns(lines[i]).empty()) continue;
    ASSERT_LT(i + 1, lines.size()) << Where(i) << ": title on the last line";
    const std::string& bar = lines[i + 1];
    ASSERT_EQ(bar.size(), 36u) << Where(i + 1) << ": " << bar;
    EXPECT_EQ(bar.substr(0, 2), "p1") << Where(i + 1) << ": no root";
    for (std::size_t cell = 0; cell < 12; ++cell) {
      const std::string content = bar.substr(cell * 3, 2);
      EXPECT_TRUE(content == "  " || content == kLabels[cell])
          << Where(i + 1) << ": cell " << cell << " holds \"" << content << "\"";
      EXPECT_EQ(bar[cell * 3 + 2], '|') << Where(i + 1) << ": cell " << cell;
    }
  }
}

TEST(ShippedScaleFile, HoldsExactlyTheTablesScalesChurchModesFirst) {
  std::vector<std::string> inFile;
  for (const auto& line : Shipped().lines) {
    if (IsComment(line)) continue;
    for (const auto& run : ScRuns(line)) inFile.push_back(run);
  }
  const std::vector<std::string> churchModes = {"scIonian", "scDorian", "scPhrygian", "scLydian",
                                                "scMixolydian", "scAeolian", "scLocrian"};
  ASSERT_GE(inFile.size(), churchModes.size());
  EXPECT_EQ(std::vector<std::string>(inFile.begin(), inFile.begin() + 7), churchModes);

  std::vector<std::string> expected;
  for (const auto& s : kScales) expected.emplace_back(s.key);
  std::sort(inFile.begin(), inFile.end());
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> missing, unexpected;
  std::set_difference(expected.begin(), expected.end(), inFile.begin(), inFile.end(), std::back_inserter(missing));
  std::set_difference(inFile.begin(), inFile.end(), expected.begin(), expected.end(), std::back_inserter(unexpected));
  EXPECT_EQ(missing, std::vector<std::string>{}) << "keys of the table not in the file";
  EXPECT_EQ(unexpected, std::vector<std::string>{}) << "keys not in the table, or twice in the file";
}

// A key that begins a longer key above it is found only through the
// whole-name rule; the file does not lean on it, so older loaders find it too.
TEST(ShippedScaleFile, NoKeyBeginsALongerKeyAboveIt) {
  std::vector<std::string> above;
  for (const auto& line : Shipped().lines) {
    if (IsComment(line)) continue;
    for (const auto& run : ScRuns(line)) {
      const std::string key = AsciiLower(run);
      for (const auto& longer : above) {
        EXPECT_FALSE(longer.size() > key.size() && longer.compare(0, key.size(), key) == 0)
            << run << " begins " << longer << " above it";
      }
      above.push_back(key);
    }
  }
}

TEST(ShippedScaleFile, BareScTakesIonian) {
  for (const char* request : {"sc", "sc/E", "SC"}) {
    RecordingEffects effects;
    std::string bar = "stale";
    LookUpScale(request, bar, Library(), effects);
    EXPECT_EQ(bar, BarOf("1 2 3 4 5 6 7")) << request;
    EXPECT_EQ(effects.status, kScalePrompt) << request;
  }
}

struct WindowExample {
  const char* chord;
  const char* bar;  // absolute
};

TEST(ShippedScaleFile, WindowsOwnExamplesShowDorian) {
  // "Quivanto - スケール名 : scDorian ドリアン 1 2 b3 4 5 6 b7"
  const std::string dorian = std::string(kScaleFoundPrefix) + "scDorian \203h\203\212\203A\203\223 1 2 b3 4 5 6 b7";
  const WindowExample examples[] = {
      {"DscDorian", "m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|"},
      // E F# G A B C# D above B flat, the bass added as p1.
      {"EscDorian/Bb", "  |m3|M3|  |tt|  |m6|M6|  |M7|p1|m2|"},
  };
  for (const auto& e : examples) {
    RecordingEffects effects;
    std::string bar;
    ChordToBar(e.chord, bar, Library(), effects);
    EXPECT_EQ(bar, e.bar) << e.chord;
    EXPECT_EQ(effects.status, dorian) << e.chord;
    EXPECT_TRUE(effects.timerOff) << e.chord;
  }
}

void PrintTo(const ShippedScale& s, std::ostream* os) { *os << s.key << " " << s.degrees; }

class ShippedScaleTest : public ::testing::TestWithParam<ShippedScale> {};

TEST_P(ShippedScaleTest, KeyFindsItsOwnBar) {
  const ShippedScale& s = GetParam();
  const std::string expected = BarOf(s.degrees);
  ASSERT_EQ(expected.size(), 36u) << "malformed formula in the test: " << s.degrees;
  const int line = LineOfKey(s.key);
  ASSERT_GE(line, 0) << s.key << " is not in the file";
  const std::string& title = Shipped().lines[line];

  EXPECT_EQ(Library().Find(AsciiLower(s.key)).titleLine, static_cast<std::size_t>(line));
  RecordingEffects effects;
  std::string bar = "stale";
  LookUpScale(s.key, bar, Library(), effects);
  EXPECT_EQ(bar, expected) << Where(line + 1);
  EXPECT_EQ(effects.status, std::string(kScaleFoundPrefix) + title);
  EXPECT_TRUE(effects.timerOff);

  // A formula on the title line is what the user reads: it must be this one.
  if (std::size_t p = title.find(" 1 "); p != std::string::npos) {
    const std::string shown = title.substr(p + 1);
    EXPECT_TRUE(shown.compare(0, std::strlen(s.degrees), s.degrees) == 0 &&
                (shown.size() == std::strlen(s.degrees) || shown[std::strlen(s.degrees)] == ' '))
        << Where(line) << ": " << title;
  }
}

std::string ParamName(const ::testing::TestParamInfo<ShippedScale>& info) {
  std::string name;
  for (const char* c = info.param.key; *c; ++c) name += *c == '#' ? std::string("Sharp") : std::string(1, *c);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Library, ShippedScaleTest, ::testing::ValuesIn(kScales), ParamName);

}  // namespace
}  // namespace quivanto

// ScaleLibrary::Find against a plain scan of the lines, on random libraries
// built from the pieces that make keys hard to find: sc at and off character
// boundaries, name characters in both cases, separators, double-byte
// characters whose trail byte is an ASCII letter.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/scale_library.h"

namespace quivanto {
namespace {

bool IsLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool ContinuesName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#' ||
         c == '+' || c == '-' || c == '_';
}

// Start offsets of the line's characters.
std::vector<std::size_t> Boundaries(const std::string& line) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < line.size(); i += IsLead(static_cast<unsigned char>(line[i])) ? 2 : 1) {
    starts.push_back(i);
  }
  return starts;
}

std::string Lower(const std::string& text) {
  std::string out = text;
  for (std::size_t i : Boundaries(text)) {
    if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
  }
  return out;
}

// Top to bottom: the first line where the key stands as a whole name, else
// the first line holding it anywhere; the bare sc takes the first line
// holding it.  Lines are as loaded (comments already blank).
std::size_t ReferenceFind(const std::vector<std::string>& lines, const std::string& key) {
  std::size_t any = ScaleMatch::kNotFound;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string line = Lower(lines[n]);
    for (std::size_t at : Boundaries(line)) {
      if (line.compare(at, key.size(), key) != 0) continue;
      if (key == "sc") return n;
      const std::size_t after = at + key.size();
      if (after == line.size() || !ContinuesName(line[after])) return n;
      if (any == ScaleMatch::kNotFound) any = n;
    }
  }
  return any;
}

class LibraryGenerator {
 public:
  explicit LibraryGenerator(unsigned seed) : rng_(seed) {}

  std::string Piece() {
    static const char* const kPieces[] = {
        "sc", "sc", "SC", "Sc", "sC", "s", "c", "S", "C", "a", "A", "Ma", "jor", "b", "#", "+", "-",
        "_", "1", "7", " ", ",", "(", ")", ":", ".", "/", ">",
        "\x83\x73",  // trail byte 's'
        "\x83\x53",  // trail byte 'S'
        "\x83\x63",  // trail byte 'c'
        "\x82\x43",  // trail byte 'C'
        "\x92\xb7",  // an ordinary double-byte character
        "\x83\x73" "c",  // s, c across a character edge
        "Abcdefghijklmnopqrstuvwxyz0123456789-Long",  // names past the index's reach
    };
    return kPieces[Pick(std::size(kPieces))];
  }

  std::string Line() {
    std::string line;
    const std::size_t pieces = Pick(8);
    for (std::size_t i = 0; i < pieces; ++i) line += Piece();
    if (Pick(20) == 0) line += '\x83';  // a lead byte cut off by the line end
    return line;
  }

  std::vector<std::string> Library() {
    std::vector<std::string> lines(Pick(9));
    for (auto& l : lines) l = Line();
    return lines;
  }

  // A key as LookUpScale builds it: sc, then whole characters, lowered.
  // Half of them are cut out of the library so that they are found.
  std::string Key(const std::vector<std::string>& loaded) {
    if (!loaded.empty() && Pick(2) == 0) {
      const std::string line = Lower(loaded[Pick(loaded.size())]);
      std::vector<std::size_t> starts;
      for (std::size_t at : Boundaries(line)) {
        if (line.compare(at, 2, "sc") == 0) starts.push_back(at);
      }
      if (!starts.empty()) {
        const std::size_t at = starts[Pick(starts.size())];
        std::vector<std::size_t> ends;
        for (std::size_t b : Boundaries(line)) {
          if (b >= at + 2) ends.push_back(b);
        }
        ends.push_back(line.size());
        std::string key = line.substr(at, ends[Pick(ends.size())] - at);
        if (key.back() != '\x83') return key;  // not a cut-off lead byte
      }
    }
    std::string key = "sc";
    const std::size_t pieces = Pick(4);
    for (std::size_t i = 0; i < pieces; ++i) {
      const std::string p = Piece();
      if (p != "/") key += p;
    }
    return Lower(key);
  }

 private:
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  std::mt19937 rng_;
};

TEST(ScaleFindPropertyTest, AgreesWithAPlainScanOfTheLines) {
  LibraryGenerator gen(20261222);
  int checked = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::vector<std::string> lines = gen.Library();
    const ScaleLibrary library = ScaleLibrary::FromLines(lines);
    std::vector<std::string> loaded = lines;
    for (auto& l : loaded) {
      if (!l.empty() && l[0] == '>') l.clear();
    }
    ASSERT_EQ(library.Lines(), loaded);
    for (int k = 0; k < 12; ++k) {
      const std::string key = k == 0 ? "sc" : gen.Key(loaded);
      const ScaleMatch match = library.Find(key);
      const std::size_t expected = ReferenceFind(loaded, key);
      ++checked;
      if (match.titleLine != expected) {
        std::string shown;
        for (const auto& l : loaded) shown += "  [" + l + "]\n";
        FAIL() << "key [" << key << "] found line " << static_cast<long>(match.titleLine) << ", expected "
               << static_cast<long>(expected) << " in\n"
               << shown;
      }
    }
  }
  EXPECT_EQ(checked, 36000);
}

// Runs of "scsc..." make every occurrence's name reach to the line end;
// keys on both sides of the longest indexed length must still be found.
TEST(ScaleFindPropertyTest, LongRunsOfScAgreeWithAPlainScan) {
  std::string run;
  for (int i = 0; i < 3000; ++i) run += "sc";
  const std::vector<std::string> lines = {run, "bar", std::string(run, 0, 70) + " x", "bar",
                                          std::string(run, 0, 62) + "(", "bar"};
  const ScaleLibrary library = ScaleLibrary::FromLines(lines);
  for (std::size_t length = 2; length <= 90; ++length) {
    for (const std::string& key : {run.substr(0, length), run.substr(0, length) + "x"}) {
      EXPECT_EQ(library.Find(key).titleLine, ReferenceFind(lines, key)) << "key of " << key.size() << " bytes";
    }
  }
}

}  // namespace
}  // namespace quivanto

// The scale library: the lines of Scale.txt, built once and searched by key.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quivanto {

// What a scale lookup does besides returning a bar: the window writes its
// title and stops the hint timer; the printer remembers the message.
class ScaleLookupEffects {
 public:
  virtual ~ScaleLookupEffects() = default;
  virtual void WriteStatus(std::string_view text) = 0;
  virtual void SwitchHintTimerOff() = 0;
};

// Effects that go nowhere.
class NoLookupEffects final : public ScaleLookupEffects {
 public:
  void WriteStatus(std::string_view) override {}
  void SwitchHintTimerOff() override {}
};

// Result of a key search: the title line's number, or kNotFound.
struct ScaleMatch {
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
  std::size_t titleLine = kNotFound;
  bool found() const { return titleLine != kNotFound; }
};

class ScaleLibrary {
 public:
  ScaleLibrary() = default;  // holds no scale

  // From the file's whole text (CP932): split into lines, comment lines blanked.
  static ScaleLibrary FromText(std::string_view text);
  // From lines already split; comment lines are blanked here too.
  static ScaleLibrary FromLines(std::vector<std::string> lines);

  const std::vector<std::string>& Lines() const { return lines_; }
  // Line i, or the empty text beyond the last line.
  std::string_view Line(std::size_t i) const;

  // The title line for a lowered key: the first line where the key stands as
  // a whole name; failing that the first line holding it anywhere.  The bare
  // key "sc" takes the first line that holds sc at all.
  ScaleMatch Find(std::string_view loweredKey) const;

  // True for a line that holds a key: sc followed by a name character.
  bool IsTitleLine(std::size_t i) const;

 private:
  struct Occurrence {
    std::size_t offset;  // into lowered_
    std::size_t end;     // end of its line in lowered_
    std::size_t line;
  };
  // Keys this long or longer are scanned for: indexing whole lines of
  // "scscsc..." would cost time and memory quadratic in the line.
  static constexpr std::size_t kIndexedLength = 64;

  void Index();
  // The text behind an occurrence, cut at its line end and at kIndexedLength.
  std::string_view Suffix(const Occurrence& o) const {
    return std::string_view(lowered_).substr(o.offset, std::min(o.end - o.offset, kIndexedLength));
  }
  std::size_t MinLine(std::size_t from, std::size_t to) const;
  ScaleMatch FindSlow(std::string_view key) const;

  std::vector<std::string> lines_;
  std::string lowered_;                  // every line lowered, each followed by '\n'
  std::vector<std::size_t> lineStart_;   // offset of each line in lowered_
  std::vector<Occurrence> sorted_;       // every "sc" at a boundary, by suffix
  std::vector<std::vector<std::size_t>> minTable_;  // sparse table of lines over sorted_
  // Hashes a name by its text, so that a lookup needs no std::string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> wholeName_;  // sc-name -> first line
  std::size_t firstScLine_ = ScaleMatch::kNotFound;
};

// True for a character that continues a scale name: ASCII letter, digit, # + - _.
bool IsNameChar(char c);

}  // namespace quivanto

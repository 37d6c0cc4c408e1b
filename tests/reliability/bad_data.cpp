/*
 * Builds the bad input of the reliability tests: texts in memory, and paths that are something
 * other than a good data file. The texts follow from their arguments alone, so a failing case can
 * be repeated exactly. MakePath takes its sizes from the loader's own limits and so stays just
 * beyond them when they change.
 */
#include "bad_data.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "datafile/data_file.h"

namespace quivanto::testing {

std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
  return bytes;
}

std::string Repeat(std::string_view unit, std::size_t times) {
  std::string s;
  s.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

std::vector<std::string> WrongLengthBars() {
  // Two copies give 72 characters, enough to cut the longest line of 40 from.
  const std::string source = Repeat(kDorianBar, 2);
  std::vector<std::string> bars;
  for (std::size_t length = 0; length <= 40; ++length) {
    if (length != kDorianBar.size()) bars.push_back(source.substr(0, length));
  }
  return bars;
}

std::string ManyScales(std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    text += "scS" + std::to_string(i) + "\n";
    text += kDorianBar;
    text += '\n';
  }
  return text;
}

// Nothing may stand at the path yet: kMissing removes nothing, and mkdir, mkfifo and symlink
// refuse a name that exists.
void MakePath(const std::string& path, PathKind kind) {
  switch (kind) {
    case PathKind::kMissing: break;
    case PathKind::kEmpty: std::ofstream(path, std::ios::binary).flush(); break;
    case PathKind::kFolder: mkdir(path.c_str(), 0700); break;
    case PathKind::kFifo: mkfifo(path.c_str(), 0600); break;
    case PathKind::kUnreadable:
      // Written before the mode is taken away, since afterwards a user other than root could not
      // open it.
      std::ofstream(path, std::ios::binary) << "E\n";
      chmod(path.c_str(), 0);
      break;
    case PathKind::kTooLarge:
      std::ofstream(path, std::ios::binary).flush();
      if (truncate(path.c_str(), static_cast<off_t>(kMaxDataFileBytes) + 1) != 0) std::perror(path.c_str());
      break;
    case PathKind::kTooManyLines:
      std::ofstream(path, std::ios::binary) << std::string(kMaxDataFileLines + 1, '\n');
      break;
    case PathKind::kDevice:
      if (symlink("/dev/zero", path.c_str()) != 0) std::perror(path.c_str());
      break;
  }
}

std::size_t ChordLines(std::string_view in) {
  std::size_t count = 0;
  while (!in.empty()) {
    const std::size_t nl = in.find('\n');
    // Without a line break nl is npos and the line is the whole rest, which still counts before
    // the loop ends.
    std::string_view line = in.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(' ') != std::string_view::npos) ++count;
    if (nl == std::string_view::npos) break;
    in.remove_prefix(nl + 1);
  }
  return count;
}

}  // namespace quivanto::testing

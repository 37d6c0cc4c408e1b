#include "datafile/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/text.h"

namespace quivanto {

namespace {

std::string BaseName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string_view NotRegularReason(mode_t mode) {
  return S_ISDIR(mode) ? std::string_view(std::strerror(EISDIR)) : "not a regular file";
}

// Missing here means: look further; a path too long to name anything is
// missing too.  Any other failure of stat counts as a file that is there but
// cannot be read.
bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG; }

}  // namespace

DataFile CannotRead(const std::string& path, bool found, std::string_view reason) {
  DataFile f;
  f.found = found;
  if (found) f.path = path;
  f.error = BaseName(path) + ": cannot read " + path + ": " + std::string(reason);
  return f;
}

namespace {

// Where the decoding made "?" of characters: each line of the UTF-8 text
// against the same line decoded (line breaks are ASCII, so the lines pair up).
std::vector<LostCharacters> LostInDecoding(std::string_view bytes, const std::vector<std::string>& decoded) {
  std::vector<LostCharacters> lost;
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return lost;
  if (!IsValidUtf8(bytes)) return lost;
  const auto marks = [](std::string_view s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '?')); };
  const std::vector<std::string> given = SplitLines(bytes);
  for (std::size_t i = 0; i < given.size() && i < decoded.size(); ++i) {
    const std::size_t before = marks(given[i]), after = marks(decoded[i]);
    if (after > before) lost.push_back({i + 1, after - before});
  }
  return lost;
}

}  // namespace

DataFile DataFileFromBytes(std::string_view bytes, std::string path) {
  std::vector<std::string> lines = SplitLines(DecodeDataText(bytes));
  // The window holds every line in a text widget: millions of them would
  // take minutes and gigabytes at start.
  if (lines.size() > kMaxDataFileLines) {
    return CannotRead(path, true, "more than " + std::to_string(kMaxDataFileLines) + " lines");
  }
  DataFile f;
  f.ok = true;
  f.found = true;
  f.path = std::move(path);
  f.lost = LostInDecoding(bytes, lines);
  f.lines = std::move(lines);
  return f;
}

namespace {

// The file's bytes, or the outcome of a file that cannot be read.
std::optional<DataFile> ReadFileBytes(const std::string& path, std::string& bytes) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    const int error = errno;
    return CannotRead(path, !IsMissing(error), std::strerror(error));
  }
  // A fifo or a device would block or never end: refuse it before opening.
  if (!S_ISREG(st.st_mode)) return CannotRead(path, true, NotRegularReason(st.st_mode));

  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return CannotRead(path, true, std::strerror(errno));
  // The path may have been swapped for something else since the stat.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    const bool regular = S_ISREG(st.st_mode);
    close(fd);
    return CannotRead(path, true, regular ? std::strerror(error) : NotRegularReason(st.st_mode));
  }

  // A huge (or sparse) file would exhaust memory: refuse it, also one that
  // grows past the limit while it is read.
  const auto tooLarge = [&] {
    close(fd);
    return CannotRead(path, true, std::strerror(EFBIG));
  };
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxDataFileBytes) return tooLarge();
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used > kMaxDataFileBytes) return tooLarge();
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = read(fd, bytes.data() + used, bytes.size() - used);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return CannotRead(path, true, std::strerror(error));
    }
    used += static_cast<std::size_t>(n);
  }
  close(fd);
  bytes.resize(used);
  return std::nullopt;
}

}  // namespace

DataFile ReadDataFile(const std::string& path) {
  std::string bytes;
  if (std::optional<DataFile> failed = ReadFileBytes(path, bytes)) return std::move(*failed);
  return DataFileFromBytes(bytes, path);
}

DataFile ReadTextFile(const std::string& path) {
  std::string bytes;
  if (std::optional<DataFile> failed = ReadFileBytes(path, bytes)) return std::move(*failed);
  return TextFileFromBytes(bytes, path);
}

namespace {

// Why the bytes are no text, "" when they are: a NUL.  Other control bytes
// pass, for a share of them would not survive a song written back shorter
// than it was read, and what we write must read back.
//   NotTextReason("a\0b") == "it holds NUL bytes"
std::string_view NotTextReason(std::string_view bytes) {
  return bytes.find('\0') == std::string_view::npos ? "" : "it holds NUL bytes";
}

}  // namespace

DataFile TextFileFromBytes(std::string_view bytes, std::string path) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  const bool marked = bytes.substr(0, kBom.size()) == kBom;
  if (marked) bytes.remove_prefix(kBom.size());
  DataFile f;
  f.found = true;
  // Lines are read even from bytes that are no text: the caller decides.
  const std::string_view notText = NotTextReason(bytes);
  f.ok = notText.empty();
  if (!f.ok) f.error = path + ": not a text file (" + std::string(notText) + ")";
  f.path = std::move(path);
  const std::size_t end = bytes.find_first_of("\r\n");
  f.crlf = end != std::string_view::npos && bytes.compare(end, 2, "\r\n") == 0;
  f.lines = SplitLines(bytes);
  bool utf8 = marked;
  std::vector<std::size_t> cp932, spoilt;  // spoilt: bytes that are no CP932 either became '?'
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    std::string& line = f.lines[i];
    if (std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) continue;
    if (IsValidUtf8(line)) {
      utf8 = true;
      continue;
    }
    const auto marks = [](const std::string& s) { return std::count(s.begin(), s.end(), '?'); };
    const auto before = marks(line);
    line = Cp932ToUtf8(line);
    cp932.push_back(i + 1);
    if (marks(line) > before) spoilt.push_back(i + 1);
  }
  f.readAsCp932 = utf8 ? std::move(cp932) : std::move(spoilt);
  return f;
}

DataFile LoadDataFile(std::string_view name, const DataEnvironment& env) {
  const std::vector<std::string> dirs = DataSearchDirs(env);
  for (const std::string& dir : dirs) {
    const std::string path = JoinPath(dir, name);
    struct stat st {};
    // stat needs no permission on the file itself: EACCES means a folder on
    // the way cannot be searched, and such a place holds no file for us.
    if (stat(path.c_str(), &st) != 0 && (IsMissing(errno) || errno == EACCES)) continue;
    return ReadDataFile(path);
  }
  return NotFound(name, dirs);
}

DataFile NotFound(std::string_view name, const std::vector<std::string>& dirs) {
  DataFile f;
  f.error = std::string(name) + ": not found (looked in ";
  for (std::size_t i = 0; i < dirs.size(); ++i) {
    if (i > 0) f.error += ", ";
    f.error += dirs[i];
  }
  f.error += ")";
  return f;
}

}  // namespace quivanto

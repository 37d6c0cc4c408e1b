// Reading Scale.txt and Tuning.txt: where they are looked for, how their bytes
// become CP932 text, and how they split into lines.  The window and the
// printer share this one loader.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quivanto {

// What the lookup depends on, passed in so that tests and the fuzzer can set it.
struct DataEnvironment {
  std::string currentDir;      // "" means the process's current folder
  std::string xdgDataHome;     // $XDG_DATA_HOME as set ("" when unset)
  std::string home;            // $HOME
  std::string executableDir;   // folder of the running program
  // The running process's view: $XDG_DATA_HOME, $HOME and the folder of
  // /proc/self/exe (or of argv0 when /proc is missing).
  //   FromProcess(argv[0]).executableDir == "/usr/bin" for /usr/bin/quivanto-print
  static DataEnvironment FromProcess(const char* argv0);
};

// The folders searched, in order: current folder, $XDG_DATA_HOME/quivanto
// (unset, empty or relative: ~/.local/share/quivanto), the executable's
// folder, <executable's folder>/../share/quivanto.  Repeats are dropped.
//   {"", "", "/home/u", "/opt/q/bin"} gives
//   {".", "/home/u/.local/share/quivanto", "/opt/q/bin", "/opt/q/share/quivanto"}
std::vector<std::string> DataSearchDirs(const DataEnvironment& env);

// A name inside a folder.  JoinPath("/a", "Scale.txt") == "/a/Scale.txt"
std::string JoinPath(std::string_view dir, std::string_view name);

// Outcome of loading one data file.
// A line of a UTF-8 file where characters that CP932 cannot hold became "?".
struct LostCharacters {
  std::size_t line = 0;   // 1 for the first line
  std::size_t count = 0;  // characters that became "?"
};

struct DataFile {
  bool ok = false;                 // read and decoded
  bool found = false;              // some place had the file (ok or not)
  std::string path;                // where it was found ("" when nowhere)
  std::vector<std::string> lines;  // CP932, split at CR LF / CR / LF
  std::string error;               // names the file and the reason when !ok
  std::vector<LostCharacters> lost;  // in line order; empty for a CP932 file
  std::vector<std::size_t> readAsCp932;  // ReadTextFile: lines of a UTF-8 file that were not UTF-8,
                                         // or of a CP932 file that were not CP932
  bool crlf = false;               // ReadTextFile: the first line ends in CR LF
};

// Looks the bare name up in DataSearchDirs; the first place where it exists
// is used, and a failure to read it there ends the search.  A place that
// cannot be searched (a folder on the way closed to the user) has no file.
//   LoadDataFile("Tuning.txt", env).path == "./Tuning.txt" when the current folder has it
DataFile LoadDataFile(std::string_view name, const DataEnvironment& env);

// The largest data file read; a larger one is refused as "File too large",
// one of more lines as "more than 1000000 lines".
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxDataFileLines = 1000000;

// Reads one path; a folder, fifo or device is refused without opening it.
//   ReadDataFile("/tmp").error == "tmp: cannot read /tmp: Is a directory"
DataFile ReadDataFile(const std::string& path);

// The file's bytes as if read from `path`: decoded and split into lines;
// more than kMaxDataFileLines lines are refused.
//   DataFileFromBytes("E\r\nB\n", "T.txt").lines == {"E", "B"}
//   DataFileFromBytes("a\nNgạc\n", "s.cho").lost == {{2, 1}}
DataFile DataFileFromBytes(std::string_view bytes, std::string path);

// A text file (a song) read whole, by the limits and refusals of ReadDataFile,
// its lines decoded as TextFileFromBytes decodes them.
DataFile ReadTextFile(const std::string& path);

// A text file's bytes as UTF-8 lines, decoded line by line: a byte-order mark
// is dropped; a line of well-formed UTF-8 stays as it is; any other line is
// read as CP932.  When some line beyond ASCII is UTF-8 (or the file starts
// with a mark), the lines read as CP932 are listed in `readAsCp932`; a file
// that is CP932 throughout lists only the lines where bytes that are no
// CP932 either (a Latin-1 é) became "?".  Bytes that are no text (a NUL)
// are not ok: "s.cho: not a text file (it holds NUL
// bytes)", the lines still split.  No line limit: songs are not shown
// whole in a widget.
//   TextFileFromBytes("\xEF\xBB\xBF{t: ド}\n\x83\x68\n", "s.cho").lines == {"{t: ド}", "ド"}, readAsCp932 == {2}
DataFile TextFileFromBytes(std::string_view bytes, std::string path);

// The outcome for a path that cannot be read; `found` tells whether it exists.
//   CannotRead("/x/Scale.txt", true, "Permission denied").error ==
//   "Scale.txt: cannot read /x/Scale.txt: Permission denied"
DataFile CannotRead(const std::string& path, bool found, std::string_view reason);

// The outcome of a lookup that found the name in none of `dirs`.
//   NotFound("Scale.txt", {".", "/x"}).error == "Scale.txt: not found (looked in ., /x)"
DataFile NotFound(std::string_view name, const std::vector<std::string>& dirs);

// File bytes to CP932 text: valid UTF-8 (a BOM dropped) is converted, a
// character with no CP932 form (and none carried, see Utf8ToCp932) becoming
// "?"; anything else is taken as CP932.
//   DecodeDataText("\xEF\xBB\xBF" "ド") == "\x83\x68"
std::string DecodeDataText(std::string_view bytes);

// CP932 <-> UTF-8 through iconv; invalid input bytes, and characters CP932
// cannot hold, become "?" -- but the Latin letters of U+00C0-U+017F travel as
// user-defined characters and come back out: ø and Ø, which chord symbols
// use, as F0 40 and F0 80, the others as U+E100 + (letter - U+00C0).
//   Cp932ToUtf8("\x83\x68") == "ド", Utf8ToCp932("ド") == "\x83\x68", Utf8ToCp932("ø") == "\xF0\x40",
//   Utf8ToCp932("é") == "\xF1\xAE"
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
//   IsValidUtf8("\xC3\xA9") == true, IsValidUtf8("\x83\x68") == false
bool IsValidUtf8(std::string_view bytes);

// Length of the well-formed UTF-8 sequence at the start of `s`, 0 if none:
// no overlong forms, no surrogates, nothing above U+10FFFF.
//   Utf8SequenceLength("\xC3\xA9x") == 2, Utf8SequenceLength("\xC0\xAF") == 0
std::size_t Utf8SequenceLength(std::string_view s);

}  // namespace quivanto

// Reading Scale.txt and Tuning.txt: where they are looked for, how their bytes
// become CP932 text, and how they split into lines.  The window and the
// printer share this one loader.
#pragma once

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
  static DataEnvironment FromProcess(const char* argv0);
};

// The folders searched, in order: current folder, $XDG_DATA_HOME/quivanto
// (unset, empty or relative: ~/.local/share/quivanto), the executable's
// folder, <executable's folder>/../share/quivanto.
std::vector<std::string> DataSearchDirs(const DataEnvironment& env);

// Outcome of loading one data file.
struct DataFile {
  bool ok = false;                 // read and decoded
  bool found = false;              // some place had the file (ok or not)
  std::string path;                // where it was found ("" when nowhere)
  std::vector<std::string> lines;  // CP932, split at CR LF / CR / LF
  std::string error;               // names the file and the reason when !ok
};

// Looks the bare name up in DataSearchDirs; the first place where it exists
// is used, and a failure to read it there ends the search.
DataFile LoadDataFile(std::string_view name, const DataEnvironment& env);

// Reads one path; a folder, fifo or device is refused without opening it.
DataFile ReadDataFile(const std::string& path);

// File bytes to CP932 text: valid UTF-8 (a BOM dropped) is converted, a
// character with no CP932 form becoming "?"; anything else is taken as CP932.
std::string DecodeDataText(std::string_view bytes);

// CP932 <-> UTF-8 through iconv; invalid input bytes become "?".
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);
bool IsValidUtf8(std::string_view bytes);

}  // namespace quivanto

// A large generated scale library, as a user who collected scales for years
// might keep: CamelCase names of two or three words, Japanese free text on
// the title lines, and names that begin other names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quivanto::bench {

struct GeneratedLibrary {
  std::string text;               // the file's text, CP932, CR LF line ends
  std::vector<std::string> keys;  // every key, as written on its title line
};

// `scales` entries after a comment header.  GenerateScaleLibrary(2, 1).keys
// might be {"scLydianBebop", "scHungarianMinorPentatonic"}
GeneratedLibrary GenerateScaleLibrary(std::size_t scales, std::uint64_t seed);

// Scale requests on those keys, a root in front: whole keys in their own or
// another letter case, some with a slash bass; `halfway` makes keys typed
// halfway instead.  ScaleRequests(lib, 1, false, 7) might give {"EbscLydianBebop/G"}
std::vector<std::string> ScaleRequests(const GeneratedLibrary& library, std::size_t count,
                                       bool halfway, std::uint64_t seed);

}  // namespace quivanto::bench

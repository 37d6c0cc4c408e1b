// Bad data files and inputs, made on the fly inside a test's temp folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quivanto::testing {

inline constexpr std::string_view kDorianBar = "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |";
inline constexpr std::string_view kCMajorBar = "p1|  |  |  |M3|  |  |p5|  |  |  |  |";
inline constexpr std::string_view kEmptyBarLine = "  |  |  |  |  |  |  |  |  |  |  |  |\n";

// Bytes of a fixed pseudo-random sequence, the same on every run.
//   RandomBytes(4, 1).size() == 4
std::string RandomBytes(std::size_t n, unsigned seed);

// The unit written `times` times.  Repeat("p1|", 2) == "p1|p1|"
std::string Repeat(std::string_view unit, std::size_t times);

// Bar lines of every wrong length, 0 to 40 characters but 36, cut from the
// Dorian bar written twice.  WrongLengthBars().size() == 40
std::vector<std::string> WrongLengthBars();

// A library of `n` scales scS0, scS1, ... each with the Dorian bar.
//   ManyScales(1) == "scS0\np1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\n"
std::string ManyScales(std::size_t n);

// The kinds of path a data file name can point at besides a good file.
enum class PathKind { kMissing, kEmpty, kFolder, kFifo, kUnreadable, kDevice, kTooLarge, kTooManyLines };

// Makes `path` into that kind of thing (kMissing: nothing; kDevice: a
// symbolic link to /dev/zero, which would never end if it were read;
// kTooLarge: a sparse file one byte over the loader's limit, no disk used;
// kTooManyLines: line breaks, one more than the loader takes).
//   MakePath("/t/Scale.txt", PathKind::kFifo) leaves a fifo there
void MakePath(const std::string& path, PathKind kind);

// The lines of a text split at LF, a CR before the LF dropped, blank-only
// lines left out: the chord texts the printer reads from its input.
//   ChordLines("C\r\n \nDm7") == 2
std::size_t ChordLines(std::string_view in);

}  // namespace quivanto::testing

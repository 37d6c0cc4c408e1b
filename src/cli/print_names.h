// --name: the chord names of shapes, the voicing search read backwards.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/print_chord.h"

namespace quivanto {

// The frets of a shape written for the job's strings, or why it is bad usage.
//   ShapeOfText("x32010", job, frets) == "", frets == {-1, 3, 2, 0, 1, 0}
//   ShapeOfText("x3201", job, frets) == "'x3201' is 5 strings; the instrument has 6"
std::string ShapeOfText(std::string_view text, const PrintJob& job, std::vector<std::int8_t>& frets);

// The shape's frets as --voicings prints them, then its names, simplest
// first, one a line: the chord text, a tab, the labels of the strings from
// the name's bar.  A shape with fewer than two strings sounding, or with no
// name, gets one line in `err` instead.
//   AppendNames(x32010, job, out, err): out == "x 3 2 0 1 0\nC\t-- p1 M3 p5 p1 M3\n..."
void AppendNames(std::span<const std::int8_t> frets, const PrintJob& job, std::string& out, std::string& err);

}  // namespace quivanto

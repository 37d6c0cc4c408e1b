// Outputs of quivanto-print shared by the in-process and the process tests.
#pragma once

#include <string>

namespace quivanto::testing {

// quivanto-print 'Abm/G7' in the standard tuning.
inline const std::string kAbmOverG7Entry =
    "Abm/G7\n"
    "  |m7|  |p1|m2|  |  |M3|  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|  |  |p5|\n"
    "M3|  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|  |  |p5|m6|  |m7|  |p1|m2|  |\n"
    "p1|m2|  |  |M3|  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|  |  |p5|m6|  |m7|\n"
    "p5|m6|  |m7|  |p1|m2|  |  |M3|  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|  |\n"
    "  |  |M3|  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|  |  |p5|m6|  |m7|  |p1|\n"
    "  |m7|  |p1|m2|  |  |M3|  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|  |  |p5|\n"
    " 0  1     3     5     7     9       12       15    17    19    21\n";

inline const std::string kDm7Bar = "m7|  |p1|  |  |m3|  |  |  |p5|  |  |";
inline const std::string kDDorianBar = "m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|";

}  // namespace quivanto::testing

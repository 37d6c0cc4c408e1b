// The part of a lead-sheet symbol between its root and its slash bass
// ("m7b5", "maj9", "7(b9,#11)"), read into the semitones above the root.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quivanto::lead_sheet {

struct Quality {
  std::uint16_t tones = 0;  // bit k: k semitones above the root (mod 12) sound
  std::string unread;       // characters (units) no key took, or repeated keys; "" when all was read
  std::string clash;        // "b7 and 7": two intervals one chord cannot hold; "" when none
  bool nothingRead = false; // not one key was found

  bool ok() const { return unread.empty() && clash.empty() && !nothingRead; }
};

// The quality of a descriptor in units (see lead_sheet_text.h); an empty one
// is the major triad.
//   ReadQuality("9").tones: 0 4 7 10 2; ReadQuality("7M7").clash == "7 and b7"
//   ReadQuality("7xy").unread == "xy"
Quality ReadQuality(std::string_view descriptor);

}  // namespace quivanto::lead_sheet

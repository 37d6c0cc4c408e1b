// Interval bars and note names: the format every chord and scale travels in.
// A bar is twelve cells of three characters ("p1|"), one per semitone.
#pragma once

#include <string>
#include <string_view>

namespace quivanto {

using IntervalBar = std::string;

inline constexpr std::string_view IntervalTemplate = "p1|m2|M2|m3|M3|p4|tt|p5|m6|M6|m7|M7|";
inline constexpr std::string_view EmptyBar = "  |  |  |  |  |  |  |  |  |  |  |  |";
inline constexpr std::string_view RootOnlyBar = "p1|  |  |  |  |  |  |  |  |  |  |  |";
inline constexpr std::string_view DiminishedBar = "p1|  |  |m3|  |  |tt|  |  |M6|  |  |";
inline constexpr std::string_view AugmentedBar = "p1|  |  |  |M3|  |  |  |m6|  |  |  |";
// Church-mode abbreviations in the cells of the white keys, C-based.
inline constexpr std::string_view ModeNameBar = "Io|  |Do|  |Ph|Ly|  |Mi|  |Ae|  |Lo|";
// The natural notes' letters, C-based.
inline constexpr std::string_view NoteNameBar = "CC|  |DD|  |EE|FF|  |GG|  |AA|  |BB|";

inline constexpr std::size_t kBarLength = 36;
inline constexpr std::size_t kCellWidth = 3;

// Pitch class 0-11 of a note name, C = 0; letter in either case, flat "b"/"B",
// sharp "#"/"3"; 0 for anything else.  NoteIndex("eb") == 3, NoteIndex("Db7") == 0
int NoteIndex(std::string_view name);

// The bar with every cell moved `n` semitones up (down for n < 0); a bar of
// another length as it is.  RotateBar(<C major>, 2) is <D major>
std::string RotateBar(std::string_view bar, int n);

// Sharp name of a pitch class; outside 0-11 the output keeps what it held.
//   NoteName(10, s) sets s = "A#"
void NoteName(int pitchClass, std::string& name);

// Absolute (C-based) bar of a root-relative bar whose root is `root`; the
// root "0" returns the bar as it is.  PlaceAtRoot("D", <C triad>) has p1 in cell 2
void PlaceAtRoot(std::string_view root, std::string_view bar, std::string& output);

// True for A-G and a-g, the letters a root or a bass may begin with.
//   IsNoteLetter('e') == true, IsNoteLetter('H') == false
bool IsNoteLetter(char c);

// Length of the note name a chord text begins with: one character, two when
// the second is "b" or "#" (a capital B is no flat).
//   NoteNameLength("Bb7") == 2, NoteNameLength("DBm") == 1, NoteNameLength("") == 0
std::size_t NoteNameLength(std::string_view text);

// The bass of a rest's slash part: the note name behind its first "/", or
// empty when there is no "/" or no note letter behind it.
//   SlashBass("m7/Bb") == "Bb", SlashBass("6/9") == ""
std::string_view SlashBass(std::string_view rest);

}  // namespace quivanto

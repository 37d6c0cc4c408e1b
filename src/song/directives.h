// The directives a song file may hold, by long name and short form.
#pragma once

#include <string_view>

#include "song/song.h"

namespace quivanto {

enum class DirectiveKind {
  kMeta,          // a header field
  kComment,       // a comment line in one of three styles
  kChorusRepeat,
  kSectionStart,  // its section is the long name's X of start_of_X
  kSectionEnd,
  kDefine,        // {define}: a shape only
  kChord,         // {chord}: a shape shown where it stands
  kTranspose,
  kNewSong,
  kNewPage,
  kColumnBreak,
  kColumns,
};

struct Directive {
  std::string_view name;   // long form, as the ChordPro output writes it
  std::string_view brief;  // short form, "" when there is none
  DirectiveKind kind;
  CommentStyle style = CommentStyle::kPlain;  // kComment
  std::string SongMeta::*field = nullptr;     // kMeta: where the first value goes
};

// The directive of a lowered name in either form, or null.  Any start_of_X
// or end_of_X not in the table is not found here: the reader takes it as a
// section of its own.  FindDirective("soc")->name == "start_of_chorus"
const Directive* FindDirective(std::string_view loweredName);

// The section a start or end directive opens or closes: "chorus" for
// start_of_chorus, soc, end_of_chorus and eoc; "part" for sop and eop.
std::string_view SectionOf(const Directive& d);

}  // namespace quivanto

// Where the neck puts things, for the painter and for whoever checks a
// picture: string 1 at the top, fret 0 at the left (right when left-handed).
#pragma once

#include "chart/picture_data.h"
#include "fretboard/instrument.h"

namespace quivanto::picture {

struct NeckLayout {
  int strings = 0;
  int lastFret = 0;
  bool leftHanded = false;
  double width = 0;
  double height = 0;

  // Centre of the string's line; 0 is string 1.
  double StringY(int string) const;
  // Centre of a fret's cell, where its dots sit; fret 0 is the open column.
  double CellX(int fret) const;
  // The wire closing a fret's cell: the nut for fret 0.
  double WireX(int fret) const;
  double BoardTop() const;
  double BoardBottom() const;
};

// The layout of a chord's neck.  For six strings over frets 0 to 22:
//   NeckLayoutOf(chord, {}).width == 878, .CellX(0) == 56
NeckLayout NeckLayoutOf(const ChordPicture& chord, const PictureStyle& style);

// The frets that carry an inlay dot (kInlayFrets; IsDoubleInlayFret those
// with two), and the frets numbered under the neck: 0, 1 and every inlay
// fret up to the last, as the printer's ruler numbers them.
//   IsInlayFret(12) == true, IsNumberedFret(1) == true, IsNumberedFret(2) == false
bool IsInlayFret(int fret);
bool IsNumberedFret(int fret);

}  // namespace quivanto::picture

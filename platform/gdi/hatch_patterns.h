// The six hatch patterns, each an 8 x 8 cell.
#pragma once

namespace pnv::gdi {

// Whether cell (x, y) of a hatch (HS_ value, 0..7 each way) shows the
// hatch colour. Lines run through row 0, column 0 and the two diagonals
// that pass through cell (0, 0) and (7, 0).
inline bool hatch_cell(int hatch, int x, int y) {
  const bool horizontal = y == 0;
  const bool vertical = x == 0;
  const bool forward = x == y;       // top left to bottom right
  const bool backward = x + y == 7;  // bottom left to top right
  switch (hatch) {
    case 0:
      return horizontal;
    case 1:
      return vertical;
    case 2:
      return forward;
    case 3:
      return backward;
    case 4:
      return horizontal || vertical;
    case 5:
      return forward || backward;
    default:
      return false;
  }
}

}  // namespace pnv::gdi

// Grain fields: one edge line is a random walk and every following line is a
// jittered smoothing of the previous one, so structures run along one
// direction. Only the field byte (area.base points at it) is written.
#pragma once

#include "core_types.h"

namespace pnv::texture {

// The walk runs down the last column; columns are derived right to left.
// Needs at least two rows; with fewer nothing is written or drawn.
void txr_grain_columns(const Area& area);
// The walk runs along the last row; rows are derived downward in memory.
// Needs at least two columns; with fewer nothing is written or drawn.
void txr_grain_rows(const Area& area);

}  // namespace pnv::texture

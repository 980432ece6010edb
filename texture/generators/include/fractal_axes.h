// The axis-wise fractal field: the square fractal field refined row pass,
// column pass, then cell centres, with a range pair for each direction.
#pragma once

#include <cstdint>

#include "fractal_field.h"

namespace pnv::texture {

// Pair 1 (bias1, decay1) drives the row midpoints, pair 2 (bias2, decay2) the
// column midpoints. The caller seeds the random source first.
void txr_fractal_axes(const Plane& plane, uint16_t detail, uint16_t decay1, uint16_t decay2, uint16_t bias1,
                      uint16_t bias2);

}  // namespace pnv::texture

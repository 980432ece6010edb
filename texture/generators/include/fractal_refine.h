// Guided fractal refinement: the midpoint scheme run over an existing picture,
// each midpoint pushed from its neighbours' average by its own value.
#pragma once

#include <cstdint>

#include "fractal_field.h"

namespace pnv::texture {

// Rewrites all three bytes of every pixel of the square in place; `weight` is
// in thousandths. The four corners keep their values. Draws no random values.
void txr_fractal_refine(const Plane& area, uint16_t weight);

}  // namespace pnv::texture

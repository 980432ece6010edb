// The corner-colour fractal: four given corner colours refined by midpoint
// displacement in all three channels, rows and columns first, then centres.
#pragma once

#include <array>
#include <cstdint>

#include "fractal_field.h"

namespace pnv::texture {

// Per-level range factors in thousandths (500 halves a range every level; no
// upper limit), in this order: red down, green down, blue down, red up, green
// up, blue up.
using CornerFactors = std::array<uint16_t, 6>;
// Red, green, blue of the corners (0, 0), (0, S-1), (S-1, S-1), (S-1, 0),
// rows counted from the first row in memory.
using CornerColours = std::array<uint8_t, 12>;

// `area.base` is byte 0 of pixel (0, 0). Draws three values per computed
// point and never seeds: the caller does.
void txr_corner_fractal(const Plane& area, const CornerFactors& factors, const CornerColours& corners);

}  // namespace pnv::texture

// Colours between COLORREF values, surface pixels and the colour sets of
// devices with fewer than 24 bits.
#pragma once

#include <cstdint>

#include "pixel.h"

namespace pnv::raster {

// The nearest colour a surface of this depth holds: 1 black or white by
// brightness, 4 the sixteen standard colours, 8 the system palette.
Pixel nearest_for_depth(int depth, Pixel value);

// The sixteen standard colours of 4-bit devices, in their index order.
const Pixel* standard_colours16();

// Devices of 4 and 8 bits store colour indices: the index of the colour
// nearest to a value (the standard colours, or the system palette), and the
// colour an index shows.
uint32_t colour_index(int depth, Pixel value);
Pixel indexed_colour(int depth, uint32_t index);

}  // namespace pnv::raster

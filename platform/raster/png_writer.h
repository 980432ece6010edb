// Writes surface pixels to PNG files.
#pragma once

#include "region.h"
#include "surface.h"

namespace pnv::raster {

// The part of the surface inside rect (clipped to it) as an 8-bit RGB PNG
// at a host path; false when nothing is left after clipping or the file
// cannot be written.
bool write_png(const char* host_path, const Surface& surface, const Rect& rect);

}  // namespace pnv::raster

// Writes pixels to PNG files: the one PNG writer of the system. Screenshots,
// pictures of device bitmaps and the tools' pictures (through
// PnvDisplayWritePng) all come here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "region.h"
#include "surface.h"

namespace pnv::raster {

// Rows of blue-green-red pixels as an 8-bit RGB PNG at a host path. bytes is
// the start of the rows in memory; row_stride the bytes from one row to the
// next, negative when the bottom row of the picture comes first in memory (as
// in a DIB). false, with libpng's reason in *reason when given, when the file
// cannot be written or the rows do not make a picture.
bool write_png_bgr(const char* host_path, const uint8_t* bytes, uint32_t width, uint32_t height, ptrdiff_t row_stride,
                   std::string* reason = nullptr);

// The part of the surface inside rect (clipped to it); false when nothing is
// left after clipping or the file cannot be written.
bool write_png(const char* host_path, const Surface& surface, const Rect& rect);

}  // namespace pnv::raster

// Drawing works in the raster layer's terms throughout (its pixels,
// surfaces, rectangles, regions and colour maps), so the drawing namespace
// names them directly.
#pragma once

#include "colour_map.h"
#include "pixel.h"
#include "region.h"
#include "surface.h"

namespace pnv::gdi {

using raster::colorref_from_pixel;
using raster::colour_index;
using raster::indexed_colour;
using raster::intersect;
using raster::kBlack;
using raster::kPixelMask;
using raster::kWhite;
using raster::nearest_for_depth;
using raster::offset;
using raster::Pixel;
using raster::pixel_from_colorref;
using raster::pixel_from_rgb;
using raster::Rect;
using raster::Region;
using raster::standard_colours16;
using raster::Surface;

}  // namespace pnv::gdi

// The block transfer behind BitBlt, StretchBlt, PatBlt and the DIB
// functions: a destination rectangle, an optional source surface with its
// colours, and a ternary raster operation.
#pragma once

#include "painter.h"

namespace pnv::gdi {

// How a source's pixels become destination colours.
struct BlitSource {
  const Surface* surface = nullptr;
  Rect rect;  // source pixels; may be wider or narrower than the destination
  bool mirror_x = false;
  bool mirror_y = false;
  // Colour to monochrome: the source context's background colour turns
  // white, everything else black.
  Pixel background = 0xFFFFFF;
  // Device-independent pixels carry their own colours: onto a monochrome
  // surface they go by brightness instead of by the background colour.
  bool mono_by_brightness = false;
};

// Destination in surface pixels (not normalised: callers pass positive
// sizes). Without a source, the operation must not read one.
void blit(Painter& painter, const Rect& dst, const BlitSource* source, unsigned long rop);

}  // namespace pnv::gdi

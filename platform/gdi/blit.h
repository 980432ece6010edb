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

// A rectangle from a corner and a signed size. A negative size runs back
// from the corner, which stays inside: x = 4, width = -3 covers 2, 3 and 4.
inline Rect signed_rect(int x, int y, int width, int height) {
  const int left = width < 0 ? x + width + 1 : x;
  const int top = height < 0 ? y + height + 1 : y;
  return Rect{left, top, left + (width < 0 ? -width : width), top + (height < 0 ? -height : height)};
}

// Destination in surface pixels (not normalised: callers pass positive
// sizes). Without a source, the operation must not read one.
void blit(Painter& painter, const Rect& dst, const BlitSource* source, unsigned long rop);

}  // namespace pnv::gdi

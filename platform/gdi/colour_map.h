// Colours between COLORREF values, surface pixels and the colour sets of
// devices with fewer than 24 bits.
#pragma once

#include "gdi.h"
#include "surface.h"

namespace pnv::gdi {

inline Pixel pixel_from_rgb(BYTE r, BYTE g, BYTE b) {
  return (static_cast<Pixel>(r) << 16) | (static_cast<Pixel>(g) << 8) | b;
}
inline Pixel pixel_from_colorref(COLORREF c) { return pixel_from_rgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF colorref_from_pixel(Pixel p) {
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

inline constexpr Pixel kBlack = 0x000000u;
inline constexpr Pixel kWhite = 0xFFFFFFu;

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

}  // namespace pnv::gdi

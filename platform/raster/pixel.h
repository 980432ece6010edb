// The one pixel format of every surface, and its conversions to and from
// COLORREF values.
#pragma once

#include <cstdint>

#include "gdi.h"

namespace pnv::raster {

// A pixel as its three bytes read little-endian: 0x00RRGGBB. Raster
// operations work bitwise on it, exactly as on the bytes in memory.
using Pixel = uint32_t;

inline constexpr Pixel kPixelMask = 0x00FFFFFFu;

inline constexpr Pixel kBlack = 0x000000u;
inline constexpr Pixel kWhite = 0xFFFFFFu;

inline Pixel pixel_from_rgb(BYTE r, BYTE g, BYTE b) {
  return (static_cast<Pixel>(r) << 16) | (static_cast<Pixel>(g) << 8) | b;
}
inline Pixel pixel_from_colorref(COLORREF c) { return pixel_from_rgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF colorref_from_pixel(Pixel p) {
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

}  // namespace pnv::raster

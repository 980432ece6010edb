// Binary and ternary raster operations, computed from their codes.
#pragma once

#include "surface.h"

namespace pnv::gdi {

// ROP2 codes R2_BLACK..R2_WHITE: code - 1 is a truth table over pen and
// destination, bit (pen ? 2 : 0) + (destination ? 1 : 0).
inline Pixel apply_rop2(int code, Pixel pen, Pixel dst) {
  const unsigned table = static_cast<unsigned>(code - 1) & 0xF;
  Pixel result = 0;
  if (table & 1) result |= ~pen & ~dst;
  if (table & 2) result |= ~pen & dst;
  if (table & 4) result |= pen & ~dst;
  if (table & 8) result |= pen & dst;
  return result & kPixelMask;
}

// The truth-table byte of a ternary raster operation (bits 16..23).
inline unsigned rop3_index(unsigned long rop) { return static_cast<unsigned>(rop >> 16) & 0xFF; }

// Bit (pattern ? 4 : 0) + (source ? 2 : 0) + (destination ? 1 : 0) of the
// index gives the result, bit by bit over the pixel.
inline Pixel apply_rop3(unsigned index, Pixel pat, Pixel src, Pixel dst) {
  Pixel result = 0;
  for (unsigned term = 0; term < 8; ++term) {
    if ((index >> term & 1) == 0) continue;
    const Pixel p = term & 4 ? pat : ~pat;
    const Pixel s = term & 2 ? src : ~src;
    const Pixel d = term & 1 ? dst : ~dst;
    result |= p & s & d;
  }
  return result & kPixelMask;
}

// Whether the operation reads the pattern, the source or the destination.
inline bool rop3_uses_pattern(unsigned index) { return ((index >> 4) & 0x0F) != (index & 0x0F); }
inline bool rop3_uses_source(unsigned index) { return ((index >> 2) & 0x33) != (index & 0x33); }
inline bool rop3_uses_destination(unsigned index) { return ((index >> 1) & 0x55) != (index & 0x55); }

}  // namespace pnv::gdi

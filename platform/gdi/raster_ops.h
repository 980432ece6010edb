// Binary and ternary raster operations, computed from their codes.
#pragma once

#include "raster_names.h"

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

// Raster operations combine what the device stores for a pixel: the colour
// itself at 1 and 24 bits, the colour index at 4 and 8, whose colour sets
// are laid out so that inverting an index shows the complementary colour.
// Operands count as the nearest colour the device holds; so is the result.
inline bool stores_indices(int depth) { return depth == 4 || depth == 8; }

inline Pixel index_mask(int depth) { return depth == 4 ? 0x0Fu : 0xFFu; }

inline Pixel apply_rop2_on_device(int depth, int code, Pixel pen, Pixel dst) {
  if (!stores_indices(depth)) return nearest_for_depth(depth, apply_rop2(code, pen, dst));
  const Pixel index = apply_rop2(code, colour_index(depth, pen), colour_index(depth, dst)) & index_mask(depth);
  return indexed_colour(depth, index);
}

inline Pixel apply_rop3_on_device(int depth, unsigned rop_index, Pixel pat, Pixel src, Pixel dst) {
  // A plain copy needs no indices, and is what most pictures are drawn with.
  if (rop_index == 0xCC) return nearest_for_depth(depth, src);
  if (!stores_indices(depth)) return nearest_for_depth(depth, apply_rop3(rop_index, pat, src, dst));
  const Pixel index =
      apply_rop3(rop_index, colour_index(depth, pat), colour_index(depth, src), colour_index(depth, dst)) &
      index_mask(depth);
  return indexed_colour(depth, index);
}

}  // namespace pnv::gdi

#include <algorithm>

#include "font_realized.h"

namespace pnv::gdi {

namespace {

bool bitmap_inked(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
  const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x >> 3] & (0x80u >> (x & 7))) != 0;
  return row[x] >= 128;  // grey maps, should a strike come as one
}

}  // namespace

Glyph glyph_from_slot(FT_GlyphSlot slot, int ascent) {
  Glyph glyph;
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = ascent - slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.ink.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    for (unsigned x = 0; x < bitmap.width; ++x) {
      glyph.ink[static_cast<size_t>(y) * bitmap.width + x] = bitmap_inked(bitmap, x, y) ? 1 : 0;
    }
  }
  return glyph;
}

}  // namespace pnv::gdi

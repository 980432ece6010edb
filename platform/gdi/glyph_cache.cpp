#include "glyph_cache.h"

namespace pnv::gdi {

const Glyph& GlyphCache::get(BYTE code) {
  std::unique_ptr<Glyph>& slot = m_glyphs[code];
  if (!slot) slot = std::make_unique<Glyph>(m_maker(code));
  return *slot;
}

Glyph embolden_bitmap(const Glyph& glyph) {
  Glyph bold = glyph;
  bold.advance = glyph.advance + 1;
  if (glyph.width == 0 || glyph.height == 0) return bold;
  bold.width = glyph.width + 1;
  bold.ink.assign(static_cast<size_t>(bold.width) * bold.height, 0);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (!glyph.inked(x, y)) continue;
      bold.ink[static_cast<size_t>(y) * bold.width + x] = 1;
      bold.ink[static_cast<size_t>(y) * bold.width + x + 1] = 1;
    }
  }
  return bold;
}

}  // namespace pnv::gdi

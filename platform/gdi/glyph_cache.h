// Glyphs of one realised font as coverage masks, made on first use.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "wintypes.h"

namespace pnv::gdi {

// One character's ink, placed relative to its origin on the cell's top
// edge: pixel (x, y) of the mask lands at (origin.x + left + x, cell top +
// top + y).
struct Glyph {
  int advance = 0;  // to the next character's origin
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> ink;  // width * height, row by row, 1 where inked

  bool inked(int x, int y) const { return ink[static_cast<size_t>(y) * width + x] != 0; }
};

class GlyphCache {
 public:
  using Maker = std::function<Glyph(BYTE code)>;
  explicit GlyphCache(Maker maker) : m_maker(std::move(maker)) {}

  const Glyph& get(BYTE code);

 private:
  Maker m_maker;
  std::array<std::unique_ptr<Glyph>, 256> m_glyphs;
};

// Double-strikes a glyph one pixel to the right, the way bold is made from
// a bitmap font: one column wider, one pixel more advance.
Glyph embolden_bitmap(const Glyph& glyph);

}  // namespace pnv::gdi

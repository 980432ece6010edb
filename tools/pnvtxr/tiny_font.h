// A 5 x 7 capital-letter bitmap font for labels on generated pictures, so
// that the tool needs no font files. Lower-case letters are drawn as
// capitals; characters the font lacks are drawn as '?'.
#pragma once

#include <cstdint>
#include <string_view>

#include "image_io.h"

namespace pnv::tool {

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;

// Width in pixels of the text at the given scale (no trailing gap).
int text_width(std::string_view text, int scale);

// Draws the text with its top-left corner at (x, y), y counted from the top;
// pixels outside the image are skipped.
void draw_text(pnv::image_io::DibImage& image, int x, int y, std::string_view text, int scale, Rgb colour);

// Whether the font has a glyph of its own for the character.
bool has_glyph(char c);

}  // namespace pnv::tool

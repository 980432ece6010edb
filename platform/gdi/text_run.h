// One line of text in one font: measuring it and drawing it onto a
// context's surface.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "font_realized.h"
#include "painter.h"

namespace pnv::gdi {

// Distances from each character's origin to the next: the given widths, or
// the font's advances plus the context's character extra.
std::vector<int> run_advances(RealizedFont& font, std::string_view text, const INT16* widths, int char_extra);
int run_width(RealizedFont& font, std::string_view text, int char_extra);

struct RunStyle {
  bool opaque = false;  // fill the cells with the background colour first
  Pixel text = 0;
  Pixel background = 0;
  std::optional<Rect> limit;  // surface pixels outside it stay untouched
};

// Draws the run with its first cell's top-left at surface pixel origin.
void draw_run(Painter& painter, RealizedFont& font, IntPoint origin, std::string_view text,
              const std::vector<int>& advances, const RunStyle& style);

// A bar under one character (a menu's "&" prefix), from its origin and as
// wide as its advance.
void draw_underline_bar(Painter& painter, RealizedFont& font, IntPoint origin, int width, const RunStyle& style);

}  // namespace pnv::gdi

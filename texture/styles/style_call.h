// What every texture style is handed, and the step sequences styles share.
#pragma once

#include <cstdint>

#include "core_types.h"
#include "dibtypes.h"
#include "wintypes.h"

namespace pnv::texture {

// The locked bitmap and the call's parameters. While a style holds the working
// square (between seq::square and seq::back) the block holds side x side
// pixels at square_stride; the header still describes width x height.
struct StyleCall {
  HGLOBAL* handle_variable = nullptr;
  BITMAPINFOHEADER* header = nullptr;  // moves with every resize
  uint8_t* pixels = nullptr;
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t stride = 0;
  uint16_t square_stride = 0;
  uint16_t side = 0;
  const uint16_t* w = nullptr;  // W[0..24]
  ColourTable table{};

  Area bitmap() const { return Area{pixels, stride, width, height}; }
  Area square() const { return Area{pixels, square_stride, side, side}; }
};

using StyleFn = int16_t (*)(StyleCall&);

// Colour W[k]: the three words k, k+1, k+2 as red, green, blue percentages.
Colour param_colour(const uint16_t* w, unsigned k);

namespace seq {

void seed(StyleCall& call);     // SEED(W[1])
bool square(StyleCall& call);   // SQUARE; false ends the call with 0
bool back(StyleCall& call);     // BACK; false ends the call with 0
void stretch(StyleCall& call);  // STRETCH over width x height
// FIELD(a, b, c, d, e) over the square's field bytes.
void field(StyleCall& call, uint16_t detail, uint16_t decay1, uint16_t decay2, uint16_t bias1, uint16_t bias2);
// NCOL(n, k, op): the table from n = 2, 3 or 5 colours starting at word k.
using SegmentOp = void (*)(const Area&, Colour, Colour);
void ncol(StyleCall& call, unsigned n, unsigned k, SegmentOp op);
void finish(StyleCall& call, unsigned d);  // FINISH(d)
void bright(StyleCall& call, unsigned d);  // BRIGHT(d)
// A banded filter that could not have its band of rows left the picture as it
// was; the style says so in a box and goes on.
void band_filtered(bool filtered);

}  // namespace seq

// The style table: the function for a style number, null for numbers that
// are not styles.
StyleFn find_style_fn(uint16_t style);

}  // namespace pnv::texture

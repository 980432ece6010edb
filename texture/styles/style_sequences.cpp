// The step sequences the texture styles share.
#include "colour_ops.h"
#include "fractal_field.h"
#include "random_source.h"
#include "style_call.h"
#include "styles.h"
#include "user.h"
#include "working_square.h"

namespace pnv::texture {
void brighten(const Area& area, uint16_t word) {
  const auto percent = static_cast<int16_t>(word);
  txr_brightness(area, percent, percent, percent);
}

Colour param_colour(const uint16_t* w, unsigned k) {
  return Colour{static_cast<uint8_t>(pct(w[k])), static_cast<uint8_t>(pct(w[k + 1])),
                static_cast<uint8_t>(pct(w[k + 2]))};
}

namespace seq {

void seed(StyleCall& call) { txr_seed(call.w[1]); }

bool square(StyleCall& call) {
  // A square wider than the widest row would need a longer stride than 16
  // bits hold, and the generators would write past the block.
  if (!stride_fits(call.width > call.height ? call.width : call.height)) return false;
  return txr_grow_to_square(call.handle_variable, &call.header, &call.side, &call.square_stride, &call.pixels) != 0;
}

bool back(StyleCall& call) {
  return txr_shrink_to_bitmap(call.handle_variable, &call.header, &call.pixels, call.width, call.height, call.stride,
                              call.square_stride) != 0;
}

void stretch(StyleCall& call) { txr_stretch_field(call.bitmap()); }

void field(StyleCall& call, uint16_t detail, uint16_t decay1, uint16_t decay2, uint16_t bias1, uint16_t bias2) {
  txr_fractal_field(Plane{call.pixels, call.square_stride, call.side}, detail, decay1, decay2, bias1, bias2);
}

// Segments of 256 / (n - 1) entries; neighbouring segments share their
// boundary colour, so the colours sit at words k, k + 3, ... k + 3(n - 1).
void ncol(StyleCall& call, unsigned n, unsigned k, SegmentOp op) {
  const unsigned length = kTableEntries / (n - 1);
  for (unsigned s = 0; s + 1 < n; ++s) {
    op(table_area(call.table, s * length, length), param_colour(call.w, k + 3 * s),
       param_colour(call.w, k + 3 * s + 3));
  }
}

void finish(StyleCall& call, unsigned d) {
  brighten(table_area(call.table), call.w[d]);
  txr_map_table(call.bitmap(), call.table.data());
}

void bright(StyleCall& call, unsigned d) { brighten(call.bitmap(), call.w[d]); }

void band_filtered(bool filtered) {
  if (!filtered) MessageBox(0, "Memory Band Allocation Error", "Texture Fill", MB_OK | MB_ICONINFORMATION);
}

}  // namespace seq
}  // namespace pnv::texture

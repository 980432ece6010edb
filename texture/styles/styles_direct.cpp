// Styles that colour the pixels directly, without a field generator: random
// colours from a ramp, tinted noise, and four-corner gradients.
#include "colour_ops.h"
#include "style_call.h"
#include "styles.h"

namespace pnv::texture {
namespace {

using CornerFill = void (*)(const Area&, Colour, Colour, Colour, Colour);

// The four corner colours start at W[1] (these styles take no seed) and are
// brightened by W[13] before the gradient is drawn.
int16_t corner_style(StyleCall& call, CornerFill fill) {
  uint8_t corners[4 * 3];
  const Area area{corners, 0, 4, 1};
  for (unsigned i = 0; i < 4; ++i) txr_fill_colour(Area{corners + 3 * i, 0, 1, 1}, param_colour(call.w, 1 + 3 * i));
  brighten(area, call.w[13]);
  Colour c[4];
  for (unsigned i = 0; i < 4; ++i) c[i] = Colour{corners[3 * i + 2], corners[3 * i + 1], corners[3 * i]};
  fill(call.bitmap(), c[0], c[1], c[2], c[3]);
  return 1;
}

}  // namespace

int16_t style_random_palette(StyleCall& call) {
  seq::seed(call);
  txr_ramp_table(table_area(call.table), param_colour(call.w, 2), param_colour(call.w, 5));
  brighten(table_area(call.table), call.w[8]);
  txr_random_from_table(call.bitmap(), call.table.data());
  return 1;
}

int16_t style_noise_average(StyleCall& call) {
  seq::seed(call);
  txr_fill_noise(call.bitmap());
  txr_tint_average(call.bitmap(), param_colour(call.w, 2));
  seq::bright(call, 5);
  return 1;
}

int16_t style_noise_ramp(StyleCall& call) {
  seq::seed(call);
  txr_fill_noise(call.bitmap());
  txr_ramp_table(table_area(call.table), param_colour(call.w, 2), param_colour(call.w, 5));
  seq::finish(call, 8);
  return 1;
}

int16_t style_noise_multiply(StyleCall& call) {
  seq::seed(call);
  txr_fill_noise(call.bitmap());
  txr_tint_multiply(call.bitmap(), param_colour(call.w, 2));
  seq::bright(call, 5);
  return 1;
}

int16_t style_corner_blend(StyleCall& call) { return corner_style(call, txr_corner_gradient); }
int16_t style_corner_sum(StyleCall& call) { return corner_style(call, txr_corner_gradient_sum); }

}  // namespace pnv::texture

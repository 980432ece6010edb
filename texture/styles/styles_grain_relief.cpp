// Grain along the columns or the rows, and a relief lit from one side, each
// coloured through a ramp between two colours.
#include "banded_filters.h"
#include "colour_ops.h"
#include "fractal_axes.h"
#include "grain_fields.h"
#include "style_call.h"
#include "styles.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kEvenBias = 500;

}  // namespace

int16_t style_grain_columns(StyleCall& call) {
  seq::seed(call);
  txr_grain_columns(call.bitmap());
  seq::chain_grain(call);
  return 1;
}

int16_t style_grain_rows(StyleCall& call) {
  seq::seed(call);
  txr_grain_rows(call.bitmap());
  seq::chain_grain(call);
  return 1;
}

// The relief filter lights the field from (W[4], W[5]) with strength W[6]
// before it is stretched and coloured.
int16_t style_relief(StyleCall& call) {
  if (!seq::square(call)) return 0;
  seq::seed(call);
  const uint16_t decay = mul16(10, call.w[3]);
  txr_fractal_axes(Plane{call.pixels, call.square_stride, call.side}, sub16(1000, mul16(10, call.w[2])), decay, decay,
                   kEvenBias, kEvenBias);
  if (!seq::back(call)) return 0;
  seq::band_filtered(
      txr_relief(call.bitmap(), static_cast<int16_t>(call.w[4]), static_cast<int16_t>(call.w[5]), call.w[6]));
  seq::stretch(call);
  txr_linear_field(table_area(call.table), 0, 255);
  txr_map_two_colours(table_area(call.table), param_colour(call.w, 7), param_colour(call.w, 10));
  seq::finish(call, 13);
  return 1;
}

}  // namespace pnv::texture

// Woven fields and the stretched square fractal, coloured through a table
// between two colours whose positions follow a fractal line or a plain ramp.
//
// The weave generators report a missing scratch block by drawing nothing;
// the style then colours the pixels as they are.
#include "colour_ops.h"
#include "style_call.h"
#include "styles.h"
#include "waves.h"

namespace pnv::texture {
namespace {

using Weave = int16_t (*)(const Area&, uint16_t);

int16_t banded_weave(StyleCall& call, Weave weave) {
  seq::seed(call);
  weave(call.bitmap(), call.w[2]);
  seq::chain_banded(call);
  return 1;
}

}  // namespace

int16_t style_weave_fractal_cos(StyleCall& call) { return banded_weave(call, txr_weave_fractal_cos); }
int16_t style_weave_sine(StyleCall& call) { return banded_weave(call, txr_weave_sine); }
int16_t style_weave_tangent(StyleCall& call) { return banded_weave(call, txr_weave_tangent); }
int16_t style_weave_fractal(StyleCall& call) { return banded_weave(call, txr_weave_fractal); }

int16_t style_weave_sine_smooth(StyleCall& call) {
  seq::seed(call);
  txr_weave_sine(call.bitmap(), call.w[2]);
  txr_linear_field(table_area(call.table), 0, 255);
  seq::chain_two_colours(call);
  return 1;
}

int16_t style_square_fractal(StyleCall& call) {
  if (!seq::square(call)) return 0;
  seq::seed(call);
  txr_square_fractal(call.square(), call.w[2]);
  if (!seq::back(call)) return 0;
  seq::chain_banded(call);
  return 1;
}

}  // namespace pnv::texture

// Strokes scattered over a background of one colour: blended or per-channel
// colours, branching strokes, and walks from a jittered grid.
#include "colour_ops.h"
#include "random_source.h"
#include "strokes.h"
#include "style_call.h"
#include "styles.h"

namespace pnv::texture {
namespace {

constexpr double kBranchRatio = 2.0 / 3.0;
constexpr int16_t kBandChoices = 7;

using StrokeScatter = void (*)(const Area&, uint16_t, uint16_t, uint16_t, Colour, Colour);

int16_t scattered_strokes(StyleCall& call, StrokeScatter scatter) {
  const uint16_t count = seq::stroke_count(call);
  seq::seed(call);
  txr_fill_colour(call.bitmap(), param_colour(call.w, 5));
  scatter(call.bitmap(), count, call.w[3], call.w[4], param_colour(call.w, 8), param_colour(call.w, 11));
  seq::bright(call, 14);
  return 1;
}

}  // namespace

int16_t style_strokes_blend(StyleCall& call) { return scattered_strokes(call, txr_strokes_blend); }
int16_t style_strokes_range(StyleCall& call) { return scattered_strokes(call, txr_strokes_range); }

int16_t style_branches(StyleCall& call) {
  const uint16_t count = seq::stroke_count(call);
  seq::seed(call);
  txr_fill_colour(call.bitmap(), param_colour(call.w, 5));
  const int16_t band = s16(smod16(static_cast<int16_t>(txr_random()), kBandChoices) + 1);
  txr_branches(call.bitmap(), kBranchRatio, band, count, call.w[3], call.w[4], param_colour(call.w, 8),
               param_colour(call.w, 11));
  seq::bright(call, 14);
  return 1;
}

int16_t style_strokes_grid(StyleCall& call) {
  seq::seed(call);
  txr_fill_colour(call.bitmap(), param_colour(call.w, 5));
  txr_strokes_grid(call.bitmap(), call.w[2], call.w[3], call.w[4], param_colour(call.w, 8));
  seq::bright(call, 11);
  return 1;
}

}  // namespace pnv::texture

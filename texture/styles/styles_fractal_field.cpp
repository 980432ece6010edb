// Styles built on one square fractal field, coloured through a table of two,
// three or five of the user's colours.
#include <algorithm>

#include "colour_ops.h"
#include "style_call.h"
#include "styles.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kPlainDetail = 1000;
constexpr uint16_t kHalving = 500;
constexpr uint16_t kEvenBias = 500;

}  // namespace

template <unsigned N>
int16_t style_field_ramp(StyleCall& call) {
  if (!seq::square(call)) return 0;
  seq::seed(call);
  seq::rough_field(call, call.w[2], call.w[3]);
  if (!seq::back(call)) return 0;
  seq::stretch(call);
  seq::ncol(call, N, 4, txr_ramp_segment);
  seq::finish(call, 4 + 3 * N);
  return 1;
}

int16_t style_difference_clouds(StyleCall& call) {
  if (!seq::square(call)) return 0;
  seq::seed(call);
  seq::field(call, kPlainDetail, kHalving, kHalving, kEvenBias, kEvenBias);
  if (!seq::back(call)) return 0;
  txr_ramp_segment(table_area(call.table), param_colour(call.w, 2), param_colour(call.w, 5));
  txr_difference_blend(table_area(call.table), param_colour(call.w, 8));
  seq::finish(call, 11);
  return 1;
}

// The table's field bytes run 0..254 and may be roughened before the colours
// are blended in; the colours themselves may get noise afterwards.
template <unsigned N>
int16_t style_field_noisy_table(StyleCall& call) {
  if (!seq::square(call)) return 0;
  const uint16_t roughness = std::min<uint16_t>(call.w[2], 100);
  seq::seed(call);
  seq::rough_field(call, roughness, call.w[3]);
  if (!seq::back(call)) return 0;
  seq::stretch(call);
  const Area table = table_area(call.table);
  txr_linear_field(table, 0, 255);
  if (call.w[4] != 0) txr_field_noise(table, call.w[4]);
  seq::ncol(call, N, 6, txr_map_two_colours);
  if (call.w[5] != 0) txr_colour_noise(table, call.w[5], call.w[5], call.w[5]);
  seq::finish(call, 6 + 3 * N);
  return 1;
}

template int16_t style_field_ramp<2>(StyleCall&);
template int16_t style_field_ramp<3>(StyleCall&);
template int16_t style_field_ramp<5>(StyleCall&);
template int16_t style_field_noisy_table<2>(StyleCall&);
template int16_t style_field_noisy_table<3>(StyleCall&);
template int16_t style_field_noisy_table<5>(StyleCall&);

}  // namespace pnv::texture

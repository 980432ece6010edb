// Styles built on waves: the sine plasma, waves written into the colour
// table's positions, and sine bands along the rows.
#include <algorithm>

#include "colour_ops.h"
#include "style_call.h"
#include "styles.h"
#include "waves.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kPlainDetail = 1000;
constexpr uint16_t kEvenBias = 500;
constexpr double kTangentTableFrequency = 0.32;
constexpr uint16_t kWaveAmplitude = 50;
constexpr uint16_t kWaveOffset = 50;

// SQUARE, a plain-detail field smoothed by W[smoothing], BACK, STRETCH.
bool plain_field_on_bitmap(StyleCall& call, unsigned smoothing) {
  if (!seq::square(call)) return false;
  seq::seed(call);
  const uint16_t decay = mul16(10, call.w[smoothing]);
  seq::field(call, kPlainDetail, decay, decay, kEvenBias, kEvenBias);
  if (!seq::back(call)) return false;
  seq::stretch(call);
  return true;
}

}  // namespace

int16_t style_sine_plasma(StyleCall& call) {
  seq::seed(call);
  txr_sine_plasma(call.bitmap());
  return 1;
}

int16_t style_tangent_clouds(StyleCall& call) {
  if (!plain_field_on_bitmap(call, 2)) return 0;
  txr_tangent_ramp(table_area(call.table), kTangentTableFrequency);
  seq::chain_two_colours(call);
  return 1;
}

// The table's positions follow a cosine whose frequency grows with W[2]; the
// colours are scaled by those positions segment by segment.
template <unsigned N>
int16_t style_wave_table(StyleCall& call) {
  const uint16_t waves = std::min<uint16_t>(call.w[2], 100);
  if (!plain_field_on_bitmap(call, 3)) return 0;
  const Area table = table_area(call.table);
  txr_cosine_ramp(table, kWaveAmplitude, kWaveOffset, seq::wave_frequency(call, waves));
  if (call.w[4] != 0) txr_field_noise(table, call.w[4]);
  seq::ncol(call, N, 6, txr_ramp_modulated);
  if (call.w[5] != 0) txr_colour_noise(table, call.w[5], call.w[5], call.w[5]);
  seq::finish(call, 6 + 3 * N);
  return 1;
}

// Neither seeds nor draws: W[1] is the bands' frequency, not a seed.
template <unsigned N>
int16_t style_sine_bands(StyleCall& call) {
  const uint16_t bands = std::min<uint16_t>(call.w[1], 100);
  txr_sine_rows(call.bitmap(), seq::wave_frequency(call, bands), 0);
  txr_linear_field(table_area(call.table), 0, 255);
  seq::ncol(call, N, 2, txr_map_two_colours);
  seq::finish(call, 2 + 3 * N);
  return 1;
}

template int16_t style_wave_table<2>(StyleCall&);
template int16_t style_wave_table<3>(StyleCall&);
template int16_t style_wave_table<5>(StyleCall&);
template int16_t style_sine_bands<2>(StyleCall&);
template int16_t style_sine_bands<3>(StyleCall&);
template int16_t style_sine_bands<5>(StyleCall&);

}  // namespace pnv::texture

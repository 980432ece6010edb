// Square fractal fields coloured through tables whose positions follow the
// fractal line: stretched fields, roughened tables, per-channel lines.
#include <algorithm>

#include "colour_ops.h"
#include "random_source.h"
#include "style_call.h"
#include "styles.h"
#include "working_square.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kPlainDetail = 1000;
constexpr uint16_t kHalving = 500;
constexpr uint16_t kEvenBias = 500;

void reseed_after(const StyleCall& call) { txr_seed(add16(call.w[1], 1)); }

// Roughness capped at 100, then BACK and STRETCH.
bool capped_field_on_bitmap(StyleCall& call) {
  if (!seq::square(call)) return false;
  const uint16_t roughness = std::min<uint16_t>(call.w[2], 100);
  seq::seed(call);
  seq::rough_field(call, roughness, call.w[3]);
  if (!seq::back(call)) return false;
  seq::stretch(call);
  return true;
}

// The first d pixels of every square row widened to the whole side; the
// stretch percentage u leaves d = (100 - u)% of the side.
void stretch_square_rows(StyleCall& call, uint16_t stretch) {
  const uint32_t kept = ((100u - stretch) * (uint32_t{call.side} - 1) + 50) / 100;
  txr_stretch_columns(call.pixels, call.square_stride, call.side, call.side, call.square_stride, u16(kept));
}

}  // namespace

template <unsigned N>
int16_t style_stretched_field(StyleCall& call) {
  if (!seq::square(call)) return 0;
  const uint16_t stretch = std::min<uint16_t>(call.w[4], 100);
  seq::seed(call);
  seq::rough_field(call, call.w[2], call.w[3]);
  if (stretch != 0) stretch_square_rows(call, stretch);
  if (!seq::back(call)) return 0;
  seq::stretch(call);
  reseed_after(call);
  seq::line(call, 0, kPlainDetail, kHalving, kEvenBias);
  txr_stretch_field(table_area(call.table));
  seq::ncol(call, N, 5, txr_map_two_colours);
  seq::finish(call, 5 + 3 * N);
  return 1;
}

// Each roughening of the table starts again from the style's seed.
template <unsigned N>
int16_t style_banded_noisy_table(StyleCall& call) {
  if (!capped_field_on_bitmap(call)) return 0;
  const Area table = table_area(call.table);
  seq::seed(call);
  seq::line(call, 0, kPlainDetail, kHalving, kEvenBias);
  txr_stretch_field(table);
  if (call.w[4] != 0) {
    seq::seed(call);
    txr_field_noise(table, call.w[4]);
  }
  seq::ncol(call, N, 6, txr_map_two_colours);
  if (call.w[5] != 0) {
    seq::seed(call);
    txr_colour_noise(table, call.w[5], call.w[5], call.w[5]);
  }
  seq::finish(call, 6 + 3 * N);
  return 1;
}

// A plain field (not stretched) indexes a table whose red, green and blue
// each follow their own fractal line.
int16_t style_channel_lines(StyleCall& call) {
  if (!seq::square(call)) return 0;
  seq::seed(call);
  seq::field(call, kPlainDetail, kHalving, kHalving, kEvenBias, kEvenBias);
  if (!seq::back(call)) return 0;
  for (unsigned i = 0; i < 3; ++i) {
    txr_seed(add16(call.w[1], static_cast<uint16_t>(1 + i)));
    seq::line(call, 2 - i, sub16(kPlainDetail, mul16(10, call.w[2 + 2 * i])), mul16(10, call.w[3 + 2 * i]), kEvenBias);
  }
  seq::finish(call, 8);
  return 1;
}

template <unsigned N>
int16_t style_banded_table(StyleCall& call) {
  if (!capped_field_on_bitmap(call)) return 0;
  reseed_after(call);
  seq::line(call, 0, sub16(kPlainDetail, mul16(10, call.w[4])), mul16(10, call.w[5]), kEvenBias);
  txr_stretch_field(table_area(call.table));
  seq::ncol(call, N, 6, txr_map_two_colours);
  seq::finish(call, 6 + 3 * N);
  return 1;
}

template int16_t style_stretched_field<2>(StyleCall&);
template int16_t style_stretched_field<3>(StyleCall&);
template int16_t style_stretched_field<5>(StyleCall&);
template int16_t style_banded_noisy_table<2>(StyleCall&);
template int16_t style_banded_noisy_table<3>(StyleCall&);
template int16_t style_banded_noisy_table<5>(StyleCall&);
template int16_t style_banded_table<2>(StyleCall&);
template int16_t style_banded_table<3>(StyleCall&);
template int16_t style_banded_table<5>(StyleCall&);

}  // namespace pnv::texture

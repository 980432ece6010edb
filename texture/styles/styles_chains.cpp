// Step sequences shared by the styles built on the fractal line, the waves,
// the weaves, the strokes and the grain fields.
#include <algorithm>
#include <cmath>

#include "colour_ops.h"
#include "fractal_line.h"
#include "style_call.h"
#include "styles.h"
#include "waves_math.h"

namespace pnv::texture::seq {
namespace {

constexpr uint16_t kPlainDetail = 1000;
constexpr uint16_t kHalving = 500;
constexpr uint16_t kEvenBias = 500;
constexpr uint16_t kLineEntries = kTableEntries + 1;

}  // namespace

void rough_field(StyleCall& call, uint16_t roughness, uint16_t smoothing) {
  const uint16_t decay = mul16(10, smoothing);
  field(call, sub16(kPlainDetail, mul16(10, roughness)), decay, decay, kEvenBias, kEvenBias);
}

void line(StyleCall& call, unsigned byte, uint16_t detail, uint16_t decay, uint16_t bias) {
  txr_fractal_line(call.table.data() + byte, kLineEntries, detail, decay, bias);
}

// The line continues the random sequence the style's generator left.
void chain_banded(StyleCall& call) {
  line(call, 0, kPlainDetail, kHalving, kEvenBias);
  txr_stretch_field(table_area(call.table));
  chain_two_colours(call);
}

void chain_two_colours(StyleCall& call) {
  txr_map_two_colours(table_area(call.table), param_colour(call.w, 3), param_colour(call.w, 6));
  finish(call, 9);
}

void chain_grain(StyleCall& call) {
  stretch(call);
  txr_linear_field(table_area(call.table), 0, 255);
  txr_map_two_colours(table_area(call.table), param_colour(call.w, 2), param_colour(call.w, 5));
  finish(call, 8);
}

// Density in percent of one stroke per 8 pixels. The generators count strokes
// in 16 bits; a count that does not fit saturates rather than wrapping, which
// would leave large bitmaps with few strokes or none at all.
uint16_t stroke_count(const StyleCall& call) {
  const uint64_t density = std::min<uint16_t>(call.w[2], 100);
  const uint64_t count = density * call.height * call.width / 800;
  return static_cast<uint16_t>(std::min<uint64_t>(count, 0xFFFF));
}

double wave_frequency(const StyleCall& call, uint16_t u) {
  const uint16_t span = mul16(sub16(call.width, 1), u);
  return span * std::sin(pi() * u / 900) * 0.005;
}

}  // namespace pnv::texture::seq

// The two-field style: a cloud field coloured through a three-part table,
// optionally shaded by a second, finer field held in the green bytes.
#include "colour_ops.h"
#include "fractal_field.h"
#include "random_source.h"
#include "style_call.h"
#include "styles.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kShadeDetail = 750;
constexpr uint16_t kEvenBias = 500;

struct Segment {
  unsigned first;
  unsigned count;
};
// The three parts do not share colours: each has its own pair of words.
constexpr Segment kSegments[3] = {{0, 86}, {86, 85}, {171, 85}};

Area green_bytes(const Area& area) { return Area{area.base + 1, area.stride, area.width, area.rows}; }

}  // namespace

int16_t style_two_field(StyleCall& call) {
  if (!seq::square(call)) return 0;
  const uint16_t shading = call.w[3];
  seq::seed(call);
  const uint16_t decay = mul16(10, call.w[2]);
  seq::field(call, 1000, decay, decay, kEvenBias, kEvenBias);
  if (shading != 0) {
    txr_seed(call.w[4]);
    const uint16_t shade_decay = mul16(10, call.w[6]);
    txr_fractal_field(Plane{call.pixels + 1, call.square_stride, call.side}, kShadeDetail, shade_decay, shade_decay,
                      kEvenBias, kEvenBias);
  }
  if (!seq::back(call)) return 0;
  seq::stretch(call);
  if (shading != 0) txr_stretch_field(green_bytes(call.bitmap()));

  for (unsigned j = 0; j < 3; ++j) {
    const Area segment = table_area(call.table, kSegments[j].first, kSegments[j].count);
    txr_linear_field(segment, 0, 255);
    txr_stretch_field(segment);
    txr_map_two_colours(segment, param_colour(call.w, 7 + 6 * j), param_colour(call.w, 10 + 6 * j));
  }
  if (shading != 0) {
    txr_map_table_shaded(call.bitmap(), call.table.data(), shading);
  } else {
    txr_map_table(call.bitmap(), call.table.data());
  }
  if (call.w[5] != 0) seq::bright(call, 5);
  return 1;
}

}  // namespace pnv::texture

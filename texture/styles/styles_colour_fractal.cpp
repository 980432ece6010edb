// Styles whose pixels come straight out of a colour fractal: the
// three-channel field, and the corner-colour fractal from the user's corner
// colours or from twelve random ones.
#include "banded_filters.h"
#include "colour_ops.h"
#include "corner_fractal.h"
#include "fractal_rgb.h"
#include "random_source.h"
#include "style_call.h"
#include "styles.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kEvenBias = 500;
constexpr CornerFactors kHalvingRanges{500, 500, 500, 500, 500, 500};
constexpr uint8_t kCrystalThreshold = 127;

FieldSet channel_set(uint16_t smoothing) {
  const uint16_t decay = mul16(10, smoothing);
  return FieldSet{decay, decay, kEvenBias, kEvenBias};
}

Plane square_plane(const StyleCall& call) { return Plane{call.pixels, call.square_stride, call.side}; }

// Twelve draws; the first one drawn becomes the last corner byte.
CornerColours random_corners() {
  CornerColours corners{};
  for (unsigned i = corners.size(); i-- > 0;) corners[i] = static_cast<uint8_t>(txr_random() % 256);
  return corners;
}

using Colouring = void (*)(StyleCall&);

// Grey cloud from random corners, then coloured by the style.
int16_t random_corner_style(StyleCall& call, Colouring colouring) {
  if (!seq::square(call)) return 0;
  seq::seed(call);
  const CornerColours corners = random_corners();
  txr_corner_fractal(square_plane(call), kHalvingRanges, corners);
  if (!seq::back(call)) return 0;
  txr_grey_blend(call.bitmap(), 1000, 1000, 1000);
  colouring(call);
  return 1;
}

}  // namespace

int16_t style_colour_clouds(StyleCall& call) {
  if (!seq::square(call)) return 0;
  seq::seed(call);
  txr_fractal_rgb(square_plane(call), sub16(1000, mul16(10, call.w[2])), channel_set(call.w[3]), channel_set(call.w[4]),
                  channel_set(call.w[5]));
  if (!seq::back(call)) return 0;
  seq::bright(call, 6);
  return 1;
}

int16_t style_corner_crystal(StyleCall& call) {
  if (!seq::square(call)) return 0;
  seq::seed(call);
  CornerColours corners{};
  for (unsigned i = 0; i < corners.size(); ++i) corners[i] = static_cast<uint8_t>(pct(call.w[2 + i]));
  txr_corner_fractal(square_plane(call), kHalvingRanges, corners);
  if (!seq::back(call)) return 0;
  seq::band_filtered(
      txr_threshold_filter(call.bitmap(), kBinomialKernel, kCrystalThreshold, kCrystalThreshold, kCrystalThreshold));
  seq::bright(call, 14);
  return 1;
}

int16_t style_random_corner_tint(StyleCall& call) {
  return random_corner_style(call, [](StyleCall& c) {
    txr_average_colour(c.bitmap(), param_colour(c.w, 2));
    seq::bright(c, 5);
  });
}

int16_t style_random_corner_dye(StyleCall& call) {
  return random_corner_style(call, [](StyleCall& c) {
    txr_multiply_colour(c.bitmap(), param_colour(c.w, 2));
    seq::bright(c, 5);
  });
}

int16_t style_random_corner_ramp(StyleCall& call) {
  return random_corner_style(call, [](StyleCall& c) {
    txr_channel_ramp(c.bitmap(), param_colour(c.w, 2), param_colour(c.w, 5));
    seq::bright(c, 8);
  });
}

}  // namespace pnv::texture

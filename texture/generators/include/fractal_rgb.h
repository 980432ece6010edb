// The three-channel fractal field: a square fractal field in each of the
// three bytes of every pixel, the channels interleaved point by point so that
// they share one random sequence.
#pragma once

#include <cstdint>

#include "fractal_field.h"

namespace pnv::texture {

// One channel's range parameters, in thousandths, with the meaning they have
// for the square fractal field.
struct FieldSet {
  uint16_t decay1 = 0;
  uint16_t decay2 = 0;
  uint16_t bias1 = 500;
  uint16_t bias2 = 500;
};

// `area.base` is byte 0 of pixel (0, 0); red is byte 2, green byte 1, blue
// byte 0. The caller seeds the random source first.
void txr_fractal_rgb(const Plane& area, uint16_t detail, const FieldSet& red, const FieldSet& green,
                     const FieldSet& blue);

}  // namespace pnv::texture

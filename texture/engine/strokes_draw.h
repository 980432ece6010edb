// Draw helpers the stroke generators share.
#pragma once

#include <cstdint>

#include "random_source.h"
#include "txr_types.h"

namespace pnv::texture {

// One draw reduced by signed 16-bit remainder: 0..m-1 for 1 <= m <= 32768.
inline int16_t txr_draw_below(uint16_t m) { return smod16(s16(txr_random()), s16(m)); }

// One draw: a step count min + r mod (max - min + 1) in 16-bit words. The
// span of the full range 0..65535 wraps to 0; it takes the draw as it is
// instead of dividing by zero.
inline int16_t txr_draw_steps(uint16_t min_steps, uint16_t max_steps) {
  const uint16_t span = u16(uint32_t{max_steps} - min_steps + 1);
  const int16_t r = s16(txr_random());
  const int16_t part = span == 0 ? r : smod16(r, s16(span));
  return s16(part + min_steps);
}

// One draw: a channel value between a and b (a <= b).
inline uint8_t txr_draw_channel(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>(a + txr_draw_below(static_cast<uint16_t>(b - a + 1)));
}

}  // namespace pnv::texture

// Draw helpers the stroke generators share, from the thread's generator or
// from a local chain.
#pragma once

#include <cstdint>

#include "core_types.h"
#include "random_source.h"

namespace pnv::texture {

// The thread's generator behind the interface of a local chain.
struct ThreadDraws {
  uint16_t next() { return txr_random(); }
};

// One draw reduced by signed 16-bit remainder: 0..m-1 for 1 <= m <= 32768.
template <class Draws>
inline int16_t draw_below(Draws& draws, uint16_t m) {
  return smod16(s16(draws.next()), s16(m));
}
inline int16_t draw_below(uint16_t m) {
  ThreadDraws draws;
  return draw_below(draws, m);
}

// One draw: a step count min + r mod (max - min + 1) in 16-bit words. The
// span of the full range 0..65535 wraps to 0; it takes the draw as it is
// instead of dividing by zero.
template <class Draws>
inline int16_t draw_steps(Draws& draws, uint16_t min_steps, uint16_t max_steps) {
  const uint16_t span = u16(uint32_t{max_steps} - min_steps + 1);
  const int16_t r = s16(draws.next());
  const int16_t part = span == 0 ? r : smod16(r, s16(span));
  return s16(part + min_steps);
}
inline int16_t draw_steps(uint16_t min_steps, uint16_t max_steps) {
  ThreadDraws draws;
  return draw_steps(draws, min_steps, max_steps);
}

// One draw: a channel value between a and b (a <= b).
template <class Draws>
inline uint8_t draw_channel(Draws& draws, uint8_t a, uint8_t b) {
  return static_cast<uint8_t>(a + draw_below(draws, static_cast<uint16_t>(b - a + 1)));
}
inline uint8_t draw_channel(uint8_t a, uint8_t b) {
  ThreadDraws draws;
  return draw_channel(draws, a, b);
}

// A walker on the pixel grid: eight directions, 0 = +x, counting toward +y.
inline constexpr int16_t kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
inline constexpr int16_t kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

struct Walker {
  int16_t x;
  int16_t y;
  unsigned direction;

  void turn(int16_t by) { direction = (direction + static_cast<unsigned>(by)) & 7u; }
  void step() {
    x = s16(x + kStepX[direction]);
    y = s16(y + kStepY[direction]);
  }
};

// One draw: a turn of -1, 0 or +1 eighths.
template <class Draws>
inline int16_t draw_turn(Draws& draws) {
  return s16(draw_below(draws, 3) - 1);
}

// Coordinates are signed 16-bit, so an area wider or higher than 32767
// pixels is clipped to that size rather than written past.
inline bool inside(const Area& area, int16_t x, int16_t y) {
  return x >= 0 && y >= 0 && x <= s16(area.width - 1) && y <= s16(area.rows - 1);
}

// Reversed ranges are put in order, as every stroke generator takes them.
inline void order_steps(uint16_t& min_steps, uint16_t& max_steps) {
  if (max_steps < min_steps) swap_words(&min_steps, &max_steps);
}
inline void order_channels(Colour& a, Colour& b) {
  if (b.red < a.red) swap_bytes(&a.red, &b.red);
  if (b.green < a.green) swap_bytes(&a.green, &b.green);
  if (b.blue < a.blue) swap_bytes(&a.blue, &b.blue);
}

}  // namespace pnv::texture

// The scatter generators: strokes at random places, and walks from a grid.
#include <algorithm>
#include <utility>

#include "random_source.h"
#include "strokes.h"
#include "strokes_draw.h"

namespace pnv::texture {
namespace {

bool empty(const Area& area) { return area.width == 0 || area.rows == 0; }

// Where a stroke starts and how long it is: four draws, x first.
struct StrokeStart {
  int16_t x;
  int16_t y;
  uint16_t direction;
  int16_t steps;
};

StrokeStart draw_start(const Area& area, uint16_t min_steps, uint16_t max_steps) {
  StrokeStart s{};
  s.x = draw_below(area.width);
  s.y = draw_below(area.rows);
  s.direction = txr_random() & 7u;
  s.steps = draw_steps(min_steps, max_steps);
  return s;
}

uint8_t blend_channel(uint32_t w, uint8_t a, uint8_t b) {
  return static_cast<uint8_t>((2 * (w * a + (255 - w) * b) + 255) / 510);
}

}  // namespace

void txr_strokes_blend(const Area& area, uint16_t count, uint16_t min_steps, uint16_t max_steps, Colour a, Colour b) {
  uint16_t base = txr_random();
  if (empty(area)) return;
  order_steps(min_steps, max_steps);
  for (uint16_t i = 0; i < count; ++i) {
    txr_seed(base);
    base = add16(base, 1);
    const StrokeStart s = draw_start(area, min_steps, max_steps);
    const uint32_t w = draw_below(256);
    const Colour c{blend_channel(w, a.red, b.red), blend_channel(w, a.green, b.green),
                   blend_channel(w, a.blue, b.blue)};
    txr_walk(area, s.x, s.y, s.direction, s.steps, c);
  }
}

void txr_strokes_range(const Area& area, uint16_t count, uint16_t min_steps, uint16_t max_steps, Colour a, Colour b) {
  uint16_t base = txr_random();
  if (empty(area)) return;
  order_steps(min_steps, max_steps);
  order_channels(a, b);
  for (uint16_t i = 0; i < count; ++i) {
    txr_seed(base);
    base = add16(base, 1);
    const StrokeStart s = draw_start(area, min_steps, max_steps);
    Colour c;
    c.red = draw_channel(a.red, b.red);
    c.green = draw_channel(a.green, b.green);
    c.blue = draw_channel(a.blue, b.blue);
    txr_walk(area, s.x, s.y, s.direction, s.steps, c);
  }
}

void txr_strokes_grid(const Area& area, uint16_t walks, uint16_t horizontal_percentage, uint16_t vertical_percentage,
                      Colour colour) {
  // Spacings above 100% would make the cells negative and the grid loops run
  // away; they count as 100%, which draws nothing.
  const uint32_t h = (100u - std::min<uint32_t>(horizontal_percentage, 100)) * area.width / 200;
  const uint32_t v = (100u - std::min<uint32_t>(vertical_percentage, 100)) * area.rows / 200;
  const uint16_t m = static_cast<uint16_t>(std::max<uint32_t>(((h / 2) + (v / 2)) / 2, 1));
  uint16_t base = txr_random();
  if (h == 0 || v == 0) return;
  const uint16_t x_jitter = static_cast<uint16_t>(h / 4 + 1);
  const uint16_t y_jitter = static_cast<uint16_t>(v / 4 + 1);
  // 32-bit grid positions: a 16-bit one could wrap below the area's end and
  // never finish.
  for (uint32_t y0 = v / 4; y0 < area.rows; y0 += v) {
    for (uint32_t x0 = h / 4; x0 < area.width; x0 += h) {
      for (uint16_t i = 0; i < walks; ++i) {
        txr_seed(base);
        base = add16(base, 1);
        const int16_t y = s16(static_cast<int32_t>(y0) + draw_below(y_jitter));
        const int16_t x = s16(static_cast<int32_t>(x0) + draw_below(x_jitter));
        const int16_t steps = s16(draw_below(m) + 1);
        txr_walk(area, x, y, 1, steps, colour);
      }
    }
  }
}

}  // namespace pnv::texture

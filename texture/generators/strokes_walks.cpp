// The solid walk the scattered and grid strokes are built from.
#include "random_source.h"
#include "strokes.h"
#include "strokes_draw.h"

namespace pnv::texture {

void txr_walk(const Area& area, int16_t x, int16_t y, uint16_t direction, int16_t steps, Colour colour) {
  Walker w{x, y, direction & 7u};
  RandomStream draws;
  for (int16_t i = 0; i < steps; ++i) {
    if (inside(area, w.x, w.y)) {
      uint8_t* p = area.pixel(static_cast<uint16_t>(w.y), static_cast<uint16_t>(w.x));
      p[0] = colour.blue;
      p[1] = colour.green;
      p[2] = colour.red;
    }
    w.turn(draw_turn(draws));
    w.step();
  }
}

}  // namespace pnv::texture

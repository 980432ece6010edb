// The two walk primitives every stroke generator is built from.
#include "random_source.h"
#include "strokes.h"
#include "strokes_draw.h"

namespace pnv::texture {
namespace {

constexpr int16_t kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int16_t kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// One draw: a turn of -1, 0 or +1 eighths.
int16_t draw_turn() { return s16(txr_draw_below(3) - 1); }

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

// Coordinates are signed 16-bit, so an area wider or higher than 32767
// pixels is clipped to that size rather than written past.
bool inside(const TxrArea& area, int16_t x, int16_t y) {
  return x >= 0 && y >= 0 && x <= s16(area.width - 1) && y <= s16(area.rows - 1);
}

uint8_t scaled(uint8_t channel, double ratio) { return static_cast<uint8_t>(static_cast<int32_t>(channel * ratio)); }

}  // namespace

void txr_walk(const TxrArea& area, int16_t x, int16_t y, uint16_t direction, int16_t steps, TxrColour colour) {
  Walker w{x, y, direction & 7u};
  for (int16_t i = 0; i < steps; ++i) {
    if (inside(area, w.x, w.y)) {
      uint8_t* p = area.pixel(static_cast<uint16_t>(w.y), static_cast<uint16_t>(w.x));
      p[0] = colour.blue;
      p[1] = colour.green;
      p[2] = colour.red;
    }
    w.turn(draw_turn());
    w.step();
  }
}

void txr_branch_walk(const TxrArea& area, int16_t steps, int16_t band, uint16_t direction, int16_t x, int16_t y,
                     TxrColour colour, double ratio) {
  // The step at which the branch sprouts. A count of -1 would make the
  // divisor 0; such a walk has no steps, so its branch point does not matter.
  const int16_t branch_span = s16(steps + 1);
  const uint16_t r = txr_random();
  int16_t branch_at = branch_span == 0 ? 0 : smod16(s16(r), branch_span);
  const int16_t lo = s16(txr_draw_below(15) - 7);
  const int16_t hi = s16(lo + band);

  Walker w{x, y, direction & 7u};
  int32_t turned = 0;  // at most one per step, so it cannot overflow
  while (steps > 0) {
    --steps;
    int16_t s = draw_turn();
    turned += s;
    const int32_t magnitude = turned < 0 ? -turned : turned;
    if (magnitude < lo || magnitude > hi) {
      s = s16(-s);
      turned += 2 * s;
    }
    w.turn(s);
    w.step();
    if (inside(area, w.x, w.y)) {
      uint8_t* p = area.pixel(static_cast<uint16_t>(w.y), static_cast<uint16_t>(w.x));
      p[0] = static_cast<uint8_t>((p[0] + colour.blue + 1) / 2);
      p[1] = static_cast<uint8_t>((p[1] + colour.green + 1) / 2);
      p[2] = static_cast<uint8_t>((p[2] + colour.red + 1) / 2);
    }
    if (steps == branch_at) {
      // The branch is shorter than what is left of this walk, so the
      // recursion ends whatever the ratio.
      const TxrColour weaker{scaled(colour.red, ratio), scaled(colour.green, ratio), scaled(colour.blue, ratio)};
      txr_branch_walk(area, branch_at, band, static_cast<uint16_t>(w.direction), w.x, w.y, weaker, ratio);
      branch_at = static_cast<int16_t>(branch_at * ratio);
    }
  }
}

}  // namespace pnv::texture

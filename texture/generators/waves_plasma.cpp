// The sine plasma: per channel, a horizontal sine plus a vertical one.
#include <array>
#include <cmath>

#include "random_source.h"
#include "waves.h"
#include "waves_math.h"
#include "worker_pool.h"

namespace pnv::texture {
namespace {

struct Channel {
  double kx = 0;  // horizontal phase step
  double ky = 0;  // vertical phase step
  double x0 = 0;  // horizontal phase at the start of a row
  double y = 0;   // vertical phase of the current row
};

uint16_t draw_below(uint16_t m) { return static_cast<uint16_t>(smod16(s16(txr_random()), s16(m))); }

using Channels = std::array<Channel, 3>;

// The vertical phase of row `row`, accumulated row by row from the first.
double vertical_phase(const Channel& c, uint32_t row) {
  double y = c.y;
  for (uint32_t t = 0; t < row; ++t) y += c.ky;
  return y;
}

uint8_t plasma_byte(double horizontal, double vertical) {
  return static_cast<uint8_t>(truncate((horizontal + vertical) * 0.5) + 127);
}

// Every row walks the horizontal phase from the same start by the same steps,
// so a column's horizontal terms are the same in every row: they are worked
// out once per block of columns and band of rows, and the bands can run on
// several threads.
constexpr uint32_t kColumnBlock = 512;

void plasma_band(const Area& area, const Channels& ch, uint32_t first, uint32_t end) {
  double hx[3] = {ch[0].x0, ch[1].x0, ch[2].x0};
  double terms[3 * kColumnBlock];
  for (uint32_t x0 = 0; x0 < area.width; x0 += kColumnBlock) {
    const uint32_t n = area.width - x0 < kColumnBlock ? area.width - x0 : kColumnBlock;
    for (unsigned c = 0; c < 3; ++c) {
      for (uint32_t i = 0; i < n; ++i) {
        terms[3 * i + c] = 127 * std::sin(hx[c]);
        hx[c] += ch[c].kx;
      }
    }
    double y[3];
    for (unsigned c = 0; c < 3; ++c) y[c] = vertical_phase(ch[c], first);
    for (uint32_t t = first; t < end; ++t) {
      const double sy[3] = {127 * std::sin(y[0]), 127 * std::sin(y[1]), 127 * std::sin(y[2])};
      uint8_t* p = area.pixel(t, x0);
      const double* h = terms;
      // Byte 2 is red, byte 0 blue.
      for (uint32_t i = 0; i < n; ++i, p += 3, h += 3) {
        p[2] = plasma_byte(h[0], sy[0]);
        p[1] = plasma_byte(h[1], sy[1]);
        p[0] = plasma_byte(h[2], sy[2]);
      }
      for (unsigned c = 0; c < 3; ++c) y[c] += ch[c].ky;
    }
  }
}

}  // namespace

void txr_sine_plasma(const Area& area) {
  if (area.width == 0 || area.rows == 0) return;
  std::array<uint16_t, 6> f{};
  for (uint16_t& fi : f) fi = static_cast<uint16_t>(draw_below(16) + 1);

  // Channels 0, 1, 2 are red, green, blue.
  const double two_pi = 2.0 * pi();
  Channels ch;
  for (unsigned c = 0; c < 3; ++c) {
    ch[c].kx = two_pi * f[2 * c] / area.width;
    ch[c].ky = two_pi * f[2 * c + 1] / area.rows;
  }
  // Vertical phase steps first, then horizontal ones, each below its partner
  // frequency plus one.
  for (unsigned c = 0; c < 3; ++c) ch[c].y = draw_below(static_cast<uint16_t>(f[2 * c + 1] + 1)) * ch[c].ky;
  for (unsigned c = 0; c < 3; ++c) ch[c].x0 = draw_below(static_cast<uint16_t>(f[2 * c] + 1)) * ch[c].kx;

  for_row_bands(area.rows, area.width, [&](uint32_t first, uint32_t end) { plasma_band(area, ch, first, end); });
}

}  // namespace pnv::texture

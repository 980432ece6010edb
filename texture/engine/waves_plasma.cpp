// The sine plasma: per channel, a horizontal sine plus a vertical one.
#include <array>
#include <cmath>

#include "random_source.h"
#include "waves.h"
#include "waves_math.h"

namespace pnv::texture {
namespace {

struct Channel {
  double kx = 0;  // horizontal phase step
  double ky = 0;  // vertical phase step
  double x0 = 0;  // horizontal phase at the start of a row
  double y = 0;   // vertical phase of the current row
};

uint16_t draw_below(uint16_t m) { return static_cast<uint16_t>(smod16(s16(txr_random()), s16(m))); }

}  // namespace

void txr_sine_plasma(const TxrArea& area) {
  if (area.width == 0 || area.rows == 0) return;
  std::array<uint16_t, 6> f{};
  for (uint16_t& fi : f) fi = static_cast<uint16_t>(draw_below(16) + 1);

  // Channels 0, 1, 2 are red, green, blue.
  const double two_pi = 2.0 * txr_pi();
  std::array<Channel, 3> ch;
  for (unsigned c = 0; c < 3; ++c) {
    ch[c].kx = two_pi * f[2 * c] / area.width;
    ch[c].ky = two_pi * f[2 * c + 1] / area.rows;
  }
  // Vertical phase steps first, then horizontal ones, each below its partner
  // frequency plus one.
  for (unsigned c = 0; c < 3; ++c) ch[c].y = draw_below(static_cast<uint16_t>(f[2 * c + 1] + 1)) * ch[c].ky;
  for (unsigned c = 0; c < 3; ++c) ch[c].x0 = draw_below(static_cast<uint16_t>(f[2 * c] + 1)) * ch[c].kx;

  for (uint32_t t = 0; t < area.rows; ++t) {
    double sy[3];
    double hx[3];
    for (unsigned c = 0; c < 3; ++c) {
      sy[c] = 127 * std::sin(ch[c].y);
      hx[c] = ch[c].x0;
    }
    uint8_t* p = area.pixel(t, 0);
    for (uint32_t x = 0; x < area.width; ++x, p += 3) {
      // Byte 2 is red, byte 0 blue.
      for (unsigned c = 0; c < 3; ++c) {
        p[2 - c] = static_cast<uint8_t>(txr_truncate((127 * std::sin(hx[c]) + sy[c]) * 0.5) + 127);
        hx[c] += ch[c].kx;
      }
    }
    for (Channel& c : ch) c.y += c.ky;
  }
}

}  // namespace pnv::texture

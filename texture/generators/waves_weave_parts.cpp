// The pieces weaves are made of: wave transfers of a field, field blends and
// the combination of four profiles into an area.
#include <cmath>

#include "waves.h"
#include "waves_math.h"

namespace pnv::texture {
namespace {

// phase = pi v / 255 + k 2 pi f / n, with k counting entries across the
// whole area rather than restarting per row.
template <typename Form>
void transfer(const Area& destination, const uint8_t* source, double frequency, Form form) {
  const double half_turn = pi();
  const double two_pi = 2.0 * half_turn;
  const double n = destination.width;
  const Area from{const_cast<uint8_t*>(source), destination.stride, destination.width, destination.rows};
  double k = 0.0;
  for (uint32_t r = 0; r < destination.rows; ++r) {
    for (uint32_t i = 0; i < destination.width; ++i) {
      const double phase = half_turn * field_at(from, r, i) / 255 + k * two_pi * frequency / n;
      field_at(destination, r, i) = form(phase);
      k += 1.0;
    }
  }
}

}  // namespace

void txr_cos_transfer(const Area& destination, const uint8_t* source, double frequency) {
  transfer(destination, source, frequency, [](double phase) { return byte_of(255 * std::fabs(std::cos(phase))); });
}

void txr_sin_transfer(const Area& destination, const uint8_t* source, double frequency) {
  transfer(destination, source, frequency, [](double phase) { return byte_of(127.5 * std::sin(phase) + 127.0); });
}

void txr_blend_fields(const Area& first, const uint8_t* second, uint16_t weight, uint8_t* destination) {
  const Area other{const_cast<uint8_t*>(second), first.stride, first.width, first.rows};
  const Area into{destination, first.stride, first.width, first.rows};
  const int32_t w = weight;
  for (uint32_t r = 0; r < first.rows; ++r)
    for (uint32_t i = 0; i < first.width; ++i)
      field_at(into, r, i) =
          static_cast<uint8_t>((w * field_at(first, r, i) + (1000 - w) * field_at(other, r, i) + 500) / 1000);
}

void txr_weave_combine(const Area& area, const uint8_t* p1, const uint8_t* p2, const uint8_t* p3, const uint8_t* p4) {
  // The blends are weighted sums of bytes over 2 H W; in 32 bits they would
  // overflow for areas beyond about 2900 x 2900 and wrap into wrong values, so
  // they are taken in 64 bits (the same results wherever 32 bits suffice).
  const uint64_t w = area.width;
  const uint64_t h = area.rows;
  if (w == 0 || h == 0) return;
  const uint64_t rounding = h * w;
  const uint64_t divisor = 2 * h * w;
  for (uint32_t t = 0; t < h; ++t) {
    const uint64_t right = p2[3 * t];
    const uint64_t left = p4[3 * t];
    uint8_t* out = area.pixel(t, 0);
    for (uint32_t x = 0; x < w; ++x, out += 3) {
      const uint64_t horizontal = h * (x * right + (w - 1 - x) * left);
      const uint64_t vertical = w * (t * uint64_t{p3[3 * x]} + (h - 1 - t) * p1[3 * x]);
      *out = static_cast<uint8_t>((horizontal + vertical + rounding) / divisor);
    }
  }
}

}  // namespace pnv::texture

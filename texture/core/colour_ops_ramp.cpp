// Ramps between two colours along each row: the building blocks of colour
// tables, applied to a whole table or to one segment of it.
#include "colour_ops.h"
#include "colour_ops_loops.h"

namespace pnv::texture {
namespace {

// Writes f(i, A, B) for each channel of every pixel of the first row, then
// repeats the row; the ramps depend on the pixel's index only.
template <typename F>
void ramp_row(const Area& area, Colour a, Colour b, F&& f) {
  if (area.rows == 0 || area.width == 0) return;
  uint8_t* p = area.base;
  const uint32_t n = area.width;
  for (uint32_t i = 0; i < n; ++i, p += 3) {
    p[0] = f(i, a.blue, b.blue);
    p[1] = f(i, a.green, b.green);
    p[2] = f(i, a.red, b.red);
  }
  loops::repeat_first_row<false>(area);
}

}  // namespace

void txr_ramp_segment(const Area& area, Colour a, Colour b) {
  const uint32_t n = area.width;
  ramp_row(area, a, b, [n](uint32_t i, uint32_t from, uint32_t to) {
    return static_cast<uint8_t>((2 * (from * (n - i) + to * i) + n) / (2 * n));
  });
}

void txr_ramp_table(const Area& area, Colour a, Colour b) {
  const uint32_t n = area.width;
  ramp_row(area, a, b, [n](uint32_t i, uint32_t from, uint32_t to) {
    return static_cast<uint8_t>((2 * (from * (n - 1 - i) + to * i) + n) / (2 * n));
  });
}

void txr_ramp_modulated(const Area& area, Colour a, Colour b) {
  // The segment colour scaled by v/255. In 64 bits: for rows longer than
  // about 33000 pixels the numerator no longer fits 32 bits.
  const uint64_t n = area.width;
  const uint64_t half = 255 * n, divisor = 510 * n;
  loops::for_each_pixel_indexed_split(area, [&](uint8_t* p, uint64_t i) {
    const uint64_t v2 = 2 * uint64_t{p[0]};
    const auto channel = [&](uint64_t from, uint64_t to) {
      return static_cast<uint8_t>((half + v2 * (to * i + from * (n - i))) / divisor);
    };
    p[0] = channel(a.blue, b.blue);
    p[1] = channel(a.green, b.green);
    p[2] = channel(a.red, b.red);
  });
}

}  // namespace pnv::texture

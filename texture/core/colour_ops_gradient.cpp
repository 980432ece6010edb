// Four-corner gradients over a whole area.
//
// Both formulas are linear along a row, so each row is walked with a stepping
// quotient instead of a division per pixel and channel. They are evaluated in
// 64 bits: from about 1450 x 1450 pixels on the numerators pass 2^31.
#include <array>

#include "colour_ops.h"
#include "colour_ops_loops.h"

namespace pnv::texture {
namespace {

using Channels = std::array<int64_t, 3>;  // blue, green, red

Channels channels(Colour c) { return {c.blue, c.green, c.red}; }

// Walks every row with the numerator first(row, channel) at pixel 0 growing by
// step(row, channel) per pixel, all over one divisor.
template <typename First, typename Step>
void linear_rows(const Area& area, int64_t divisor, First&& first, Step&& step) {
  const size_t stride = area.stride;
  const unsigned width = area.width;
  for (unsigned i = 0; i < area.rows; ++i) {
    loops::StepQuotient qb(first(i, 0), step(i, 0), divisor);
    loops::StepQuotient qg(first(i, 1), step(i, 1), divisor);
    loops::StepQuotient qr(first(i, 2), step(i, 2), divisor);
    uint8_t* p = area.base + i * stride;
    for (unsigned j = 0; j < width; ++j, p += 3) {
      p[0] = static_cast<uint8_t>(qb.value());
      p[1] = static_cast<uint8_t>(qg.value());
      p[2] = static_cast<uint8_t>(qr.value());
      qb.advance();
      qg.advance();
      qr.advance();
    }
  }
}

// One row or one pixel per row leaves a zero divisor; such an area takes the
// first corner's colour.
bool fill_if_degenerate(const Area& area, Colour c1) {
  if (area.width == 0 || area.rows == 0) return true;
  if (area.width > 1 && area.rows > 1) return false;
  txr_fill_colour(area, c1);
  return true;
}

}  // namespace

void txr_corner_gradient(const Area& area, Colour c1, Colour c2, Colour c3, Colour c4) {
  if (fill_if_degenerate(area, c1)) return;
  const int64_t w = area.width - 1, h = area.rows - 1;
  const Channels k1 = channels(c1), k2 = channels(c2), k3 = channels(c3), k4 = channels(c4);
  // 2[(h-i)((w-j)C1 + jC2) + i(jC3 + (w-j)C4)] + wh over 2wh, at j = 0 and
  // its growth per pixel.
  linear_rows(
      area, 2 * w * h, [&](int64_t i, unsigned k) { return 2 * ((h - i) * w * k1[k] + i * w * k4[k]) + w * h; },
      [&](int64_t i, unsigned k) { return 2 * ((h - i) * (k2[k] - k1[k]) + i * (k3[k] - k4[k])); });
}

void txr_corner_gradient_sum(const Area& area, Colour c1, Colour c2, Colour c3, Colour c4) {
  if (fill_if_degenerate(area, c1)) return;
  const int64_t w = area.width - 1, h = area.rows - 1;
  const Channels k1 = channels(c1), k2 = channels(c2), k3 = channels(c3), k4 = channels(c4);
  // 2[h((w-j)C4 + jC2) + w((h-i)C1 + iC3)] + 2wh over 4wh.
  linear_rows(
      area, 4 * w * h,
      [&](int64_t i, unsigned k) { return 2 * (h * w * k4[k] + w * ((h - i) * k1[k] + i * k3[k])) + 2 * w * h; },
      [&](int64_t, unsigned k) { return 2 * h * (k2[k] - k4[k]); });
}

}  // namespace pnv::texture

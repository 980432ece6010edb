// Operations on the field byte alone: its range, stretching it to the full
// range, and a linear ramp along each row.
#include <algorithm>
#include <array>

#include "colour_ops.h"
#include "colour_ops_loops.h"

namespace pnv::texture {

namespace {

using Range = std::pair<uint8_t, uint8_t>;

Range band_range(const Area& area, uint32_t first, uint32_t end) {
  uint8_t lo = 255, hi = 0;
  const size_t stride = area.stride;
  const size_t row_bytes = 3 * size_t{area.width};
  for (uint32_t r = first; r < end; ++r) {
    const uint8_t* row = area.base + r * stride;
    for (size_t k = 0; k < row_bytes; k += 3) {
      const uint8_t v = row[k];
      lo = v < lo ? v : lo;
      hi = v > hi ? v : hi;
    }
    // Nothing can widen the range any further.
    if (lo == 0 && hi == 255) break;
  }
  return {lo, hi};
}

constexpr uint32_t kMaxBands = 64;

}  // namespace

std::pair<uint8_t, uint8_t> txr_field_range(const Area& area) {
  if (area.width == 0 || area.rows == 0) return {0, 0};
  uint32_t parts = area.stride == 0 ? 1 : part_count(uint64_t{area.rows} * area.width, kUnitsPerPart);
  parts = std::min({parts, kMaxBands, uint32_t{area.rows}});
  std::array<Range, kMaxBands> ranges;
  for_parts(parts, [&](uint32_t part) {
    ranges[part] = band_range(area, area.rows * part / parts, area.rows * (part + 1) / parts);
  });
  Range all{255, 0};
  for (uint32_t part = 0; part < parts; ++part) {
    all.first = std::min(all.first, ranges[part].first);
    all.second = std::max(all.second, ranges[part].second);
  }
  return all;
}

void txr_stretch_field(const Area& area) {
  const auto [lo, hi] = txr_field_range(area);
  const uint32_t d = hi - lo;
  if (d == 0 || d == 255) return;
  // Values below lo do not occur in the area; they keep their value.
  const auto table = loops::make_byte_table(
      [lo = uint32_t{lo}, d](uint32_t v) { return static_cast<uint8_t>(v < lo ? v : ((v - lo) * 510 + d) / (2 * d)); });
  loops::for_each_pixel_split(area, [&](uint8_t* p) { p[0] = table[p[0]]; });
}

void txr_linear_field(const Area& area, uint8_t from, uint8_t to) {
  if (area.rows == 0 || area.width == 0) return;
  const uint32_t n = area.width;
  // The two products wrap at 16 bits as the weights are 16-bit words; within
  // a colour table (n <= 256) they never do.
  uint8_t* p = area.base;
  for (uint32_t i = 0; i < n; ++i, p += 3) {
    const uint32_t sum = uint32_t{mul16(from, u16(n - i))} + mul16(to, u16(i));
    p[0] = static_cast<uint8_t>((2 * sum + n) / (2 * n));
  }
  loops::repeat_first_row<true>(area);
}

}  // namespace pnv::texture

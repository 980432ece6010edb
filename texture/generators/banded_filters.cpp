#include "banded_filters.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "scratch_block.h"
#include "worker_pool.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kMinimumSide = 3;

// Pictures large enough to split are filtered from a copy of the whole
// picture, in bands of rows on several threads: each output row is written
// straight into place, which holds the row's own bytes already.
template <typename RowOut>
bool run_from_copy(const Area& area, RowOut& row_out) {
  if (part_count(uint64_t{area.width} * area.rows, kUnitsPerPart) <= 1) return false;
  const size_t bytes = size_t{area.stride} * area.rows;
  const std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[bytes]);
  if (!copy) return false;
  for_row_bands(area.rows, area.width, [&](uint32_t first, uint32_t end) {
    std::memcpy(copy.get() + size_t{first} * area.stride, area.pixel(first, 0), size_t{end - first} * area.stride);
  });
  const Area input{copy.get(), area.stride, area.width, area.rows};
  for_row_bands(area.rows, 9 * uint64_t{area.width}, [&](uint32_t first, uint32_t end) {
    for (uint32_t i = first; i < end; ++i) row_out(input, i, area.pixel(i, 0));
  });
  return true;
}

// Runs `row_out(input, i, buffer)` for every row into a band of two row
// buffers and writes each output row back once the row after it has been
// computed, so every output sees unfiltered neighbours. Each buffer starts as
// a copy of its row: bytes a filter does not compute (and the row padding)
// stay as they were. False when the band cannot be had: the picture is left
// alone.
template <typename RowOut>
bool run_banded(const Area& area, RowOut row_out) {
  const ScratchBlock band(2u * area.stride);
  if (!band.ok()) return false;
  uint8_t* buffers = band.data();
  if (!run_from_copy(area, row_out)) {
    uint8_t* current = buffers;
    uint8_t* previous = buffers + area.stride;
    for (uint32_t i = 0; i < area.rows; ++i) {
      std::memcpy(current, area.pixel(i, 0), area.stride);
      row_out(area, i, current);
      if (i > 0) std::memcpy(area.pixel(i - 1, 0), previous, area.stride);
      std::swap(current, previous);
    }
    std::memcpy(area.pixel(area.rows - 1u, 0), previous, area.stride);
  }
  return true;
}

bool too_small(const Area& area) { return area.width < kMinimumSide || area.rows < kMinimumSide; }

// The rows and columns of a pixel's 3 x 3 neighbourhood that lie inside.
struct Span {
  uint32_t first;
  uint32_t last;
};
Span span_around(uint32_t i, uint32_t count) { return Span{i == 0 ? 0 : i - 1, i + 1 < count ? i + 1 : i}; }

// A channel's bytes as they enter the sum: as they are up to the threshold,
// negated above it (as 16-bit words, the sum wraps).
using SignedBytes = std::array<uint16_t, 256>;

SignedBytes signed_bytes(uint8_t threshold) {
  SignedBytes out{};
  for (unsigned v = 0; v < 256; ++v) out[v] = v <= threshold ? u16(v) : sub16(0, u16(v));
  return out;
}

uint8_t threshold_channel(const Area& area, const Kernel& kernel, Span rows, Span columns, uint32_t i, uint32_t j,
                          unsigned channel, const SignedBytes& signed_values) {
  uint16_t sum = 0;
  uint16_t used = 0;
  for (uint32_t r = rows.first; r <= rows.last; ++r) {
    const uint8_t* p = area.pixel(r, columns.first) + channel;
    const int16_t* w = &kernel[3 * (r + 1 - i) + (columns.first + 1 - j)];
    for (uint32_t c = columns.first; c <= columns.last; ++c, p += 3, ++w) {
      sum = add16(sum, mul16(signed_values[*p], static_cast<uint16_t>(*w)));
      ++used;
    }
  }
  return static_cast<uint8_t>(std::min<uint16_t>(sum / used, 255));
}

// The same for a pixel with all nine neighbours inside, whose three rows of
// the channel start at the given bytes (the leftmost neighbour).
uint8_t threshold_inside(const Kernel& kernel, const uint8_t* above, const uint8_t* here, const uint8_t* below,
                         const SignedBytes& signed_values) {
  uint16_t sum = 0;
  const uint8_t* rows[3] = {above, here, below};
  for (unsigned k = 0; k < 3; ++k)
    for (unsigned m = 0; m < 3; ++m) {
      sum = add16(sum, mul16(signed_values[rows[k][3 * m]], static_cast<uint16_t>(kernel[3 * k + m])));
    }
  return static_cast<uint8_t>(std::min<uint16_t>(sum / 9, 255));
}

// A slope from the neighbours inside the picture: the sum over `lines` rows
// (or columns) of differences `step` pixels wide, scaled to the magnitude of
// the inner operator (three lines, two pixels wide) and clamped.
int32_t scaled_slope(int32_t sum, uint32_t lines, uint32_t step) {
  const int32_t doubled = step == 1 ? 2 : 1;
  const int32_t g = lines == 2 ? s16((sum * 6 * doubled + 2) / 4) : sum * doubled;
  return std::clamp(g, -127, 127);
}

struct Relief {
  int32_t dx;
  int32_t dy;
  int32_t base;
  int32_t strength;

  Relief(int16_t lx, int16_t ly, uint16_t s)
      : dx(255 + (100 - 510 * lx) / 200),
        dy(255 + (100 - 510 * ly) / 200),
        base(static_cast<uint8_t>(u16(static_cast<uint32_t>(-510 * int32_t{s} - 14436)) / 200)),
        strength(s) {}

  uint8_t shade(int32_t gx, int32_t gy, uint8_t v) const {
    const int32_t light = 1020 - std::abs(2 * gx - dx + 255) - std::abs(2 * gy - dy + 255);
    const int32_t surface = base + (strength * v) / 100;
    return static_cast<uint8_t>((light * surface + 510) / 1020);
  }
};

}  // namespace

bool txr_threshold_filter(const Area& area, const Kernel& kernel, uint8_t red_threshold, uint8_t green_threshold,
                          uint8_t blue_threshold) {
  if (too_small(area)) return true;
  // By byte: blue, green, red.
  const std::array<SignedBytes, 3> thresholds{signed_bytes(blue_threshold), signed_bytes(green_threshold),
                                              signed_bytes(red_threshold)};
  return run_banded(area, [&](const Area& input, uint32_t i, uint8_t* out) {
    const Span rows = span_around(i, area.rows);
    const uint32_t last = area.width - 1u;
    auto edge_pixel = [&](uint32_t j) {
      const Span columns = span_around(j, area.width);
      for (unsigned b : {2u, 1u, 0u})
        out[3 * j + b] = threshold_channel(input, kernel, rows, columns, i, j, b, thresholds[b]);
    };
    edge_pixel(0);
    if (i == 0 || i == area.rows - 1u) {
      for (uint32_t j = 1; j < last; ++j) edge_pixel(j);
    } else {
      const uint8_t* above = input.pixel(i - 1, 0);
      const uint8_t* here = input.pixel(i, 0);
      const uint8_t* below = input.pixel(i + 1, 0);
      for (uint32_t j = 1; j < last; ++j)
        for (unsigned b : {2u, 1u, 0u}) {
          const uint32_t at = 3 * (j - 1) + b;
          out[3 * j + b] = threshold_inside(kernel, above + at, here + at, below + at, thresholds[b]);
        }
    }
    edge_pixel(last);
  });
}

}  // namespace pnv::texture

namespace pnv::texture {

bool txr_relief(const Area& area, int16_t lx, int16_t ly, uint16_t strength) {
  if (too_small(area)) return true;
  const Relief relief(lx, ly, std::min<uint16_t>(strength, 100));
  return run_banded(area, [&](const Area& input, uint32_t i, uint8_t* out) {
    const Span rows = span_around(i, area.rows);
    for (uint32_t j = 0; j < area.width; ++j, out += 3) {
      const Span columns = span_around(j, area.width);
      int32_t across = 0;  // along x: last column minus first, per row
      for (uint32_t r = rows.first; r <= rows.last; ++r)
        across += *input.pixel(r, columns.last) - *input.pixel(r, columns.first);
      int32_t down = 0;  // along y: last row minus first, per column
      for (uint32_t c = columns.first; c <= columns.last; ++c)
        down += *input.pixel(rows.last, c) - *input.pixel(rows.first, c);
      const int32_t gx = scaled_slope(across, rows.last - rows.first + 1, columns.last - columns.first);
      const int32_t gy = scaled_slope(down, columns.last - columns.first + 1, rows.last - rows.first);
      out[0] = relief.shade(gx, gy, *input.pixel(i, j));
    }
  });
}

}  // namespace pnv::texture

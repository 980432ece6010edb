// Guided fractal refinement: the midpoint scheme over an existing picture,
// without random draws. Each midpoint becomes the average of its coarser
// neighbours pushed towards black or white by its own value, with a weight
// that halves per level, so coarse points keep the picture's large pattern and
// fine points are smoothed.
#include "fractal_refine.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "fractal_bands.h"
#include "fractal_displacement.h"

namespace pnv::texture {
namespace {

// The third byte first, then the second, then the first.
constexpr std::array<uint32_t, 3> kChannelOrder = {2, 1, 0};

// The products stay in 64 bits: weights far above 1000 would overflow a
// 32-bit centre sum, while every weight the engine passes gives the same value
// either way.
inline uint8_t refined_edge(int64_t a, int64_t b, int64_t x, int64_t k) {
  return clamp_byte(static_cast<int32_t>(2 * ((a + b - k) * 255 + 2 * x * k + 255) / 1020));
}

inline uint8_t refined_centre(int64_t sum, int64_t x, int64_t k) {
  return clamp_byte(static_cast<int32_t>(2 * (sum * 255 + k * (4 * x - 510) + 510) / 2040));
}

// Lattice rows j * u for j in [begin, end). Each row's points read only the
// corners of the level and their own old values, so rows can be worked in
// bands, except where the index map folds: bands then keep folded rows
// together, and the last row of a band reads the row below it as it was
// before the level (`last_below`), since the next band may already be
// writing that row's midpoints when a column fold puts one onto a corner.
template <class Lattice>
void level_rows(const Lattice& at, uint32_t n, uint32_t u, int32_t k, uint32_t begin, uint32_t end,
                const uint8_t* last_below) {
  const uint32_t h = u / 2;
  for (uint32_t j = begin; j < end; ++j) {
    const uint32_t r = j * u;
    const bool inner_row = r + 1 < n;
    uint8_t* line = at.row(r);
    uint8_t* middle = inner_row ? at.row(r + h) : nullptr;
    const uint8_t* below = inner_row ? (j + 1 == end && last_below ? last_below : at.row(r + u)) : nullptr;
    for (uint32_t c = 0; c < n; c += u) {
      const bool inner_column = c + 1 < n;
      const uint32_t here = at.column(c);
      if (inner_column) {
        const uint32_t mid = at.column(c + h);
        const uint32_t right = at.column(c + u);
        for (const uint32_t byte : kChannelOrder) {
          line[mid + byte] = refined_edge(line[here + byte], line[right + byte], line[mid + byte], k);
        }
      }
      if (inner_row) {
        for (const uint32_t byte : kChannelOrder) {
          middle[here + byte] = refined_edge(line[here + byte], below[here + byte], middle[here + byte], k);
        }
      }
      if (inner_row && inner_column) {
        const uint32_t mid = at.column(c + h);
        const uint32_t right = at.column(c + u);
        for (const uint32_t byte : kChannelOrder) {
          const int64_t sum = line[here + byte] + line[right + byte] + below[here + byte] + below[right + byte];
          middle[mid + byte] = refined_centre(sum, middle[mid + byte], k);
        }
      }
    }
  }
}

constexpr uint32_t kMaxBands = 256;

template <class Lattice>
void level(const Lattice& at, uint32_t n, uint16_t stride, uint32_t u, int32_t k) {
  const uint32_t rows = (n - 1) / u + 1;
  uint32_t parts = band_count(3 * uint64_t{rows} * rows, kUnitsPerPart);
  if (parts > rows) parts = rows;
  if (parts > kMaxBands) parts = kMaxBands;
  std::unique_ptr<uint8_t[]> below(parts > 1 ? new (std::nothrow) uint8_t[size_t{parts} * stride] : nullptr);
  if (!below) return level_rows(at, n, u, k, 0, rows, nullptr);
  std::array<uint32_t, kMaxBands + 1> starts;
  for (uint32_t p = 0; p <= parts; ++p) starts[p] = band_start(at, n, 0, u, rows, u, parts, p);
  for (uint32_t p = 0; p + 1 < parts; ++p) {
    if (starts[p + 1] < rows) std::memcpy(below.get() + size_t{p} * stride, at.row(starts[p + 1] * u), stride);
  }
  for_parts(parts, [&](uint32_t p) {
    if (starts[p] >= starts[p + 1]) return;
    const bool last = p + 1 == parts || starts[p + 1] >= rows;
    level_rows(at, n, u, k, starts[p], starts[p + 1], last ? nullptr : below.get() + size_t{p} * stride);
  });
}

template <class Lattice>
void refine(const Lattice& at, uint32_t n, uint16_t stride, uint16_t weight) {
  int32_t k = static_cast<int32_t>(uint32_t{weight} * 32767u / 1000u);
  for (uint32_t u = n - 1; u > 1; u /= 2) {
    level(at, n, stride, u, k);
    k /= 2;
  }
}

}  // namespace

void txr_fractal_refine(const Plane& area, uint16_t weight) {
  if (area.side < 3 || !lattice_fits(area.side)) return;
  const LatticeMap map(area.side);
  if (!map.ok()) return;
  with_lattice(area.base, area.stride, map, [&](const auto& at) { refine(at, map.lattice(), area.stride, weight); });
}

}  // namespace pnv::texture

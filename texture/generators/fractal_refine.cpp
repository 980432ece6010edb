// Guided fractal refinement: the midpoint scheme over an existing picture,
// without random draws. Each midpoint becomes the average of its coarser
// neighbours pushed towards black or white by its own value, with a weight
// that halves per level, so coarse points keep the picture's large pattern and
// fine points are smoothed.
#include "fractal_refine.h"

#include <array>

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

template <class Lattice>
void level(const Lattice& at, uint32_t n, uint32_t u, int32_t k) {
  const uint32_t h = u / 2;
  for (uint32_t r = 0; r < n; r += u) {
    const bool inner_row = r + 1 < n;
    uint8_t* line = at.row(r);
    uint8_t* middle = inner_row ? at.row(r + h) : nullptr;
    const uint8_t* below = inner_row ? at.row(r + u) : nullptr;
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

template <class Lattice>
void refine(const Lattice& at, uint32_t n, uint16_t weight) {
  int32_t k = static_cast<int32_t>(uint32_t{weight} * 32767u / 1000u);
  for (uint32_t u = n - 1; u > 1; u /= 2) {
    level(at, n, u, k);
    k /= 2;
  }
}

}  // namespace

void txr_fractal_refine(const TxrPlane& area, uint16_t weight) {
  if (area.side < 3 || !txr_lattice_fits(area.side)) return;
  const TxrLatticeMap map(area.side);
  if (!map.ok()) return;
  txr_with_lattice(area.base, area.stride, map, [&](const auto& at) { refine(at, map.lattice(), weight); });
}

}  // namespace pnv::texture

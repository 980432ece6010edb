// The corner-colour fractal: the four corner colours are given; every level
// then fills row midpoints, column midpoints and cell centres, each channel of
// each point with its own draw, red first. Nothing is seeded and nothing is
// random at the corners, so the engine's styles decide the colours.
#include "corner_fractal.h"

#include "fractal_bands.h"
#include "fractal_displacement.h"
#include "fractal_walk.h"

namespace pnv::texture {
namespace {

// Factors are not limited, so an extent can grow level by level. It is held
// below 16384 so that down + up + 1 stays a positive 16-bit modulus instead of
// wrapping to zero or below.
constexpr double kMaxExtent = 16383;

// One extent: a real starting at 255 that is multiplied by its factor after
// every level, and its truncation.
class Extent {
 public:
  explicit Extent(uint16_t factor) : m_factor(factor * 0.001) {}
  int32_t value() const { return m_value; }
  void shrink() {
    m_real = m_real * m_factor;
    m_value = m_real < kMaxExtent ? static_cast<int32_t>(m_real) : static_cast<int32_t>(kMaxExtent);
  }

 private:
  double m_factor;
  double m_real = 255.0;
  int32_t m_value = 255;
};

using Offsets = ChannelOffsets;

template <class Lattice>
void write_corners(const Lattice& at, uint32_t last, const CornerColours& colours) {
  uint8_t* const corners[4] = {at.at(0, 0), at.at(0, last), at.at(last, last), at.at(last, 0)};
  for (unsigned i = 0; i < 4; ++i) {
    for (unsigned ch = 0; ch < kChannels; ++ch) corners[i][kChannelByte[ch]] = colours[3 * i + ch];
  }
}

// Row midpoints on every lattice row, column midpoints on every lattice
// column (column by column), then cell centres. Each pass reads only points of
// the passes before it, so its lines can be worked in bands.
template <class Lattice>
void level(const Lattice& at, uint32_t n, uint32_t u, const Offsets& offsets) {
  const ColourPoint point(offsets);
  const uint32_t h = u / 2;
  const uint32_t cells = (n - 1) / u;
  const uint64_t per_line = kChannels * uint64_t{cells};
  run_pass(at, n, 0, u, cells + 1, 0, per_line,
           [&](uint32_t begin, uint32_t end, auto& draws) { walk_row_midpoints(at, n, u, begin, end, point, draws); });
  run_pass(at, n, 0, u, cells + 1, 0, per_line, [&](uint32_t begin, uint32_t end, auto& draws) {
    walk_column_midpoints(at, n, u, begin, end, point, draws);
  });
  run_pass(at, n, h, u, cells, h, per_line,
           [&](uint32_t begin, uint32_t end, auto& draws) { walk_centres(at, n, u, begin, end, point, draws); });
}

template <class Lattice>
void generate(const Lattice& at, uint32_t n, const CornerFactors& factors, const CornerColours& colours) {
  write_corners(at, n - 1, colours);
  std::array<Extent, kChannels> down = {Extent(factors[0]), Extent(factors[1]), Extent(factors[2])};
  std::array<Extent, kChannels> up = {Extent(factors[3]), Extent(factors[4]), Extent(factors[5])};
  for (uint32_t u = n - 1; u > 1; u /= 2) {
    const Offsets offsets = {BoundedOffset(down[0].value(), up[0].value()),
                             BoundedOffset(down[1].value(), up[1].value()),
                             BoundedOffset(down[2].value(), up[2].value())};
    level(at, n, u, offsets);
    for (unsigned ch = 0; ch < kChannels; ++ch) {
      down[ch].shrink();
      up[ch].shrink();
    }
  }
}

}  // namespace

void txr_corner_fractal(const Plane& area, const CornerFactors& factors, const CornerColours& corners) {
  if (area.side < 3 || !lattice_fits(area.side)) return;
  const LatticeMap map(area.side);
  if (!map.ok()) return;
  with_lattice(area.base, area.stride, map, [&](const auto& at) { generate(at, map.lattice(), factors, corners); });
}

}  // namespace pnv::texture

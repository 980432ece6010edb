// The fractal line: random bytes at the coarse points of a one-dimensional
// lattice, then every midpoint the rounded average of its two neighbours plus
// a bounded offset whose range shrinks per level.
#include "fractal_line.h"

#include "fractal_displacement.h"
#include "fractal_field.h"

namespace pnv::texture {
namespace {

// A folded line has its own one-dimensional seeding; a line that is its own
// lattice is seeded by the square seeding at stride 0 instead (see below), so
// that both keep the draws the engine's tables were made with.
template <class Lattice>
void seed_folded(const Lattice& at, uint32_t n, uint32_t spacing) {
  const uint16_t first_draw = txr_random();
  at.at(0, 0)[0] = random_byte();
  for (uint32_t e = 2 * (n - 1); e > spacing; e /= 2) {
    const uint32_t h = e / 2;
    for (uint32_t m = h; m < n; m += e) at.at(0, m)[0] = random_byte();
  }
  txr_seed(first_draw);
}

template <class Lattice>
void displace(const Lattice& at, uint32_t n, uint32_t spacing, uint16_t decay, uint16_t bias) {
  uint8_t* const line = at.row(0);
  RangePair range(bias);
  const double factor = decay_factor(decay);
  for (uint32_t u = spacing; u > 1; u /= 2) {
    const uint32_t h = u / 2;
    const BoundedOffset offset(range.down, range.up);
    for (uint32_t a = 0; a + u < n; a += u) {
      line[at.column(a + h)] = offset.displace(average2(line[at.column(a)], line[at.column(a + u)]));
    }
    range.shrink(factor);
  }
}

}  // namespace

void txr_fractal_line(uint8_t* line, uint16_t count, uint16_t detail, uint16_t decay, uint16_t bias) {
  if (count < 3 || !lattice_fits(count)) return;
  const LatticeMap map(count);
  if (!map.ok()) return;
  const uint16_t n = map.lattice();
  const uint16_t spacing = txr_start_spacing(n, thousandths(detail));
  with_lattice(line, 0, map, [&](const auto& at) {
    if (map.map() == nullptr) {
      // Stride 0 lays every row of the square seeding onto the one line.
      txr_seed_lattice(Plane{line, 0, count}, n, spacing, nullptr);
    } else {
      seed_folded(at, n, spacing);
    }
    displace(at, n, spacing, decay, bias);
  });
}

}  // namespace pnv::texture

// The square fractal field: random bytes on a coarse lattice, then midpoint
// displacement level by level in diamond-square order.
//
// Which draw lands on which element is part of every texture built on this
// field, so the pass order below (centres, the four borders, inner vertical
// edges, inner horizontal edges) and the row order inside each pass must not
// change. When the index map folds several lattice points onto one element,
// later writes win and later reads see them; every point is therefore read and
// written strictly in that order.
#include <cstdint>

#include "fractal_bands.h"
#include "fractal_displacement.h"
#include "fractal_field.h"
#include "fractal_walk.h"

namespace pnv::texture {
namespace {

template <class Lattice>
void seed_lattice(const Lattice& at, uint32_t n, uint32_t spacing) {
  const uint16_t first_draw = txr_random();
  *at.at(0, 0) = random_byte();
  visit_seed_points(n, spacing, [&](uint32_t r, uint32_t c) { *at.at(r, c) = random_byte(); });
  // Displacement then draws the same values whatever the detail.
  txr_seed(first_draw);
}

struct FieldParams {
  uint16_t detail;
  uint16_t decay1;
  uint16_t decay2;
  uint16_t bias1;
  uint16_t bias2;
};

// Centres take the mean of both range pairs, every edge point pair 1 alone.
template <class Lattice, class Draws>
void displace_levels(const Lattice& at, uint32_t n, uint32_t spacing, const FieldParams& p, Draws& draws) {
  RangePair pair1(p.bias1);
  RangePair pair2(p.bias2);
  const double factor1 = decay_factor(p.decay1);
  const double factor2 = decay_factor(p.decay2);
  for (uint32_t u = spacing; u > 1; u /= 2) {
    const BoundedOffset centre(mean_extent(pair1.down_real, pair2.down_real),
                               mean_extent(pair1.up_real, pair2.up_real));
    const BoundedOffset edge(pair1.down, pair1.up);
    walk_level(at, n, u, GreyPoint(centre), GreyPoint(edge), draws);
    pair1.shrink(factor1);
    pair2.shrink(factor2);
  }
}

// Every level takes 3 c^2 + 2 c draws for c cells a side.
uint64_t displacement_draws(uint32_t n, uint32_t spacing) {
  uint64_t draws = 0;
  for (uint32_t u = spacing; u > 1; u /= 2) {
    const uint64_t cells = (n - 1) / u;
    draws += 3 * cells * cells + 2 * cells;
  }
  return draws;
}

// Large fields take their draws at once and work each pass in bands on
// several threads; smaller ones, or when the buffer cannot be had, draw as
// they go.

template <class Lattice>
void displace(const Lattice& at, uint32_t n, uint32_t spacing, const FieldParams& p) {
  const uint64_t count = displacement_draws(n, spacing);
  if (draws_split(count)) {
    const DrawBuffer buffer(count);
    if (buffer.ok()) {
      BandedDraws<Lattice> draws(at, n, buffer.data());
      displace_levels(at, n, spacing, p, draws);
      return;
    }
  }
  RandomStream stream;
  SerialDraws draws(stream);
  displace_levels(at, n, spacing, p, draws);
}

}  // namespace

void txr_seed_lattice(const Plane& plane, uint16_t lattice, uint16_t spacing, const uint16_t* map) {
  if (map == nullptr) {
    seed_lattice(IdentityLattice(plane.base, plane.stride), lattice, spacing);
  } else {
    seed_lattice(MappedLattice(plane.base, plane.stride, map), lattice, spacing);
  }
}

void txr_fractal_field(const Plane& plane, uint16_t detail, uint16_t decay1, uint16_t decay2, uint16_t bias1,
                       uint16_t bias2) {
  if (plane.side < 3 || !lattice_fits(plane.side)) return;
  const LatticeMap map(plane.side);
  if (!map.ok()) return;
  const FieldParams params{detail, decay1, decay2, bias1, bias2};
  const uint32_t spacing = txr_start_spacing(map.lattice(), detail);
  with_lattice(plane.base, plane.stride, map, [&](const auto& at) {
    seed_lattice(at, map.lattice(), spacing);
    displace(at, map.lattice(), spacing, params);
  });
}

}  // namespace pnv::texture

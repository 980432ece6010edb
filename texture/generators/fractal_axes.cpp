// The axis-wise fractal field: the square field's seeding, then per level a
// row pass, a column pass and the cell centres averaged from the four new
// edge midpoints. Rows and columns each have a range pair, so the roughness
// can differ between the two directions.
#include "fractal_axes.h"

#include "fractal_bands.h"
#include "fractal_displacement.h"
#include "fractal_walk.h"

namespace pnv::texture {
namespace {

struct AxesParams {
  uint16_t decay1;
  uint16_t decay2;
  uint16_t bias1;
  uint16_t bias2;
};

// Each pass reads only points of the passes before it and of its own line,
// so its lines can be worked in bands (run_pass keeps folded lines in
// order).
template <class Lattice>
void level(const Lattice& at, uint32_t n, uint32_t u, const BoundedOffset& rows, const BoundedOffset& columns,
           const BoundedOffset& centres) {
  const uint32_t h = u / 2;
  const uint32_t cells = (n - 1) / u;
  const GreyPoint along_rows(rows);
  const GreyPoint along_columns(columns);
  const GreyPoint centre(centres);
  run_pass(at, n, 0, u, cells + 1, 0, cells, [&](uint32_t begin, uint32_t end, auto& draws) {
    walk_row_midpoints(at, n, u, begin, end, along_rows, draws);
  });
  run_pass(at, n, 0, u, cells + 1, 0, cells, [&](uint32_t begin, uint32_t end, auto& draws) {
    walk_column_midpoints(at, n, u, begin, end, along_columns, draws);
  });
  run_pass(at, n, h, u, cells, h, cells, [&](uint32_t begin, uint32_t end, auto& draws) {
    walk_inner_edges(at, n, u, h, h, begin, end, centre, draws);
  });
}

template <class Lattice>
void generate(const Plane& plane, const Lattice& at, const LatticeMap& map, uint16_t detail, const AxesParams& p) {
  const uint16_t n = map.lattice();
  const uint16_t spacing = txr_start_spacing(n, thousandths(detail));
  txr_seed_lattice(plane, n, spacing, map.map());

  RangePair pair1(p.bias1);
  RangePair pair2(p.bias2);
  const double factor1 = decay_factor(p.decay1);
  const double factor2 = decay_factor(p.decay2);
  for (uint32_t u = spacing; u > 1; u /= 2) {
    const BoundedOffset rows(pair1.down, pair1.up);
    const BoundedOffset columns(pair2.down, pair2.up);
    const BoundedOffset centres(mean_extent(pair1.down_real, pair2.down_real),
                                mean_extent(pair1.up_real, pair2.up_real));
    level(at, n, u, rows, columns, centres);
    pair1.shrink(factor1);
    pair2.shrink(factor2);
  }
}

}  // namespace

void txr_fractal_axes(const Plane& plane, uint16_t detail, uint16_t decay1, uint16_t decay2, uint16_t bias1,
                      uint16_t bias2) {
  if (plane.side < 3 || !lattice_fits(plane.side)) return;
  const LatticeMap map(plane.side);
  if (!map.ok()) return;
  const AxesParams params{decay1, decay2, bias1, bias2};
  with_lattice(plane.base, plane.stride, map, [&](const auto& at) { generate(plane, at, map, detail, params); });
}

}  // namespace pnv::texture

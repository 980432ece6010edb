// The axis-wise fractal field: the square field's seeding, then per level a
// row pass, a column pass and the cell centres averaged from the four new
// edge midpoints. Rows and columns each have a range pair, so the roughness
// can differ between the two directions.
#include "fractal_axes.h"

#include "fractal_bands.h"
#include "fractal_displacement.h"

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
  run_pass(at, n, 0, u, cells + 1, 0, cells, [&](uint32_t begin, uint32_t end, auto& draws) {
    for (uint32_t j = begin; j < end; ++j) {
      uint8_t* line = at.row(j * u);
      for (uint32_t a = 0; a + u < n; a += u) {
        line[at.column(a + h)] = rows.displace(average2(line[at.column(a)], line[at.column(a + u)]), draws.next());
      }
    }
  });
  run_pass(at, n, 0, u, cells + 1, 0, cells, [&](uint32_t begin, uint32_t end, auto& draws) {
    for (uint32_t j = begin; j < end; ++j) {
      const uint32_t column = at.column(j * u);
      for (uint32_t a = 0; a + u < n; a += u) {
        at.row(a + h)[column] = columns.displace(average2(at.row(a)[column], at.row(a + u)[column]), draws.next());
      }
    }
  });
  run_pass(at, n, h, u, cells, h, cells, [&](uint32_t begin, uint32_t end, auto& draws) {
    for (uint32_t j = begin; j < end; ++j) {
      const uint32_t a = j * u;
      const uint8_t* top = at.row(a);
      uint8_t* middle = at.row(a + h);
      const uint8_t* bottom = at.row(a + u);
      for (uint32_t b = 0; b + u < n; b += u) {
        const uint32_t left = at.column(b);
        const uint32_t centre = at.column(b + h);
        const uint32_t right = at.column(b + u);
        middle[centre] =
            centres.displace(average4(top[centre], middle[left], bottom[centre], middle[right]), draws.next());
      }
    }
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

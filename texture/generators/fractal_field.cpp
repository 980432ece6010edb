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

namespace pnv::texture {
namespace {

template <class Lattice>
void seed_lattice(const Lattice& at, uint32_t n, uint32_t spacing) {
  const uint16_t first_draw = txr_random();
  *at.at(0, 0) = txr_random_byte();
  txr_visit_seed_points(n, spacing, [&](uint32_t r, uint32_t c) { *at.at(r, c) = txr_random_byte(); });
  // Displacement then draws the same values whatever the detail.
  txr_seed(first_draw);
}

// One displacement level over cells of side u. Every pass reads only points
// of earlier passes, apart from where the index map folds, which the draws'
// banding keeps in order.
template <class Lattice, class Draws>
class Level {
 public:
  Level(const Lattice& at, uint32_t n, uint32_t u, const TxrBoundedOffset& centre, const TxrBoundedOffset& edge,
        Draws& draws)
      : m_at(at), m_n(n), m_u(u), m_h(u / 2), m_cells((n - 1) / u), m_centre(centre), m_edge(edge), m_draws(draws) {}

  void run() const {
    centres();
    borders();
    // Vertical edges lie on the rows between lattice rows, horizontal edges
    // on the inner lattice rows.
    m_draws.pass(m_h, m_u, m_cells, m_h, m_cells - 1,
                 [&](uint32_t begin, uint32_t end, auto& draws) { inner_edges(m_h, m_u, begin, end, draws); });
    m_draws.pass(m_u, m_u, m_cells - 1, m_h, m_cells,
                 [&](uint32_t begin, uint32_t end, auto& draws) { inner_edges(m_u, m_h, begin, end, draws); });
  }

 private:
  void centres() const {
    m_draws.pass(m_h, m_u, m_cells, m_h, m_cells, [&](uint32_t begin, uint32_t end, auto& draws) {
      for (uint32_t j = begin; j < end; ++j) {
        const uint32_t a = j * m_u;
        const uint8_t* top = m_at.row(a);
        uint8_t* middle = m_at.row(a + m_h);
        const uint8_t* bottom = m_at.row(a + m_u);
        for (uint32_t b = 0; b + m_u < m_n; b += m_u) {
          const uint32_t left = m_at.column(b);
          const uint32_t right = m_at.column(b + m_u);
          middle[m_at.column(b + m_h)] =
              m_centre.displace(txr_average4(top[left], top[right], bottom[left], bottom[right]), draws.next());
        }
      }
    });
  }

  uint8_t get(uint32_t r, uint32_t c) const { return *m_at.at(r, c); }

  void borders() const {
    m_draws.serial(4 * uint64_t{m_cells}, [&](auto& draws) {
      const auto set_from_three = [&](uint32_t r, uint32_t c, uint8_t a, uint8_t b, uint8_t d) {
        *m_at.at(r, c) = m_edge.displace(txr_average3(a, b, d), draws.next());
      };
      const uint32_t last = m_n - 1;
      for (uint32_t a = 0; a + m_u < m_n; a += m_u) {
        const uint32_t a2 = a + m_u;
        const uint32_t mid = a + m_h;
        set_from_three(mid, 0, get(a, 0), get(a2, 0), get(mid, m_h));
        set_from_three(mid, last, get(a, last), get(a2, last), get(mid, last - m_h));
        set_from_three(last, mid, get(last, a), get(last, a2), get(last - m_h, mid));
        set_from_three(0, mid, get(0, a), get(0, a2), get(m_h, mid));
      }
    });
  }

  // Four-neighbour midpoints of the rows first_row + j * u for j in
  // [begin, end), at the columns first_column, first_column + u, ..., all
  // inside the border.
  template <class Cursor>
  void inner_edges(uint32_t first_row, uint32_t first_column, uint32_t begin, uint32_t end, Cursor& draws) const {
    for (uint32_t j = begin; j < end; ++j) {
      const uint32_t r = first_row + j * m_u;
      const uint8_t* above = m_at.row(r - m_h);
      uint8_t* line = m_at.row(r);
      const uint8_t* below = m_at.row(r + m_h);
      for (uint32_t c = first_column; c < m_n - 1; c += m_u) {
        const uint32_t here = m_at.column(c);
        line[here] = m_edge.displace(
            txr_average4(above[here], line[m_at.column(c - m_h)], below[here], line[m_at.column(c + m_h)]),
            draws.next());
      }
    }
  }

  const Lattice& m_at;
  uint32_t m_n;
  uint32_t m_u;
  uint32_t m_h;
  uint32_t m_cells;
  const TxrBoundedOffset& m_centre;
  const TxrBoundedOffset& m_edge;
  Draws& m_draws;
};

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
  TxrRangePair pair1(p.bias1);
  TxrRangePair pair2(p.bias2);
  const double factor1 = txr_decay_factor(p.decay1);
  const double factor2 = txr_decay_factor(p.decay2);
  for (uint32_t u = spacing; u > 1; u /= 2) {
    const TxrBoundedOffset centre(txr_mean_extent(pair1.down_real, pair2.down_real),
                                  txr_mean_extent(pair1.up_real, pair2.up_real));
    const TxrBoundedOffset edge(pair1.down, pair1.up);
    Level<Lattice, Draws>(at, n, u, centre, edge, draws).run();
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
  if (txr_draws_split(count)) {
    const TxrDrawBuffer buffer(count);
    if (buffer.ok()) {
      TxrBandedDraws<Lattice> draws(at, n, buffer.data());
      displace_levels(at, n, spacing, p, draws);
      return;
    }
  }
  TxrRandomStream stream;
  TxrSerialDraws draws(stream);
  displace_levels(at, n, spacing, p, draws);
}

}  // namespace

void txr_seed_lattice(const TxrPlane& plane, uint16_t lattice, uint16_t spacing, const uint16_t* map) {
  if (map == nullptr) {
    seed_lattice(TxrIdentityLattice(plane.base, plane.stride), lattice, spacing);
  } else {
    seed_lattice(TxrMappedLattice(plane.base, plane.stride, map), lattice, spacing);
  }
}

void txr_fractal_field(const TxrPlane& plane, uint16_t detail, uint16_t decay1, uint16_t decay2, uint16_t bias1,
                       uint16_t bias2) {
  if (plane.side < 3 || !txr_lattice_fits(plane.side)) return;
  const TxrLatticeMap map(plane.side);
  if (!map.ok()) return;
  const FieldParams params{detail, decay1, decay2, bias1, bias2};
  const uint32_t spacing = txr_start_spacing(map.lattice(), detail);
  txr_with_lattice(plane.base, plane.stride, map, [&](const auto& at) {
    seed_lattice(at, map.lattice(), spacing);
    displace(at, map.lattice(), spacing, params);
  });
}

}  // namespace pnv::texture

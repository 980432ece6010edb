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

// One displacement level over cells of side u.
template <class Lattice>
class Level {
 public:
  Level(const Lattice& at, uint32_t n, uint32_t u, const TxrBoundedOffset& centre, const TxrBoundedOffset& edge,
        TxrRandomStream& draws)
      : m_at(at), m_n(n), m_u(u), m_h(u / 2), m_centre(centre), m_edge(edge), m_draws(draws) {}

  void run() const {
    centres();
    borders();
    inner_edges(m_h, m_u);  // vertical edges: rows between lattice rows
    inner_edges(m_u, m_h);  // horizontal edges: inner lattice rows
  }

 private:
  void centres() const {
    for (uint32_t a = 0; a + m_u < m_n; a += m_u) {
      const uint8_t* top = m_at.row(a);
      uint8_t* middle = m_at.row(a + m_h);
      const uint8_t* bottom = m_at.row(a + m_u);
      for (uint32_t b = 0; b + m_u < m_n; b += m_u) {
        const uint32_t left = m_at.column(b);
        const uint32_t right = m_at.column(b + m_u);
        middle[m_at.column(b + m_h)] =
            m_centre.displace(txr_average4(top[left], top[right], bottom[left], bottom[right]), m_draws.next());
      }
    }
  }

  uint8_t get(uint32_t r, uint32_t c) const { return *m_at.at(r, c); }
  void set_from_three(uint32_t r, uint32_t c, uint8_t a, uint8_t b, uint8_t d) const {
    *m_at.at(r, c) = m_edge.displace(txr_average3(a, b, d), m_draws.next());
  }

  void borders() const {
    const uint32_t last = m_n - 1;
    for (uint32_t a = 0; a + m_u < m_n; a += m_u) {
      const uint32_t a2 = a + m_u;
      const uint32_t mid = a + m_h;
      set_from_three(mid, 0, get(a, 0), get(a2, 0), get(mid, m_h));
      set_from_three(mid, last, get(a, last), get(a2, last), get(mid, last - m_h));
      set_from_three(last, mid, get(last, a), get(last, a2), get(last - m_h, mid));
      set_from_three(0, mid, get(0, a), get(0, a2), get(m_h, mid));
    }
  }

  // Four-neighbour midpoints of the rows first_row, first_row + u, ... at the
  // columns first_column, first_column + u, ..., all inside the border.
  void inner_edges(uint32_t first_row, uint32_t first_column) const {
    for (uint32_t r = first_row; r < m_n - 1; r += m_u) {
      const uint8_t* above = m_at.row(r - m_h);
      uint8_t* line = m_at.row(r);
      const uint8_t* below = m_at.row(r + m_h);
      for (uint32_t c = first_column; c < m_n - 1; c += m_u) {
        const uint32_t here = m_at.column(c);
        line[here] = m_edge.displace(
            txr_average4(above[here], line[m_at.column(c - m_h)], below[here], line[m_at.column(c + m_h)]),
            m_draws.next());
      }
    }
  }

  const Lattice& m_at;
  uint32_t m_n;
  uint32_t m_u;
  uint32_t m_h;
  const TxrBoundedOffset& m_centre;
  const TxrBoundedOffset& m_edge;
  TxrRandomStream& m_draws;
};

struct FieldParams {
  uint16_t detail;
  uint16_t decay1;
  uint16_t decay2;
  uint16_t bias1;
  uint16_t bias2;
};

// Centres take the mean of both range pairs, every edge point pair 1 alone.
template <class Lattice>
void displace(const Lattice& at, uint32_t n, uint32_t spacing, const FieldParams& p) {
  TxrRangePair pair1(p.bias1);
  TxrRangePair pair2(p.bias2);
  const double factor1 = txr_decay_factor(p.decay1);
  const double factor2 = txr_decay_factor(p.decay2);
  TxrRandomStream draws;
  for (uint32_t u = spacing; u > 1; u /= 2) {
    const TxrBoundedOffset centre(txr_mean_extent(pair1.down_real, pair2.down_real),
                                  txr_mean_extent(pair1.up_real, pair2.up_real));
    const TxrBoundedOffset edge(pair1.down, pair1.up);
    Level<Lattice>(at, n, u, centre, edge, draws).run();
    pair1.shrink(factor1);
    pair2.shrink(factor2);
  }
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
  if (plane.side < 3) return;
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

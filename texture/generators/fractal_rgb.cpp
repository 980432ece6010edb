// The three-channel fractal field: the square field's seeding and
// displacement with every lattice point computed three times in a row, red
// with the first parameter set, then green, then blue, each channel reading
// only its own bytes and taking its own draw. The pass order (centres, the four
// borders, inner vertical edges, inner horizontal edges) fixes where each draw
// lands and must stay as it is.
#include "fractal_rgb.h"

#include <array>

#include "fractal_bands.h"
#include "fractal_displacement.h"

namespace pnv::texture {
namespace {

constexpr unsigned kChannels = 3;
// Red, green, blue: the byte of the pixel each channel lives in.
constexpr std::array<uint32_t, kChannels> kChannelByte = {2, 1, 0};

class ChannelRanges {
 public:
  explicit ChannelRanges(const TxrFieldSet& set)
      : m_pair1(set.bias1),
        m_pair2(set.bias2),
        m_factor1(txr_decay_factor(set.decay1)),
        m_factor2(txr_decay_factor(set.decay2)) {}

  TxrBoundedOffset centre() const {
    return TxrBoundedOffset(txr_mean_extent(m_pair1.down_real, m_pair2.down_real),
                            txr_mean_extent(m_pair1.up_real, m_pair2.up_real));
  }
  TxrBoundedOffset edge() const { return TxrBoundedOffset(m_pair1.down, m_pair1.up); }
  void shrink() {
    m_pair1.shrink(m_factor1);
    m_pair2.shrink(m_factor2);
  }

 private:
  TxrRangePair m_pair1;
  TxrRangePair m_pair2;
  double m_factor1;
  double m_factor2;
};

using Offsets = std::array<TxrBoundedOffset, kChannels>;

// Writes one lattice point channel by channel: mean(byte) averages that
// channel's neighbours, read just before the channel is written.
template <class Draws, class Mean>
inline void put_point(uint8_t* pixel, const Offsets& offsets, Draws& draws, Mean&& mean) {
  for (unsigned ch = 0; ch < kChannels; ++ch) {
    const uint32_t byte = kChannelByte[ch];
    pixel[byte] = offsets[ch].displace(mean(byte), draws.next());
  }
}

template <class Lattice>
void seed_three(const Lattice& at, uint32_t n, uint32_t spacing) {
  const uint16_t first_draw = txr_random();
  const auto seed_point = [&at](uint32_t r, uint32_t c) {
    uint8_t* pixel = at.at(r, c);
    for (const uint32_t byte : kChannelByte) pixel[byte] = txr_random_byte();
  };
  seed_point(0, 0);
  txr_visit_seed_points(n, spacing, seed_point);
  txr_seed(first_draw);
}

// One level. Every pass reads only points of earlier passes, apart from where
// the index map folds, which the banding of txr_run_pass keeps in order.
template <class Lattice>
class Level {
 public:
  Level(const Lattice& at, uint32_t n, uint32_t u, const Offsets& centre, const Offsets& edge)
      : m_at(at), m_n(n), m_u(u), m_h(u / 2), m_cells((n - 1) / u), m_centre(centre), m_edge(edge) {}

  void run() const {
    centres();
    borders();
    // Vertical edges: odd rows, inner lattice columns; horizontal edges:
    // inner lattice rows, odd columns.
    txr_run_pass(m_at, m_n, m_h, m_u, m_cells, m_h, kChannels * uint64_t{m_cells - 1},
                 [&](uint32_t begin, uint32_t end, auto& draws) { inner_edges(m_h, m_u, begin, end, draws); });
    txr_run_pass(m_at, m_n, m_u, m_u, m_cells - 1, m_h, kChannels * uint64_t{m_cells},
                 [&](uint32_t begin, uint32_t end, auto& draws) { inner_edges(m_u, m_h, begin, end, draws); });
  }

 private:
  void centres() const {
    txr_run_pass(m_at, m_n, m_h, m_u, m_cells, m_h, kChannels * uint64_t{m_cells},
                 [&](uint32_t begin, uint32_t end, auto& draws) {
                   for (uint32_t j = begin; j < end; ++j) {
                     const uint32_t a = j * m_u;
                     const uint8_t* top = m_at.row(a);
                     uint8_t* middle = m_at.row(a + m_h);
                     const uint8_t* bottom = m_at.row(a + m_u);
                     for (uint32_t b = 0; b + m_u < m_n; b += m_u) {
                       const uint32_t left = m_at.column(b);
                       const uint32_t right = m_at.column(b + m_u);
                       put_point(middle + m_at.column(b + m_h), m_centre, draws, [&](uint32_t k) {
                         return txr_average4(top[left + k], top[right + k], bottom[left + k], bottom[right + k]);
                       });
                     }
                   }
                 });
  }

  template <class Draws>
  void three(Draws& draws, uint32_t r, uint32_t c, uint32_t r1, uint32_t c1, uint32_t r2, uint32_t c2, uint32_t r3,
             uint32_t c3) const {
    const uint8_t* p1 = m_at.at(r1, c1);
    const uint8_t* p2 = m_at.at(r2, c2);
    const uint8_t* p3 = m_at.at(r3, c3);
    put_point(m_at.at(r, c), m_edge, draws, [&](uint32_t k) { return txr_average3(p1[k], p2[k], p3[k]); });
  }

  void borders() const {
    TxrRandomStream draws;
    const uint32_t last = m_n - 1;
    for (uint32_t a = 0; a + m_u < m_n; a += m_u) {
      const uint32_t a2 = a + m_u;
      const uint32_t mid = a + m_h;
      three(draws, mid, 0, a, 0, a2, 0, mid, m_h);                  // left
      three(draws, mid, last, a, last, a2, last, mid, last - m_h);  // right
      three(draws, last, mid, last, a, last, a2, last - m_h, mid);  // bottom
      three(draws, 0, mid, 0, a, 0, a2, m_h, mid);                  // top
    }
  }

  // The rows first_row + j * u for j in [begin, end), at the columns
  // first_column, first_column + u, ..., all inside the border.
  template <class Draws>
  void inner_edges(uint32_t first_row, uint32_t first_column, uint32_t begin, uint32_t end, Draws& draws) const {
    for (uint32_t j = begin; j < end; ++j) {
      const uint32_t r = first_row + j * m_u;
      const uint8_t* above = m_at.row(r - m_h);
      uint8_t* line = m_at.row(r);
      const uint8_t* below = m_at.row(r + m_h);
      for (uint32_t c = first_column; c < m_n - 1; c += m_u) {
        const uint32_t here = m_at.column(c);
        const uint32_t left = m_at.column(c - m_h);
        const uint32_t right = m_at.column(c + m_h);
        put_point(line + here, m_edge, draws, [&](uint32_t k) {
          return txr_average4(above[here + k], line[left + k], below[here + k], line[right + k]);
        });
      }
    }
  }

  const Lattice& m_at;
  uint32_t m_n;
  uint32_t m_u;
  uint32_t m_h;
  uint32_t m_cells;
  const Offsets& m_centre;
  const Offsets& m_edge;
};

template <class Lattice>
void generate(const Lattice& at, uint32_t n, uint16_t detail, std::array<ChannelRanges, kChannels>& ranges) {
  const uint32_t spacing = txr_start_spacing(static_cast<uint16_t>(n), txr_thousandths(detail));
  seed_three(at, n, spacing);
  for (uint32_t u = spacing; u > 1; u /= 2) {
    const Offsets centre = {ranges[0].centre(), ranges[1].centre(), ranges[2].centre()};
    const Offsets edge = {ranges[0].edge(), ranges[1].edge(), ranges[2].edge()};
    Level<Lattice>(at, n, u, centre, edge).run();
    for (ChannelRanges& r : ranges) r.shrink();
  }
}

}  // namespace

void txr_fractal_rgb(const TxrPlane& area, uint16_t detail, const TxrFieldSet& red, const TxrFieldSet& green,
                     const TxrFieldSet& blue) {
  if (area.side < 3 || !txr_lattice_fits(area.side)) return;
  const TxrLatticeMap map(area.side);
  if (!map.ok()) return;
  std::array<ChannelRanges, kChannels> ranges = {ChannelRanges(red), ChannelRanges(green), ChannelRanges(blue)};
  txr_with_lattice(area.base, area.stride, map, [&](const auto& at) { generate(at, map.lattice(), detail, ranges); });
}

}  // namespace pnv::texture

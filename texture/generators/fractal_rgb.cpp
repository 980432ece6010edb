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
#include "fractal_walk.h"

namespace pnv::texture {
namespace {

class ChannelRanges {
 public:
  explicit ChannelRanges(const FieldSet& set)
      : m_pair1(set.bias1),
        m_pair2(set.bias2),
        m_factor1(decay_factor(set.decay1)),
        m_factor2(decay_factor(set.decay2)) {}

  BoundedOffset centre() const {
    return BoundedOffset(mean_extent(m_pair1.down_real, m_pair2.down_real),
                         mean_extent(m_pair1.up_real, m_pair2.up_real));
  }
  BoundedOffset edge() const { return BoundedOffset(m_pair1.down, m_pair1.up); }
  void shrink() {
    m_pair1.shrink(m_factor1);
    m_pair2.shrink(m_factor2);
  }

 private:
  RangePair m_pair1;
  RangePair m_pair2;
  double m_factor1;
  double m_factor2;
};

using Offsets = ChannelOffsets;

template <class Lattice>
void seed_three(const Lattice& at, uint32_t n, uint32_t spacing) {
  const uint16_t first_draw = txr_random();
  const auto seed_point = [&at](uint32_t r, uint32_t c) {
    uint8_t* pixel = at.at(r, c);
    for (const uint32_t byte : kChannelByte) pixel[byte] = random_byte();
  };
  seed_point(0, 0);
  visit_seed_points(n, spacing, seed_point);
  txr_seed(first_draw);
}

// The passes of a level: each point takes one draw per channel.
template <class Lattice>
class ChannelPasses {
 public:
  ChannelPasses(const Lattice& at, uint32_t n) : m_at(at), m_n(n) {}

  template <class Fn>
  void pass(uint32_t first, uint32_t step, uint32_t count, uint32_t reach, uint64_t points_per_line, Fn&& fn) {
    run_pass(m_at, m_n, first, step, count, reach, kChannels * points_per_line, fn);
  }
  template <class Fn>
  void serial(uint64_t, Fn&& fn) {
    RandomStream draws;
    fn(draws);
  }

 private:
  const Lattice& m_at;
  uint32_t m_n;
};

template <class Lattice>
void generate(const Lattice& at, uint32_t n, uint16_t detail, std::array<ChannelRanges, kChannels>& ranges) {
  const uint32_t spacing = txr_start_spacing(static_cast<uint16_t>(n), thousandths(detail));
  seed_three(at, n, spacing);
  for (uint32_t u = spacing; u > 1; u /= 2) {
    const Offsets centre = {ranges[0].centre(), ranges[1].centre(), ranges[2].centre()};
    const Offsets edge = {ranges[0].edge(), ranges[1].edge(), ranges[2].edge()};
    ChannelPasses<Lattice> passes(at, n);
    walk_level(at, n, u, ColourPoint(centre), ColourPoint(edge), passes);
    for (ChannelRanges& r : ranges) r.shrink();
  }
}

}  // namespace

void txr_fractal_rgb(const Plane& area, uint16_t detail, const FieldSet& red, const FieldSet& green,
                     const FieldSet& blue) {
  if (area.side < 3 || !lattice_fits(area.side)) return;
  const LatticeMap map(area.side);
  if (!map.ok()) return;
  std::array<ChannelRanges, kChannels> ranges = {ChannelRanges(red), ChannelRanges(green), ChannelRanges(blue)};
  with_lattice(area.base, area.stride, map, [&](const auto& at) { generate(at, map.lattice(), detail, ranges); });
}

}  // namespace pnv::texture

// Pieces of midpoint displacement that the line, three-channel, corner-colour,
// axis-wise and guided generators share: parameter limits, range pairs, the
// bounded random offset, rounded averages and lattice addressing through the
// index map.
#pragma once

#include <cstdint>

#include "core_types.h"
#include "fractal_field.h"
#include "random_source.h"

namespace pnv::texture {

inline constexpr uint16_t kFullScale = 1000;

// Parameters in thousandths count as 1000 above 1000.
inline constexpr uint16_t thousandths(uint16_t v) { return v > kFullScale ? kFullScale : v; }

// The per-level shrink factor of a decay parameter, computed once per call.
inline double decay_factor(uint16_t decay) { return (kFullScale - thousandths(decay)) * 0.001; }

// A side whose lattice does not fit 16 bits (above 32769) has no index map;
// such lines and squares are left alone, as when the map cannot be had.
inline bool lattice_fits(uint16_t side) { return txr_lattice_size(side) >= side; }

inline uint8_t random_byte() { return static_cast<uint8_t>(txr_random() & 0xFF); }

inline constexpr uint8_t average2(uint32_t a, uint32_t b) { return static_cast<uint8_t>((a + b + 1) / 2); }
inline constexpr uint8_t average3(uint32_t a, uint32_t b, uint32_t c) {
  return static_cast<uint8_t>((2 * (a + b + c) + 3) / 6);
}
inline constexpr uint8_t average4(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return static_cast<uint8_t>((a + b + c + d + 2) / 4);
}

// A random spread below and above an average, as reals that shrink by a
// fixed factor per level and as the integers the offsets use (rounded after
// each shrink; at the first level the starting integers themselves).
struct RangePair {
  double down_real = 0;
  double up_real = 0;
  int32_t down = 0;
  int32_t up = 0;

  // up = (bias * 510 + 1000) div 2000, down = 255 - up.
  explicit RangePair(uint16_t bias) {
    up = static_cast<int32_t>((uint32_t{thousandths(bias)} * 510u + 1000u) / 2000u);
    down = 255 - up;
    down_real = down;
    up_real = up;
  }

  void shrink(double factor) {
    down_real = down_real * factor;
    up_real = up_real * factor;
    down = static_cast<int32_t>(down_real + 0.5);
    up = static_cast<int32_t>(up_real + 0.5);
  }
};

// The mean of two real extents, rounded half up: trunc(((a + b) * 2 + 2) * 0.25).
inline int32_t mean_extent(double a, double b) { return static_cast<int32_t>(((a + b) * 2 + 2) * 0.25); }

// One bounded random offset, (rnd mod (down + up + 1)) - down. A level draws
// many offsets with one modulus, so the remainder is taken by multiplying
// with a precomputed reciprocal; that is exact for draws and moduli below
// 65536, which is all the generators use.
class BoundedOffset {
 public:
  BoundedOffset(int32_t down, int32_t up)
      : m_down(down), m_modulus(static_cast<uint32_t>(down + up + 1)), m_reciprocal(UINT32_MAX / m_modulus + 1u) {}

  int32_t draw() const { return offset(txr_random()); }
  // The displaced value, clamped to a byte.
  uint8_t displace(uint32_t average) const { return displace(average, txr_random()); }
  // The same with a draw the caller has taken.
  int32_t offset(uint32_t draw) const { return static_cast<int32_t>(remainder(draw)) - m_down; }
  uint8_t displace(uint32_t average, uint32_t draw) const {
    return clamp_byte(static_cast<int32_t>(average) + offset(draw));
  }

 private:
  uint32_t remainder(uint32_t value) const {
    const uint32_t fraction = m_reciprocal * value;
    return static_cast<uint32_t>((uint64_t{fraction} * m_modulus) >> 32);
  }

  int32_t m_down;
  uint32_t m_modulus;
  uint32_t m_reciprocal;
};

// Addressing of lattice points on a plane: row(r) is the start of real row
// map[r], column(c) the byte offset 3 * map[c] of real column map[c]. The
// identity form serves sides that are their own lattice.
class IdentityLattice {
 public:
  IdentityLattice(uint8_t* base, uint16_t stride) : m_base(base), m_stride(stride) {}
  uint8_t* row(uint32_t r) const { return m_base + r * m_stride; }
  uint32_t column(uint32_t c) const { return 3u * c; }
  uint8_t* at(uint32_t r, uint32_t c) const { return row(r) + column(c); }
  uint32_t index(uint32_t i) const { return i; }

 private:
  uint8_t* m_base;
  uint32_t m_stride;
};

class MappedLattice {
 public:
  MappedLattice(uint8_t* base, uint16_t stride, const uint16_t* map) : m_base(base), m_stride(stride), m_map(map) {}
  uint8_t* row(uint32_t r) const { return m_base + uint32_t{m_map[r]} * m_stride; }
  uint32_t column(uint32_t c) const { return 3u * m_map[c]; }
  uint8_t* at(uint32_t r, uint32_t c) const { return row(r) + column(c); }
  // The element line that lattice line i lies on.
  uint32_t index(uint32_t i) const { return m_map[i]; }

 private:
  uint8_t* m_base;
  uint32_t m_stride;
  const uint16_t* m_map;
};

// Runs fn with the addressing that suits the map: fn(lattice_view).
template <class Fn>
void with_lattice(uint8_t* base, uint16_t stride, const LatticeMap& map, Fn&& fn) {
  if (map.map() == nullptr) {
    fn(IdentityLattice(base, stride));
  } else {
    fn(MappedLattice(base, stride, map.map()));
  }
}

// Visits, in the order the coarse seeding fills them, the lattice points after
// (0, 0) that lie on the start spacing: fn(row, column).
template <class Fn>
void visit_seed_points(uint32_t lattice, uint32_t spacing, Fn&& fn) {
  for (uint32_t e = 2 * (lattice - 1); e > spacing; e /= 2) {
    const uint32_t h = e / 2;
    for (uint32_t m = 0; m < lattice; m += e) {
      for (uint32_t c = h; c < lattice; c += e) fn(m, c);
      for (uint32_t r = h; r < lattice; r += e) fn(r, m);
      if (m + h < lattice) {
        for (uint32_t c = h; c < lattice; c += e) fn(m + h, c);
      }
    }
  }
}

}  // namespace pnv::texture

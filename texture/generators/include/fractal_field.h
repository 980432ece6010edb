// The square fractal field (midpoint displacement in diamond-square order) and
// the lattice machinery every fractal generator of the engine shares.
#pragma once

#include <cstdint>

namespace pnv::texture {

// One byte of every 3-byte pixel of a square: element (r, c) lies at
// base + r * stride + 3 * c.
struct Plane {
  uint8_t* base = nullptr;
  uint16_t stride = 0;
  uint16_t side = 0;

  uint8_t& at(uint32_t row, uint32_t column) const { return base[row * stride + 3u * column]; }
};

// Lattice side N = 2^k + 1, 2^k the smallest power of two not below S - 1.
uint16_t txr_lattice_size(uint16_t side);
uint16_t txr_start_spacing(uint16_t lattice, uint16_t detail);
// Fills map[0..N-1] with i * (S - 1) / (N - 1) rounded half up.
void txr_index_map(uint16_t* map, uint16_t lattice, uint16_t side);
// The coarse random seeding of the lattice points on the start spacing;
// `map` is null when S = N.
void txr_seed_lattice(const Plane& plane, uint16_t lattice, uint16_t spacing, const uint16_t* map);

// The index map of one generator run, held in a moveable global block that is
// locked for the run and freed by the destructor. When S = N the map is the
// identity and no block is taken. ok() is false when the block could not be
// allocated or locked: the generator then returns without writing or drawing.
class LatticeMap {
 public:
  explicit LatticeMap(uint16_t side);
  ~LatticeMap();
  LatticeMap(const LatticeMap&) = delete;
  LatticeMap& operator=(const LatticeMap&) = delete;

  bool ok() const { return m_ok; }
  uint16_t lattice() const { return m_lattice; }
  const uint16_t* map() const { return m_map; }  // null for the identity
  uint16_t operator[](uint32_t i) const { return m_map ? m_map[i] : static_cast<uint16_t>(i); }

 private:
  uint16_t m_lattice = 0;
  uint16_t m_handle = 0;
  const uint16_t* m_map = nullptr;
  bool m_ok = false;
};

void txr_fractal_field(const Plane& plane, uint16_t detail, uint16_t decay1, uint16_t decay2, uint16_t bias1,
                       uint16_t bias2);

}  // namespace pnv::texture

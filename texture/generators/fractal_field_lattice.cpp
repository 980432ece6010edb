// Lattice geometry shared by the fractal generators: the lattice side, the
// start spacing and the index map that folds the lattice onto a smaller side.
#include <bit>

#include "fractal_field.h"
#include "kernel.h"
#include "random_source.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kFullDetail = 1000;

// log2 of N - 1 for a lattice side N = 2^k + 1.
unsigned lattice_level(uint16_t lattice) { return static_cast<unsigned>(std::bit_width(lattice - 1u)) - 1u; }

}  // namespace

// Defined for sides up to 32769, the largest whose lattice fits 16 bits; the
// engine never builds a square that large.
uint16_t txr_lattice_size(uint16_t side) {
  const uint32_t span = side > 1 ? side - 1u : 1u;
  return static_cast<uint16_t>(std::bit_ceil(span) + 1u);
}

uint16_t txr_start_spacing(uint16_t lattice, uint16_t detail) {
  if (detail > kFullDetail) detail = kFullDetail;
  const uint32_t k = lattice_level(lattice);
  const uint32_t coarse_levels = (k * (kFullDetail - detail) + 500u) / 1000u;
  return static_cast<uint16_t>(1u << (k - coarse_levels));
}

void txr_index_map(uint16_t* map, uint16_t lattice, uint16_t side) {
  const uint32_t span = lattice - 1u;
  const uint32_t real_span = side - 1u;
  for (uint32_t i = 0; i < lattice; ++i) map[i] = static_cast<uint16_t>((2u * i * real_span + span) / (2u * span));
}

LatticeMap::LatticeMap(uint16_t side) : m_lattice(txr_lattice_size(side)) {
  if (side == m_lattice) {
    m_ok = true;
    return;
  }
  m_handle = GlobalAlloc(GMEM_MOVEABLE, uint32_t{m_lattice} * sizeof(uint16_t));
  if (m_handle == 0) return;
  auto* map = static_cast<uint16_t*>(GlobalLock(m_handle));
  if (map == nullptr) {
    GlobalFree(m_handle);
    m_handle = 0;
    return;
  }
  txr_index_map(map, m_lattice, side);
  m_map = map;
  m_ok = true;
}

LatticeMap::~LatticeMap() { txr_free_block(&m_handle); }

}  // namespace pnv::texture

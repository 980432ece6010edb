// Real-number helpers the wave generators share.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "core_types.h"

namespace pnv::texture {

// pi as 4 arctan(1), from the C library like every other wave function.
inline double pi() {
  static const double pi = 4.0 * std::atan(1.0);
  return pi;
}

// Truncation toward zero to a 64-bit integer; values out of that range (and
// NaN, which a tangent near its pole can come close to) give -2^63, as the
// processor's own conversion does.
inline int64_t truncate(double v) {
  if (v >= -0x1p63 && v < 0x1p63) return static_cast<int64_t>(v);
  return std::numeric_limits<int64_t>::min();
}

// A byte store of a real keeps the low 8 bits of its truncation.
inline uint8_t byte_of(double v) { return static_cast<uint8_t>(truncate(v)); }

inline uint8_t& field_at(const Area& area, uint32_t row, uint32_t column) { return *area.pixel(row, column); }

// A one-row profile of `count` entries at `base`.
inline Area profile(uint8_t* base, uint16_t count) { return Area{base, 0, count, 1}; }

}  // namespace pnv::texture

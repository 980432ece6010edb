// The integer and real arithmetic the geometry functions share. Matrices are
// 32-bit fields whose sums and products wrap like the machine words they
// were, points are 16-bit, and real values come back to integers by
// truncation, so each of these steps is spelt out once here.
#pragma once

#include <cstdint>

#include "wintypes.h"

namespace pnv::utl::geometry {

constexpr LONG kFixedOne = 65536;
// Tenths of a degree to radians: the constant the suite's files were made
// with, not the closest double to pi / 1800.
constexpr double kRadiansPerTenth = 0.0017453292519943;

inline LONG wrap_add(LONG a, LONG b) { return static_cast<LONG>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline LONG wrap_sub(LONG a, LONG b) { return static_cast<LONG>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline LONG wrap_mul(LONG a, LONG b) { return static_cast<LONG>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
inline LONG shift_to_high_word(LONG v) { return static_cast<LONG>(static_cast<uint32_t>(v) << 16); }
inline INT16 low_word(LONG v) { return static_cast<INT16>(static_cast<uint16_t>(static_cast<uint32_t>(v))); }
// The high word of a two's-complement value, which is its floor division by
// 65536.
inline INT16 high_word(LONG v) { return static_cast<INT16>(static_cast<uint16_t>(static_cast<uint32_t>(v) >> 16)); }
inline INT16 wrap16_sub(INT16 a, INT16 b) { return static_cast<INT16>(static_cast<uint16_t>(a - b)); }

// Toward zero into 32 bits. A value that has no 32-bit form (out of range,
// infinite, NaN) gives 0x80000000, the value the processor's own conversion
// stores for it.
inline LONG truncate_long(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
  return static_cast<LONG>(v);
}

// Halves away from zero.
inline LONG round_away(double v) { return v > 0 ? truncate_long(v + 0.5) : truncate_long(v - 0.5); }

// A real coefficient in 16.16, truncated.
inline LONG to_fixed(double v) { return truncate_long(v * 65536.0); }

// v * v in double precision, where it is exact for any 32-bit v.
inline double squared(LONG v) { return static_cast<double>(v) * v; }

inline double radians_of(INT16 tenths) { return tenths * kRadiansPerTenth; }

// |v|, which for the most negative value needs the unsigned word.
inline uint32_t magnitude32(LONG v) { return v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v); }

// The 16.16 product: magnitudes multiplied in 64 bits, bits 16 to 47 kept,
// the sign put back, so the result is truncated toward zero.
inline LONG fixed_mul(LONG a, LONG b) {
  const uint64_t product = static_cast<uint64_t>(magnitude32(a)) * magnitude32(b);
  const uint32_t kept = static_cast<uint32_t>(product >> 16);
  const bool negative = (a < 0) != (b < 0);
  return static_cast<LONG>(negative ? 0u - kept : kept);
}

}  // namespace pnv::utl::geometry

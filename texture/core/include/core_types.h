// Shared types and fixed-width arithmetic helpers of the texture engine.
#pragma once

#include <array>
#include <cstdint>

#include "dibtypes.h"

namespace pnv::texture {

// A rectangle of 24-bit pixels: rows follow each other at `stride` bytes from
// `base` (the first row in memory); each pixel is blue, green, red. A colour
// table is an area with stride 0 and one row.
struct Area {
  uint8_t* base = nullptr;
  uint16_t stride = 0;
  uint16_t width = 0;  // pixels per row
  uint16_t rows = 0;

  uint8_t* pixel(uint32_t row, uint32_t column) const { return base + row * stride + 3u * column; }
};

// A colour as the parameter block gives it, each channel 0..255.
struct Colour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// The call's colour table: 256 entries of blue, green, red plus one spare
// entry, because the fractal line writes 2^8 + 1 values.
inline constexpr unsigned kTableEntries = 256;
using ColourTable = std::array<uint8_t, (kTableEntries + 1) * 3>;

inline Area table_area(ColourTable& table, unsigned first = 0, unsigned count = kTableEntries) {
  return Area{table.data() + 3 * first, 0, static_cast<uint16_t>(count), 1};
}

// 16-bit arithmetic the way the engine's words wrap.
inline constexpr uint16_t u16(uint32_t v) { return static_cast<uint16_t>(v); }
inline constexpr int16_t s16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }
inline constexpr uint16_t mul16(uint16_t a, uint16_t b) { return u16(uint32_t{a} * b); }
inline constexpr uint16_t add16(uint16_t a, uint16_t b) { return u16(uint32_t{a} + b); }
inline constexpr uint16_t sub16(uint16_t a, uint16_t b) { return u16(uint32_t{a} - b); }
// Signed 16-bit remainder, truncating toward zero as the engine's division does.
inline constexpr int16_t smod16(int16_t a, int16_t m) { return s16(a % m); }

inline constexpr uint8_t clamp_byte(int32_t v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// pct(x) = x * 255 div 100 with the product taken modulo 65536; 0..255 for
// the expected inputs 0..100. A colour channel keeps its low 8 bits.
inline constexpr uint16_t pct(uint16_t word) { return mul16(word, 255) / 100; }

// Row strides are 16-bit: 21844 pixels of 3 bytes is the widest row that fits.
inline constexpr uint32_t kLargestStride = 0xFFFF;
inline bool stride_fits(uint32_t pixels) { return PnvDibRowStride(pixels, 24) <= kLargestStride; }

// Row stride of a row of p 24-bit pixels, kept as 16 bits.
inline uint16_t row_stride(uint32_t pixels) { return u16(static_cast<uint32_t>(PnvDibRowStride(pixels, 24))); }

}  // namespace pnv::texture

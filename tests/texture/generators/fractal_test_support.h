// Helpers the fractal generator tests share: the random sequence as a list,
// the expected displaced byte, a small square of 3-byte pixels whose row
// padding and tail are filled with a marker so that stride and overrun faults
// show, and two scenarios every generator runs: sizes and failures that must
// leave the buffer and the random source alone, and the number of values a
// run draws after it has reseeded the source.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core_types.h"
#include "fractal_field.h"
#include "random_source.h"
#include "testsupport.h"

namespace pnv::texture::test {

// The first n values after seeding with `seed`.
inline std::vector<uint16_t> draws(uint16_t seed, size_t n) {
  txr_seed(seed);
  std::vector<uint16_t> v(n);
  for (auto& d : v) d = txr_random();
  return v;
}

// Value number `index` (from 0) after seeding with `seed`.
inline uint16_t draw_at(uint16_t seed, size_t index) { return draws(seed, index + 1).back(); }

// store(average + (draw mod (down + up + 1)) - down).
inline uint8_t displaced(int average, uint16_t draw, int down, int up) {
  return clamp_byte(average + draw % (down + up + 1) - down);
}

// The value the source gives next after seeding with `seed` and running
// `generate`.
template <typename Generate>
uint16_t next_after(uint16_t seed, Generate generate) {
  txr_seed(seed);
  generate();
  return txr_random();
}

// Where red, green and blue sit in a pixel.
inline constexpr std::array<unsigned, 3> kByteOf = {2, 1, 0};

inline constexpr uint8_t kMarker = 0xA5;

class TestSquare {
 public:
  // Rows of `side` pixels with five spare bytes each, so the stride is odd.
  explicit TestSquare(uint16_t side, uint8_t fill = 0)
      : m_side(side), m_stride(static_cast<uint16_t>(3 * side + 5)), m_bytes(size_t{m_stride} * side + kTail, kMarker) {
    for (uint32_t r = 0; r < side; ++r) {
      for (uint32_t c = 0; c < 3u * side; ++c) m_bytes[r * m_stride + c] = fill;
    }
  }

  uint16_t side() const { return m_side; }
  uint16_t stride() const { return m_stride; }
  uint8_t* data() { return m_bytes.data(); }
  // The square as a generator takes it; `byte` selects a plane.
  Plane plane(unsigned byte = 0) { return Plane{m_bytes.data() + byte, m_stride, m_side}; }
  uint8_t& at(uint32_t row, uint32_t column, unsigned byte = 0) {
    return m_bytes[size_t{row} * m_stride + 3 * column + byte];
  }
  uint8_t at(uint32_t row, uint32_t column, unsigned byte = 0) const {
    return m_bytes[size_t{row} * m_stride + 3 * column + byte];
  }
  const std::vector<uint8_t>& bytes() const { return m_bytes; }

  // True while nothing was written into the row padding or behind the square.
  bool margins_intact() const {
    for (uint32_t r = 0; r < m_side; ++r) {
      for (uint32_t c = 3u * m_side; c < m_stride; ++c) {
        if (m_bytes[r * m_stride + c] != kMarker) return false;
      }
    }
    for (size_t i = size_t{m_stride} * m_side; i < m_bytes.size(); ++i) {
      if (m_bytes[i] != kMarker) return false;
    }
    return true;
  }

 private:
  static constexpr size_t kTail = 16;
  uint16_t m_side;
  uint16_t m_stride;
  std::vector<uint8_t> m_bytes;
};

// A buffer the generator must leave as it is: a size it refuses, or a good
// size with the first allocation or lock of its index map failing.
struct UntouchedCase {
  uint16_t size;
  unsigned fault;  // 0: none
};

// For each case, makes a buffer with `make(size)` and runs `generate` on it
// with the case's fault armed; no byte may change. With a seed, the run is
// seeded with it and must not draw either.
template <typename Make, typename Generate>
void expect_untouched(std::span<const UntouchedCase> cases, std::optional<uint16_t> seed, Make make,
                      Generate generate) {
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    auto buffer = make(cases[i].size);
    const auto before = buffer.bytes();
    if (cases[i].fault != 0) PnvFaultArm(cases[i].fault, 1, FALSE);
    std::optional<uint16_t> next;
    if (seed) {
      next = next_after(*seed, [&] { generate(buffer); });
    } else {
      generate(buffer);
    }
    PnvFaultDisarm();
    EXPECT_EQ(buffer.bytes(), before);
    if (seed) {
      EXPECT_EQ(*next, draw_at(*seed, 0));
    }
  }
}

// A run whose draws are counted: the buffer's size, the detail, and how many
// draws the generator takes after it has reseeded the source.
struct DrawCountCase {
  uint16_t size;
  uint16_t detail;
  size_t draws;
};

// For each case, seeds with `seed` and runs `generate(buffer, detail)` on a
// fresh Buffer(size). The generator reseeds with the first value it draws, so
// the source must then stand `draws` values past that reseed; `intact` says
// whether the bytes around the picture survived.
template <typename Buffer, typename Generate>
void expect_reseeded_and_advanced(std::span<const DrawCountCase> cases, uint16_t seed, bool (Buffer::*intact)() const,
                                  Generate generate) {
  const uint16_t first_draw = draw_at(seed, 0);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    Buffer buffer(cases[i].size);
    const uint16_t next = next_after(seed, [&] { generate(buffer, cases[i].detail); });
    EXPECT_EQ(next, draw_at(first_draw, cases[i].draws));
    EXPECT_TRUE((buffer.*intact)());
  }
}

}  // namespace pnv::texture::test

// A small bitmap for the colour-operation tests: odd width, padded rows whose
// padding must survive, and pixels whose three bytes all differ.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core_types.h"

namespace pnv::texture::test {

class TestArea {
 public:
  // Pixel n (in memory order) starts with the bytes n*step+first, then the
  // next two values of that sequence shifted by 85 and 170, so every channel
  // runs through all 256 values over 256 pixels.
  TestArea(uint16_t width, uint16_t rows, uint16_t padding = 5)
      : m_width(width), m_rows(rows), m_stride(static_cast<uint16_t>(3 * width + padding)), m_bytes(m_stride * rows) {
    for (size_t k = 0; k < m_bytes.size(); ++k) m_bytes[k] = static_cast<uint8_t>(0xA0 + k * 13);
    for (unsigned r = 0; r < rows; ++r) {
      for (unsigned i = 0; i < width; ++i) {
        const unsigned n = r * width + i;
        uint8_t* p = pixel(r, i);
        p[0] = static_cast<uint8_t>(n * 7 + 3);
        p[1] = static_cast<uint8_t>(n * 7 + 3 + 85);
        p[2] = static_cast<uint8_t>(n * 11 + 170);
      }
    }
    m_original = m_bytes;
  }

  Area area() { return Area{m_bytes.data(), m_stride, m_width, m_rows}; }
  uint8_t* pixel(unsigned row, unsigned i) { return m_bytes.data() + row * m_stride + 3 * i; }
  const uint8_t* original(unsigned row, unsigned i) const { return m_original.data() + row * m_stride + 3 * i; }
  uint16_t width() const { return m_width; }
  uint16_t rows() const { return m_rows; }

  void set_field(unsigned row, unsigned i, uint8_t v) { pixel(row, i)[0] = m_original[row * m_stride + 3 * i] = v; }

  // True when every byte outside the pixels is as it was.
  bool padding_untouched() const {
    for (unsigned r = 0; r < m_rows; ++r) {
      for (size_t k = 3 * size_t{m_width}; k < m_stride; ++k) {
        if (m_bytes[r * m_stride + k] != m_original[r * m_stride + k]) return false;
      }
    }
    return true;
  }

  // Calls f(row, i, pixel now, pixel before) for every pixel.
  template <typename F>
  void each(F&& f) {
    for (unsigned r = 0; r < m_rows; ++r)
      for (unsigned i = 0; i < m_width; ++i) f(r, i, pixel(r, i), original(r, i));
  }

 private:
  uint16_t m_width, m_rows, m_stride;
  std::vector<uint8_t> m_bytes;
  std::vector<uint8_t> m_original;
};

// The channel of a colour that lands in byte k (0 blue, 1 green, 2 red).
inline int channel(Colour c, unsigned k) { return k == 0 ? c.blue : k == 1 ? c.green : c.red; }

// A pixel's bytes: blue, green, red.
using Bytes = std::array<int, 3>;

// One pixel holding `in`, run through op(area); its bytes afterwards.
template <class Op>
Bytes on_pixel(Bytes in, Op&& op) {
  uint8_t px[3] = {static_cast<uint8_t>(in[0]), static_cast<uint8_t>(in[1]), static_cast<uint8_t>(in[2])};
  op(Area{px, 0, 1, 1});
  return Bytes{px[0], px[1], px[2]};
}

// For operations that recompute each pixel from its own bytes alone: over a
// whole test area, every pixel gets what it gets on its own, and the row
// padding stays as it was.
template <class Op>
::testing::AssertionResult works_pixel_by_pixel(Op&& op) {
  TestArea a(19, 14);
  op(a.area());
  for (unsigned r = 0; r < a.rows(); ++r) {
    for (unsigned i = 0; i < a.width(); ++i) {
      const uint8_t* was = a.original(r, i);
      const uint8_t* now = a.pixel(r, i);
      const Bytes alone = on_pixel(Bytes{was[0], was[1], was[2]}, op);
      if (Bytes{now[0], now[1], now[2]} != alone)
        return ::testing::AssertionFailure() << "row " << r << " pixel " << i << " differs from the pixel alone";
    }
  }
  if (!a.padding_untouched()) return ::testing::AssertionFailure() << "row padding written";
  return ::testing::AssertionSuccess();
}

}  // namespace pnv::texture::test

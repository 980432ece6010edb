// A surface owns the pixels of a device bitmap or of the screen.
//
// Every surface stores three bytes per pixel (blue, green, red), rows top
// first, each row padded to four bytes, so one drawing path serves every
// device. The depth says which colours the surface can hold: 24 any, 8 the
// system palette, 4 the sixteen standard colours, 1 black and white only.
// Whoever writes a pixel writes a colour of that set (see device_colour).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pixel.h"

namespace pnv::raster {

class Surface {
 public:
  Surface(int width, int height, int depth);

  int width() const { return m_width; }
  int height() const { return m_height; }
  int depth() const { return m_depth; }
  size_t stride() const { return m_stride; }

  uint8_t* row(int y) { return m_bytes.data() + static_cast<size_t>(y) * m_stride; }
  const uint8_t* row(int y) const { return m_bytes.data() + static_cast<size_t>(y) * m_stride; }
  uint8_t* bytes() { return m_bytes.data(); }
  const uint8_t* bytes() const { return m_bytes.data(); }
  size_t byte_count() const { return m_bytes.size(); }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

  // Unchecked: callers clip first.
  Pixel pixel(int x, int y) const {
    const uint8_t* p = row(y) + 3 * static_cast<size_t>(x);
    return static_cast<Pixel>(p[0]) | (static_cast<Pixel>(p[1]) << 8) | (static_cast<Pixel>(p[2]) << 16);
  }
  void set_pixel(int x, int y, Pixel value) {
    uint8_t* p = row(y) + 3 * static_cast<size_t>(x);
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
  }

  void fill(Pixel value);

 private:
  int m_width;
  int m_height;
  int m_depth;
  size_t m_stride;
  std::vector<uint8_t> m_bytes;
};

}  // namespace pnv::raster

#include "surface.h"

#include <algorithm>

#include "dibtypes.h"

namespace pnv::raster {

namespace {

// Rows as a 24-bit DIB lays them out, so that DIB transfers copy rows whole.
size_t padded_stride(int width) {
  return static_cast<size_t>(PnvDibRowStride(static_cast<unsigned long long>(width), 24));
}

}  // namespace

Surface::Surface(int width, int height, int depth)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_depth(depth),
      m_stride(padded_stride(std::max(width, 0))),
      m_bytes(m_stride * static_cast<size_t>(std::max(height, 0)), 0) {}

void Surface::fill(Pixel value) {
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) set_pixel(x, y, value);
  }
}

}  // namespace pnv::raster

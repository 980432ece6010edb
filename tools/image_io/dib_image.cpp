#include <algorithm>
#include <utility>

#include "dibtypes.h"
#include "image_io.h"

namespace pnv::image_io {

uint64_t dib_stride(uint32_t width) { return PnvDibRowStride(width, 24); }

DibImage::DibImage(uint32_t width, uint32_t height)
    : m_width(width), m_height(height), m_stride(dib_stride(width)), m_bytes(m_stride * height, 0) {}

DibImage::DibImage(const DibPixels& pixels) : DibImage(pixels.width, pixels.height) {
  for (uint32_t row = 0; row < m_height; ++row)
    std::copy_n(pixels.data + row * pixels.stride, 3 * static_cast<uint64_t>(m_width), m_bytes.data() + row * m_stride);
}

uint8_t* DibImage::pixel(uint32_t x, uint32_t y) { return const_cast<uint8_t*>(std::as_const(*this).pixel(x, y)); }

const uint8_t* DibImage::pixel(uint32_t x, uint32_t y) const {
  // Memory holds the bottom row first.
  return m_bytes.data() + (m_height - 1 - y) * m_stride + 3 * static_cast<uint64_t>(x);
}

void DibImage::set_rgb(uint32_t x, uint32_t y, uint8_t red, uint8_t green, uint8_t blue) {
  uint8_t* p = pixel(x, y);
  p[0] = blue;
  p[1] = green;
  p[2] = red;
}

void DibImage::fill_rgb(uint8_t red, uint8_t green, uint8_t blue) {
  for (uint32_t y = 0; y < m_height; ++y)
    for (uint32_t x = 0; x < m_width; ++x) set_rgb(x, y, red, green, blue);
}

std::array<uint8_t, 3> RgbImage::at(uint32_t x, uint32_t y) const {
  const uint8_t* p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
  return {p[0], p[1], p[2]};
}

}  // namespace pnv::image_io

// Reading and writing the pixel rows of device-independent bitmaps: 1, 4, 8
// and 24 bits per pixel, uncompressed, rows padded to four bytes, bottom row
// first (or top row first when the height is negative).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "device_context.h"
#include "gdi.h"
#include "raster_names.h"

namespace pnv::gdi {

struct DibLayout {
  int width = 0;
  int height = 0;  // always positive
  bool top_down = false;
  int bits = 0;
  DWORD compression = BI_RGB;  // BI_RLE8 and BI_RLE4 rows must be expanded first
  size_t stride = 0;
  int table_entries = 0;  // entries of the colour table that follows the header
  // Entries stored before the pixels of a packed DIB: 24-bit DIBs may carry
  // a table too, which only moves their pixels along.
  int stored_entries = 0;
};

inline size_t dib_stride(int width, int bits) {
  return static_cast<size_t>(PnvDibRowStride(static_cast<unsigned long long>(width), static_cast<unsigned>(bits)));
}

// Checks the header: 40 bytes or more, a supported bit count, BI_RGB (or
// BI_RLE8 at 8 bits, BI_RLE4 at 4, bottom-up), a sane size. false when the
// bitmap cannot be read.
bool dib_layout(const BITMAPINFOHEADER& header, DibLayout& layout);

// The colours a DIB's pixel values stand for: from the RGBQUAD table, or
// with DIB_PAL_COLORS from WORD indices into the context's palette.
std::vector<Pixel> dib_colours(const BITMAPINFO& info, const DibLayout& layout, UINT usage, const DeviceContext* dc);

// The row in memory that holds image row y (0 = top).
inline size_t dib_row_offset(const DibLayout& layout, int y) {
  const int stored = layout.top_down ? y : layout.height - 1 - y;
  return static_cast<size_t>(stored) * layout.stride;
}

// Pixel value (index or, at 24 bits, 0x00RRGGBB) at column x of a packed
// row, as DIBs and the device format of bitmaps (GetBitmapBits) store them.
// Writing sets exactly the bits of that pixel.
uint32_t dib_read_value(const uint8_t* row, int x, int bits);
void dib_write_value(uint8_t* row, int x, int bits, uint32_t value);

// The table GetDIBits writes for a bit count, and a nearest-entry lookup.
class DibPalette {
 public:
  DibPalette(int bits, const DeviceContext* dc);
  const std::vector<Pixel>& colours() const { return m_colours; }
  uint32_t index_of(Pixel value);

 private:
  std::vector<Pixel> m_colours;
  Pixel m_last_value = 0;
  uint32_t m_last_index = 0;
  bool m_has_last = false;
};

}  // namespace pnv::gdi

// Packed DIBs built in memory for tests: the information header, the colour
// table and the rows in one block, as resources, clipboard blocks and the
// DIB calls take them. One builder for every test, so that a header field or
// a row stride is never worked out by hand again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gdi.h"

namespace pnv::test {

class PackedDib {
 public:
  // width x height (negative height: rows top-down) at 1, 4, 8 or 24 bits,
  // all pixels zero. The table follows the header as given, biClrUsed
  // counts it; a 24-bit DIB may carry one too, which moves its pixels along.
  PackedDib(int width, int height, int bits, std::vector<RGBQUAD> table = {})
      : m_colours(table.size()),
        m_stride(
            static_cast<size_t>(PnvDibRowStride(static_cast<unsigned long long>(width), static_cast<unsigned>(bits)))),
        m_rows(height < 0 ? -height : height),
        m_bytes(sizeof(BITMAPINFOHEADER) + 4 * table.size() + m_stride * static_cast<size_t>(m_rows), 0) {
    BITMAPINFOHEADER& h = header();
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bits);
    h.biCompression = BI_RGB;
    h.biClrUsed = static_cast<DWORD>(table.size());
    if (!table.empty()) std::memcpy(m_bytes.data() + sizeof(BITMAPINFOHEADER), table.data(), 4 * table.size());
  }

  BITMAPINFOHEADER& header() { return info()->bmiHeader; }
  BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(m_bytes.data()); }
  RGBQUAD* table() { return info()->bmiColors; }
  uint8_t* bits() { return m_bytes.data() + sizeof(BITMAPINFOHEADER) + 4 * m_colours; }
  // The row stored n-th in memory (the bottom row of a bottom-up DIB first).
  uint8_t* stored_row(int n) { return bits() + static_cast<size_t>(n) * m_stride; }

  size_t stride() const { return m_stride; }
  size_t pixel_bytes() const { return m_stride * static_cast<size_t>(m_rows); }
  // The whole block: header, table, rows.
  std::vector<uint8_t>& bytes() { return m_bytes; }
  size_t size() const { return m_bytes.size(); }

 private:
  size_t m_colours;
  size_t m_stride;
  int m_rows;
  std::vector<uint8_t> m_bytes;
};

}  // namespace pnv::test

// Small pictures for the conversion, zoom and palette tests: DIBs of 1, 4,
// 8 or 24 bits made from a function of the pixel's place, odd-sized and
// asymmetric, in distinct colours, and their pixels read back by place.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dib.h"
#include "dib_test_support.h"
#include "display.h"
#include "kernel.h"
#include "leak_check.h"
#include "packed_dib.h"

namespace pnv::test {

// A pixel value: an index, or at 24 bits 0xRRGGBB.
using PixelAt = std::function<DWORD(int x, int y)>;

// A value that differs along both axes and repeats nowhere in a small
// picture, kept to the bit count.
inline DWORD asymmetric(int x, int y, WORD bits) {
  if (bits == 24)
    return static_cast<DWORD>(((x * 37 + 11) & 0xFF) << 16 | ((y * 53 + 7) & 0xFF) << 8 | ((x * 3 + y * 29) & 0xFF));
  // Mixed so that no parity or period of the place shows through.
  uint32_t h = (static_cast<uint32_t>(x) + 1) * 0x9E3779B1u ^ (static_cast<uint32_t>(y) + 1) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h & ((DWORD{1} << bits) - 1);
}

// The distinct colour of table entry i.
inline RGBQUAD table_colour(int i) {
  return RGBQUAD{static_cast<BYTE>(i * 7 + 3), static_cast<BYTE>(255 - i * 5), static_cast<BYTE>(i * 13 % 256), 0};
}

inline DWORD read_value(const BYTE* row, int x, WORD bits) {
  switch (bits) {
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4:
      return x & 1 ? row[x >> 1] & 0x0Fu : row[x >> 1] >> 4u;
    case 8:
      return row[x];
    default:
      return DWORD{row[3 * x + 2]} << 16 | DWORD{row[3 * x + 1]} << 8 | row[3 * x];
  }
}

inline void write_value(BYTE* row, int x, WORD bits, DWORD v) {
  switch (bits) {
    case 1:
      if (v & 1) row[x >> 3] = static_cast<BYTE>(row[x >> 3] | (0x80u >> (x & 7)));
      break;
    case 4:
      row[x >> 1] = static_cast<BYTE>(row[x >> 1] | (x & 1 ? v & 0x0F : (v & 0x0F) << 4));
      break;
    case 8:
      row[x] = static_cast<BYTE>(v);
      break;
    default:
      row[3 * x] = static_cast<BYTE>(v);
      row[3 * x + 1] = static_cast<BYTE>(v >> 8);
      row[3 * x + 2] = static_cast<BYTE>(v >> 16);
  }
}

inline size_t stride_of(LONG width, WORD bits) {
  return static_cast<size_t>(PnvDibRowStride(static_cast<unsigned long long>(width), bits));
}

// A DIB in a global block whose stored row y, pixel x holds at(x, y); the
// table has distinct colours and biSizeImage counts the rows. Other bit
// counts than 1, 4, 8 and 24 get a header and zero rows.
inline HGLOBAL make_dib(LONG width, LONG height, WORD bits, const PixelAt& at) {
  std::vector<RGBQUAD> table(bits <= 8 ? size_t{1} << bits : 0);
  for (size_t i = 0; i < table.size(); ++i) table[i] = table_colour(static_cast<int>(i));
  PackedDib picture(width, height, bits, table);
  picture.header().biSizeImage = static_cast<DWORD>(picture.pixel_bytes());
  const bool walked = bits == 1 || bits == 4 || bits == 8 || bits == 24;
  const LONG rows = height < 0 ? -height : height;
  for (LONG y = 0; walked && y < rows; ++y) {
    for (LONG x = 0; x < width; ++x) write_value(picture.stored_row(y), x, bits, at(x, y));
  }
  const HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(picture.size()));
  std::memcpy(GlobalLock(dib), picture.bytes().data(), picture.size());
  GlobalUnlock(dib);
  return dib;
}

inline HGLOBAL make_asymmetric(LONG width, LONG height, WORD bits) {
  return make_dib(width, height, bits, [bits](int x, int y) { return asymmetric(x, y, bits); });
}

// A DIB's pixels as values, by stored row, for comparing with what a test
// expects; empty for a handle that is not a DIB.
struct Pixels {
  LONG width = 0;
  LONG rows = 0;
  WORD bits = 0;
  std::vector<DWORD> values;
  DWORD at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

inline Pixels pixels_of(HGLOBAL dib) {
  Pixels out;
  auto* data = static_cast<const BYTE*>(GlobalLock(dib));
  if (!data) return out;
  BITMAPINFOHEADER info;
  std::memcpy(&info, data, sizeof info);
  out.width = info.biWidth;
  out.rows = info.biHeight < 0 ? -info.biHeight : info.biHeight;
  out.bits = info.biBitCount;
  const BYTE* pixels = data + 40 + DIB_PALSIZE(&info);
  const size_t stride = stride_of(out.width, out.bits);
  for (LONG y = 0; y < out.rows; ++y) {
    for (LONG x = 0; x < out.width; ++x) out.values.push_back(read_value(pixels + stride * y, x, out.bits));
  }
  GlobalUnlock(dib);
  return out;
}

inline Pixels expected(LONG width, LONG rows, WORD bits, const PixelAt& at) {
  Pixels out{width, rows, bits, {}};
  for (LONG y = 0; y < rows; ++y) {
    for (LONG x = 0; x < width; ++x) out.values.push_back(at(x, y));
  }
  return out;
}

// Names the first pixel that differs.
inline ::testing::AssertionResult same_pixels(const Pixels& got, const Pixels& want) {
  if (got.width != want.width || got.rows != want.rows || got.bits != want.bits) {
    return ::testing::AssertionFailure() << "got " << got.width << "x" << got.rows << "x" << got.bits << ", want "
                                         << want.width << "x" << want.rows << "x" << want.bits;
  }
  for (LONG y = 0; y < got.rows; ++y) {
    for (LONG x = 0; x < got.width; ++x) {
      if (got.at(x, y) != want.at(x, y))
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << got.at(x, y) << ", want " << want.at(x, y);
    }
  }
  return ::testing::AssertionSuccess();
}

inline std::string table_bytes(HGLOBAL dib) {
  auto* data = static_cast<const BYTE*>(GlobalLock(dib));
  if (!data) return {};
  BITMAPINFOHEADER info;
  std::memcpy(&info, data, sizeof info);
  std::string out(reinterpret_cast<const char*>(data) + 40, DIB_PALSIZE(&info));
  GlobalUnlock(dib);
  return out;
}

inline HPALETTE make_palette(const PALETTEENTRY* entries, WORD count) {
  std::vector<BYTE> bytes(4 + 4 * size_t{count});
  auto* logical = reinterpret_cast<LOGPALETTE*>(bytes.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = count;
  std::memcpy(logical->palPalEntry, entries, 4 * size_t{count});
  return CreatePalette(logical);
}

// A test on a screen of the given depth, put back to the default after it.
class ScreenTest : public LeakCheckedTest {
 protected:
  void use_screen(int bits) { ASSERT_TRUE(PnvDisplayConfigure(64, 48, bits)); }
  void TearDown() override {
    PnvDisplayConfigure(1024, 768, 24);
    LeakCheckedTest::TearDown();
  }
};

}  // namespace pnv::test

// Enlarging and reducing DIBs by whole factors at 1, 4, 8 and 24 bits, and
// the sizes and handles that are refused.
#include "dib_picture_support.h"

namespace {

using pnv::test::asymmetric;
using pnv::test::expected;
using pnv::test::make_asymmetric;
using pnv::test::make_dib;
using pnv::test::pixels_of;
using pnv::test::same_pixels;
using pnv::test::table_bytes;

class DibZoom : public pnv::test::LeakCheckedTest {};

struct ZoomCase {
  LONG width, height;
  WORD bits;
  INT16 fx, fy;
};

const ZoomCase kZoomCases[] = {
    /* 0 */ {5, 3, 24, 2, 2},  /* 1 */ {7, 5, 24, 3, 1},  /* 2 */ {5, 3, 8, 1, 4},   /* 3 */ {7, 5, 8, 3, 2},
    /* 4 */ {5, 3, 4, 2, 3},   /* 5 */ {7, 5, 4, 3, 2},   /* 6 */ {3, 2, 4, 5, 1},   /* 7 */ {13, 3, 1, 3, 2},
    /* 8 */ {9, 4, 1, 2, 1},   /* 9 */ {1, 1, 4, 8, 1},   /* 10 */ {3, -4, 8, 2, 3},  // top-down rows
    /* 11 */ {33, 2, 1, 7, 2}, /* 12 */ {1, 1, 24, 1, 1},
};

TEST_F(DibZoom, EnlargingRepeatsEveryPixelAndRow) {
  for (size_t i = 0; i < std::size(kZoomCases); ++i) {
    const ZoomCase& c = kZoomCases[i];
    const HGLOBAL source = make_asymmetric(c.width, c.height, c.bits);
    const HGLOBAL big = DIB_ZOOMIN(source, c.fx, c.fy);
    ASSERT_NE(big, 0) << i;
    const LONG rows = c.height < 0 ? -c.height : c.height;
    const WORD bits = c.bits;
    const INT16 fx = c.fx, fy = c.fy;
    EXPECT_TRUE(same_pixels(pixels_of(big), expected(c.width * fx, rows * fy, bits,
                                                     [=](int x, int y) { return asymmetric(x / fx, y / fy, bits); })))
        << i;
    BITMAPINFOHEADER info{};
    DIB_DIBINFO(big, &info);
    EXPECT_EQ(info.biHeight, c.height * fy) << i << ": the height keeps its sign";
    EXPECT_EQ(info.biSizeImage, pnv::test::stride_of(info.biWidth, bits) * rows * fy) << i;
    EXPECT_EQ(GlobalSize(big), 40 + DIB_PALSIZE(&info) + info.biSizeImage) << i;
    EXPECT_EQ(table_bytes(big), table_bytes(source)) << i;
    GlobalFree(big);
    GlobalFree(source);
  }
}

TEST_F(DibZoom, ReducingKeepsEveryFactorthPixelOfEveryFactorthRow) {
  for (size_t i = 0; i < std::size(kZoomCases); ++i) {
    const ZoomCase& c = kZoomCases[i];
    const LONG rows = c.height < 0 ? -c.height : c.height;
    if (c.width / c.fx == 0 || rows / c.fy == 0) continue;
    const HGLOBAL source = make_asymmetric(c.width, c.height, c.bits);
    const HGLOBAL small = DIB_ZOOMOUT(source, c.fx, c.fy);
    ASSERT_NE(small, 0) << i;
    const WORD bits = c.bits;
    const INT16 fx = c.fx, fy = c.fy;
    const LONG width = c.width / fx, height = rows / fy, source_width = c.width;
    // 1-bit pictures are stretched as device bitmaps, top row first, where
    // destination pixel i comes from source pixel i * size / new size.
    auto kept = [=](int x, int y) {
      if (bits != 1) return asymmetric(x * fx, y * fy, bits);
      const int top = static_cast<int>(int64_t{height - 1 - y} * rows / height);
      return asymmetric(static_cast<int>(int64_t{x} * source_width / width), rows - 1 - top, bits);
    };
    EXPECT_TRUE(same_pixels(pixels_of(small), expected(width, height, bits, kept))) << i;
    EXPECT_EQ(table_bytes(small), table_bytes(source)) << i << ": the colours stay the source's";
    GlobalFree(small);
    GlobalFree(source);
  }
}

TEST_F(DibZoom, ThePartsOwnExamples) {
  // Pixels 1 and 2 of a 4-bit row, enlarged by 3: 1, 1, 1, 2, 2, 2.
  const HGLOBAL pair = make_dib(2, 1, 4, [](int x, int) { return DWORD(x + 1); });
  const HGLOBAL wide = DIB_ZOOMIN(pair, 3, 1);
  EXPECT_TRUE(same_pixels(pixels_of(wide), expected(6, 1, 4, [](int x, int) { return DWORD(x < 3 ? 1 : 2); })));
  // A 10 x 10 DIB reduced by 3 is 3 x 3 of the pixels (0, 0), (3, 0), (6, 0) ...
  // in the kept rows 0, 3, 6.
  const HGLOBAL ten = make_dib(10, 10, 8, [](int x, int y) { return DWORD(10 * y + x); });
  const HGLOBAL three = DIB_ZOOMOUT(ten, 3, 3);
  EXPECT_TRUE(same_pixels(pixels_of(three), expected(3, 3, 8, [](int x, int y) { return DWORD(30 * y + 3 * x); })));
  for (HGLOBAL h : {pair, wide, ten, three}) GlobalFree(h);
}

TEST_F(DibZoom, RefusesFactorsHandlesAndDibsItCannotWalk) {
  const HGLOBAL good = make_asymmetric(5, 3, 8);
  const HGLOBAL sixteen = make_dib(4, 2, 16, [](int, int) { return 0u; });
  HGLOBAL rle = make_asymmetric(4, 2, 8);
  static_cast<BITMAPINFOHEADER*>(GlobalLock(rle))->biCompression = BI_RLE8;
  GlobalUnlock(rle);
  // A header that claims more rows than its block holds.
  HGLOBAL lying = make_asymmetric(5, 3, 24);
  static_cast<BITMAPINFOHEADER*>(GlobalLock(lying))->biHeight = 3000;
  GlobalUnlock(lying);
  HGLOBAL freed = make_asymmetric(5, 3, 8);
  GlobalFree(freed);
  struct Case {
    const char* what;
    HGLOBAL dib;
    INT16 fx, fy;
  };
  const Case cases[] = {
      /* 0 */ {"x factor 0", good, 0, 1},
      /* 1 */ {"y factor 0", good, 1, 0},
      /* 2 */ {"negative factor", good, -2, 2},
      /* 3 */ {"null handle", 0, 2, 2},
      /* 4 */ {"freed handle", freed, 2, 2},
      /* 5 */ {"16 bits", sixteen, 2, 2},
      /* 6 */ {"run-length encoded", rle, 2, 2},
      /* 7 */ {"rows past the block", lying, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DIB_ZOOMIN(c.dib, c.fx, c.fy), 0) << c.what;
    EXPECT_EQ(DIB_ZOOMOUT(c.dib, c.fx, c.fy), 0) << c.what;
  }
  // Reducing past the size leaves no pixel.
  EXPECT_EQ(DIB_ZOOMOUT(good, 6, 1), 0);
  EXPECT_EQ(DIB_ZOOMOUT(good, 1, 4), 0);
  for (HGLOBAL h : {good, sixteen, rle, lying}) GlobalFree(h);
}

TEST_F(DibZoom, SizesWhoseBytesDoNotFit32BitsAskForNoBlock) {
  // 2^17 pixels of one bit enlarged 16384 or 32767 times are wider than a
  // 32-bit width; 50000 pixels of 24 bits repeated 32767 times down take
  // 4.9e9 bytes, which a 32-bit product wraps to 620 MB; 32767 by 32767 of
  // a 2000 x 3 picture wraps every 32-bit product.
  const HGLOBAL wide = make_dib(1 << 17, 1, 1, [](int x, int) { return DWORD(x & 1); });
  const HGLOBAL long_row = make_dib(50000, 1, 24, [](int, int) { return 0u; });
  const HGLOBAL square = make_dib(2000, 3, 8, [](int, int) { return 0u; });
  struct Case {
    HGLOBAL dib;
    INT16 fx, fy;
  };
  const Case cases[] = {{wide, 32767, 1}, {wide, 16384, 1}, {long_row, 1, 32767}, {square, 32767, 32767}};
  for (const Case& c : cases) {
    PnvFaultArm(PNV_FAULT_ALLOC | PNV_FAULT_RESIZE, 0xFFFFFFFFu, FALSE);
    const HGLOBAL big = DIB_ZOOMIN(c.dib, c.fx, c.fy);
    const DWORD asked = PnvFaultCount(PNV_FAULT_ALLOC | PNV_FAULT_RESIZE);
    PnvFaultDisarm();
    EXPECT_EQ(big, 0) << c.fx << " x " << c.fy;
    if (big != 0) GlobalFree(big);
    EXPECT_EQ(asked, 0u) << c.fx << " x " << c.fy << ": no block asked for";
  }
  for (HGLOBAL h : {wide, long_row, square}) GlobalFree(h);
}

}  // namespace

// The half-turn at every depth and row width, and merging through the
// transparent pixel value.
#include "dib_picture_support.h"

namespace {

using pnv::test::asymmetric;
using pnv::test::expected;
using pnv::test::make_asymmetric;
using pnv::test::make_dib;
using pnv::test::pixels_of;
using pnv::test::same_pixels;
using pnv::test::stride_of;
using pnv::test::table_bytes;

class DibFlip : public pnv::test::LeakCheckedTest {};

TEST_F(DibFlip, TurnsEveryPictureByHalfATurn) {
  struct Case {
    LONG width, height;
    WORD bits;
  };
  // Widths that fill whole bytes and words, and widths that leave padding;
  // the last is large enough to be written past the cache.
  const Case cases[] = {
      /* 0 */ {5, 3, 24}, /* 1 */ {4, 2, 24}, /* 2 */ {7, 5, 8},    /* 3 */ {8, 3, 8},
      /* 4 */ {7, 3, 4},  /* 5 */ {8, 3, 4},  /* 6 */ {13, 3, 1},   /* 7 */ {16, 2, 1},
      /* 8 */ {32, 2, 1}, /* 9 */ {3, -4, 8}, /* 10 */ {17, 3, 24}, /* 11 */ {1201, 1200, 24},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const LONG rows = c.height < 0 ? -c.height : c.height;
    const HGLOBAL source = make_asymmetric(c.width, c.height, c.bits);
    // Callers pass the padded row size or just the pixels' bytes.
    const WORD padded = static_cast<WORD>(stride_of(c.width, c.bits));
    const WORD tight = static_cast<WORD>((c.width * c.bits + 7) / 8);
    for (WORD row_size : {padded, tight}) {
      const HGLOBAL turned =
          DIB_FLIPBITS(source, static_cast<WORD>(c.width), static_cast<WORD>(rows), row_size, c.bits);
      ASSERT_NE(turned, 0) << i;
      const LONG width = c.width;
      const WORD bits = c.bits;
      EXPECT_TRUE(same_pixels(
          pixels_of(turned),
          expected(width, rows, bits, [=](int x, int y) { return asymmetric(width - 1 - x, rows - 1 - y, bits); })))
          << i << " row size " << row_size;
      EXPECT_EQ(table_bytes(turned), table_bytes(source)) << i;
      EXPECT_EQ(GlobalSize(turned), GlobalSize(source)) << i;
      GlobalFree(turned);
    }
    GlobalFree(source);
  }
}

TEST_F(DibFlip, RefusesRowsThatAreNotTheDibsOwn) {
  const HGLOBAL dib = make_asymmetric(7, 5, 8);
  struct Case {
    const char* what;
    HGLOBAL dib;
    WORD width, height, row_size, bits;
  };
  const Case cases[] = {
      /* 0 */ {"another width", dib, 9, 5, 8, 8},
      /* 1 */ {"another height", dib, 7, 6, 8, 8},
      /* 2 */ {"another bit count", dib, 7, 5, 8, 4},
      /* 3 */ {"a row size past the padded row", dib, 7, 5, 9, 8},
      /* 4 */ {"a row size short of the pixels", dib, 7, 5, 6, 8},
      /* 5 */ {"no DIB", 0, 7, 5, 8, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(DIB_FLIPBITS(c.dib, c.width, c.height, c.row_size, c.bits), 0) << c.what;
  GlobalFree(dib);
}

class DibMerge : public pnv::test::LeakCheckedTest {};

TEST_F(DibMerge, TransparentPixelsOfATakeBsPixels) {
  for (WORD bits : {WORD{8}, WORD{4}}) {
    const DWORD clear = bits == 8 ? 255 : 15;
    // A: every third pixel transparent; B: its own pattern.
    auto a_at = [=](int x, int y) { return (x + 2 * y) % 3 == 0 ? clear : asymmetric(x, y, bits) % clear; };
    auto b_at = [=](int x, int y) { return asymmetric(y, x, bits); };
    const HGLOBAL a = make_dib(7, 5, bits, a_at);
    const HGLOBAL b = make_dib(7, 5, bits, b_at);
    ASSERT_EQ(DIB_COMBTRANS(a, b), 1) << bits;
    EXPECT_TRUE(
        same_pixels(pixels_of(a),
                    expected(7, 5, bits, [=](int x, int y) { return a_at(x, y) == clear ? b_at(x, y) : a_at(x, y); })))
        << bits;
    GlobalFree(a);
    GlobalFree(b);
  }
}

TEST_F(DibMerge, DibsThatDoNotMatchChangeNothing) {
  const HGLOBAL a = make_dib(7, 5, 8, [](int, int) { return 255u; });
  const HGLOBAL taller = make_dib(7, 6, 8, [](int, int) { return 1u; });
  const HGLOBAL wider = make_dib(8, 5, 8, [](int, int) { return 1u; });
  const HGLOBAL four = make_dib(7, 5, 4, [](int, int) { return 1u; });
  const HGLOBAL rgb_a = make_dib(7, 5, 24, [](int, int) { return 0xFFFFFFu; });
  const HGLOBAL rgb_b = make_dib(7, 5, 24, [](int, int) { return 1u; });
  const pnv::test::Pixels before = pixels_of(a);
  EXPECT_EQ(DIB_COMBTRANS(a, taller), 0) << "different heights";
  EXPECT_EQ(DIB_COMBTRANS(a, wider), 0) << "different widths";
  EXPECT_EQ(DIB_COMBTRANS(a, four), 0) << "different bit counts";
  EXPECT_EQ(DIB_COMBTRANS(a, 0), 0) << "no B";
  EXPECT_EQ(DIB_COMBTRANS(0, a), 0) << "no A";
  EXPECT_TRUE(same_pixels(pixels_of(a), before));
  EXPECT_EQ(DIB_COMBTRANS(rgb_a, rgb_b), 0) << "24 bits";
  EXPECT_TRUE(same_pixels(pixels_of(rgb_a), expected(7, 5, 24, [](int, int) { return 0xFFFFFFu; })));
  for (HGLOBAL h : {a, taller, wider, four, rgb_a, rgb_b}) GlobalFree(h);
}

}  // namespace

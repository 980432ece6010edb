// DIBs from device bitmaps and back, conversions through them, device
// bitmaps stretched within the suite's limits, and drawing DIBs.
#include <cmath>
#include <limits>
#include <vector>

#include "dib_picture_support.h"

namespace {

using pnv::test::asymmetric;
using pnv::test::make_asymmetric;
using pnv::test::make_dib;
using pnv::test::pixels_of;
using pnv::test::same_pixels;

// Distinct colours of the default palette, which every screen shows as they are.
constexpr COLORREF kColours[] = {RGB(128, 0, 0), RGB(0, 128, 0),     RGB(0, 0, 128),   RGB(128, 128, 0),
                                 RGB(255, 0, 0), RGB(255, 255, 255), RGB(0, 255, 255), RGB(128, 0, 128)};

COLORREF colour_at(int x, int y) { return kColours[(x * 3 + y * 5 + x * y) % 8]; }

// A bitmap of the given depth drawn with colour_at; its top row is y = 0.
HBITMAP make_bitmap(int width, int height, UINT bits) {
  const HBITMAP bitmap = CreateBitmap(width, height, 1, bits, nullptr);
  const HDC dc = CreateCompatibleDC(0);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetPixel(dc, x, y, colour_at(x, y));
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

// The bitmap's pixels, top row first.
std::vector<COLORREF> bitmap_colours(HBITMAP bitmap) {
  BITMAP record{};
  GetObject(bitmap, sizeof record, &record);
  const HDC dc = CreateCompatibleDC(0);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  std::vector<COLORREF> out;
  for (int y = 0; y < record.bmHeight; ++y) {
    for (int x = 0; x < record.bmWidth; ++x) out.push_back(GetPixel(dc, x, y));
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return out;
}

// The DIB's pixels as colours, top row first.
std::vector<COLORREF> dib_colours(HGLOBAL dib) {
  const std::string rgb = pnv::test::dib_to_rgb(dib);
  std::vector<COLORREF> out;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) out.push_back(RGB(BYTE(rgb[i]), BYTE(rgb[i + 1]), BYTE(rgb[i + 2])));
  return out;
}

std::vector<COLORREF> drawn(int width, int height) {
  std::vector<COLORREF> out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) out.push_back(colour_at(x, y));
  }
  return out;
}

bool is_bitmap(HBITMAP bitmap) {
  BITMAP record{};
  return GetObject(bitmap, sizeof record, &record) == static_cast<int>(sizeof record);
}

class DibConvert : public pnv::test::ScreenTest {};

TEST_F(DibConvert, BitCountsOfDibsMadeFromBitmaps) {
  const HBITMAP bitmap = make_bitmap(5, 3, 24);
  struct Case {
    INT16 asked;
    WORD want;
  };
  const Case cases[] = {{0, 8}, {1, 1}, {2, 1}, {3, 1},  {4, 4},  {5, 4},
                        {7, 4}, {8, 8}, {9, 8}, {24, 8}, {32, 8}, {-3, 1}};
  for (const Case& c : cases) {
    const HGLOBAL dib = DIB_FROMBITMAP(bitmap, BI_RGB, c.asked, 0);
    ASSERT_NE(dib, 0) << c.asked;
    const BITMAPINFOHEADER info = pnv::test::header_of(dib);
    EXPECT_EQ(info.biBitCount, c.want) << c.asked;
    EXPECT_TRUE(info.biWidth == 5 && info.biHeight == 3 && info.biPlanes == 1) << c.asked;
    EXPECT_EQ(GlobalSize(dib), 40 + DIB_PALSIZE(&info) + info.biSizeImage) << c.asked;
    GlobalFree(dib);
  }
  DeleteObject(bitmap);
}

TEST_F(DibConvert, ABitmapAndItsDibShowTheSamePixelsOnEveryScreen) {
  for (int screen : {24, 8, 4}) {
    use_screen(screen);
    const HBITMAP bitmap = make_bitmap(7, 5, static_cast<UINT>(screen));
    for (INT16 bits : {INT16{4}, INT16{8}}) {
      const HGLOBAL dib = DIB_FROMBITMAP(bitmap, BI_RGB, bits, 0);
      ASSERT_NE(dib, 0) << screen << "/" << bits;
      EXPECT_EQ(dib_colours(dib), drawn(7, 5)) << screen << "/" << bits;
      const HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
      const HBITMAP back = DIB_DDBFROMDIB(dc, dib);
      DeleteDC(dc);
      EXPECT_EQ(bitmap_colours(back), drawn(7, 5)) << screen << "/" << bits;
      DeleteObject(back);
      GlobalFree(dib);
    }
    DeleteObject(bitmap);
  }
}

TEST_F(DibConvert, APaletteGivenPutsItsColoursFirstInTheTable) {
  PALETTEENTRY entries[3] = {{10, 20, 30, 0}, {200, 100, 50, 0}, {5, 250, 5, 0}};
  const HPALETTE palette = pnv::test::make_palette(entries, 3);
  const HBITMAP bitmap = CreateBitmap(3, 1, 1, 24, nullptr);
  const HDC dc = CreateCompatibleDC(0);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  for (int x = 0; x < 3; ++x)
    SetPixel(dc, x, 0, RGB(entries[2 - x].peRed, entries[2 - x].peGreen, entries[2 - x].peBlue));
  SelectObject(dc, old);
  DeleteDC(dc);
  const HGLOBAL dib = DIB_FROMBITMAP(bitmap, BI_RGB, 8, palette);
  ASSERT_NE(dib, 0);
  const std::string table = pnv::test::table_bytes(dib);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(BYTE(table[4 * i]), entries[i].peBlue) << i;
    EXPECT_EQ(BYTE(table[4 * i + 2]), entries[i].peRed) << i;
  }
  EXPECT_TRUE(same_pixels(pixels_of(dib), pnv::test::expected(3, 1, 8, [](int x, int) { return DWORD(2 - x); })));
  GlobalFree(dib);
  DeleteObject(bitmap);
  DeleteObject(palette);
}

TEST_F(DibConvert, RunLengthDibsComeFromBitmapsAndGoBack) {
  const HBITMAP bitmap = make_bitmap(9, 4, 24);
  const HGLOBAL dib = DIB_FROMBITMAP(bitmap, BI_RLE8, 8, 0);
  ASSERT_NE(dib, 0);
  EXPECT_EQ(pnv::test::header_of(dib).biCompression, static_cast<DWORD>(BI_RLE8));
  const HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  const HBITMAP back = DIB_DDBFROMDIB(dc, dib);
  EXPECT_EQ(bitmap_colours(back), drawn(9, 4));
  EXPECT_EQ(DIB_FROMBITMAP(bitmap, BI_RLE8, 4, 0), 0) << "runs of 8 bits in a 4-bit DIB";
  DeleteObject(back);
  DeleteDC(dc);
  GlobalFree(dib);
  DeleteObject(bitmap);
}

TEST_F(DibConvert, TwoColourDibsBecomeMonochromeBitmapsOfTheirPixelValues) {
  // 13 pixels: the DIB's rows are 4 bytes, the bitmap's 2; and top-down.
  for (LONG height : {LONG{3}, LONG{-3}}) {
    const HGLOBAL dib = make_asymmetric(13, height, 1);
    const HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    const HBITMAP bitmap = DIB_DDBFROMDIB(dc, dib);
    DeleteDC(dc);
    BITMAP record{};
    ASSERT_EQ(GetObject(bitmap, sizeof record, &record), static_cast<int>(sizeof record));
    EXPECT_EQ(record.bmBitsPixel, 1) << height;
    const std::vector<COLORREF> got = bitmap_colours(bitmap);
    for (int y = 0; y < 3; ++y) {
      const int stored = height > 0 ? 2 - y : y;
      for (int x = 0; x < 13; ++x) {
        const COLORREF want = asymmetric(x, stored, 1) ? RGB(255, 255, 255) : RGB(0, 0, 0);
        EXPECT_EQ(got[static_cast<size_t>(13 * y + x)], want) << height << " (" << x << ", " << y << ")";
      }
    }
    DeleteObject(bitmap);
    GlobalFree(dib);
  }
}

TEST_F(DibConvert, RealizingAFormatConvertsTheDibInItsOwnBlock) {
  const HGLOBAL dib = make_dib(5, 3, 4, [](int x, int y) { return DWORD((x + 4 * y) % 16); });
  const std::vector<COLORREF> before = dib_colours(dib);
  const HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  const DWORD size = GlobalSize(dib);
  EXPECT_EQ(DIB_REALIZEFORMAT(dib, dc, BI_RGB, 4), 1) << "already that format";
  EXPECT_EQ(GlobalSize(dib), size) << "and left alone";
  EXPECT_EQ(DIB_REALIZEFORMAT(dib, dc, BI_RGB, 8), 1);
  const BITMAPINFOHEADER info = pnv::test::header_of(dib);
  EXPECT_EQ(info.biBitCount, 8);
  EXPECT_EQ(GlobalSize(dib), 40 + 1024 + info.biSizeImage);
  EXPECT_EQ(dib_colours(dib), before) << "the same picture";
  EXPECT_EQ(DIB_REALIZEFORMAT(0, dc, BI_RGB, 8), 0);
  DeleteDC(dc);
  GlobalFree(dib);
}

TEST_F(DibConvert, ConvertingWithAZoomScalesTheBitmapBetween) {
  const HGLOBAL dib = make_dib(5, 3, 4, [](int x, int y) { return DWORD((x + 4 * y) % 16); });
  const std::vector<COLORREF> source = dib_colours(dib);
  const HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  for (double zoom : {0.0, 1.0, 2.0}) {
    const HGLOBAL converted = DIB_CONVERTBITMAP(dib, dc, zoom, BI_RGB, 8);
    ASSERT_NE(converted, 0) << zoom;
    const int f = zoom == 2.0 ? 2 : 1;
    const BITMAPINFOHEADER info = pnv::test::header_of(converted);
    EXPECT_TRUE(info.biWidth == 5 * f && info.biHeight == 3 * f && info.biBitCount == 8) << zoom;
    const std::vector<COLORREF> got = dib_colours(converted);
    for (int y = 0; y < 3 * f; ++y) {
      for (int x = 0; x < 5 * f; ++x)
        EXPECT_EQ(got[static_cast<size_t>(5 * f * y + x)], source[static_cast<size_t>(5 * (y / f) + x / f)]) << zoom;
    }
    GlobalFree(converted);
  }
  for (double zoom : {-1.0, 1e9, std::nan(""), std::numeric_limits<double>::infinity(), 0.01}) {
    EXPECT_EQ(DIB_CONVERTBITMAP(dib, dc, zoom, BI_RGB, 8), 0) << zoom;
  }
  EXPECT_EQ(DIB_CONVERTBITMAP(0, dc, 2.0, BI_RGB, 8), 0);
  DeleteDC(dc);
  GlobalFree(dib);
}

class DdbZoom : public pnv::test::ScreenTest {};

TEST_F(DdbZoom, StretchesWithinTheLimits) {
  struct Case {
    const char* what;
    int width, height;
    UINT bits;
    LONG to_width, to_height;
    bool made;
  };
  const Case cases[] = {
      /* 0 */ {"enlarged", 5, 3, 24, 10, 6, true},
      /* 1 */ {"reduced", 8, 6, 8, 4, 3, true},
      /* 2 */ {"rows of 31998 bytes", 5, 3, 24, 10666, 15, true},
      /* 3 */ {"rows of 32004 bytes", 5, 3, 24, 10667, 1, false},
      /* 4 */ {"499800 bytes", 5, 3, 24, 100, 1666, true},
      /* 5 */ {"500100 bytes", 5, 3, 24, 100, 1667, false},
      /* 6 */ {"no width", 5, 3, 24, 0, 3, false},
      /* 7 */ {"negative height", 5, 3, 24, 5, -3, false},
      /* 8 */ {"a product that wraps 32 bits", 5, 3, 8, 65536, 65536, false},
  };
  for (const Case& c : cases) {
    const HBITMAP source = make_bitmap(c.width, c.height, c.bits);
    const HBITMAP zoomed = DDB_GETZOOMEDDDB(source, 0, 0, c.to_width, c.to_height);
    EXPECT_EQ(zoomed != 0, c.made) << c.what;
    EXPECT_TRUE(is_bitmap(source)) << c.what << ": the source stays";
    if (zoomed != 0 && c.to_width == 10) {
      const std::vector<COLORREF> got = bitmap_colours(zoomed);
      for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) EXPECT_EQ(got[static_cast<size_t>(10 * y + x)], colour_at(x / 2, y / 2));
      }
    }
    if (zoomed != 0) DeleteObject(zoomed);
    DeleteObject(source);
  }
  const HBITMAP same = make_bitmap(5, 3, 24);
  EXPECT_EQ(DDB_GETZOOMEDDDB(same, 0, 0, 5, 3), same) << "an unchanged size is the bitmap itself";
  EXPECT_EQ(DDB_GETZOOMEDDDB(0, 0, 0, 5, 3), 0);
  EXPECT_EQ(DDB_GETZOOMEDDDB(static_cast<HBITMAP>(GetStockObject(SYSTEM_FONT)), 0, 0, 5, 3), 0) << "not a bitmap";
  DeleteObject(same);
}

TEST_F(DdbZoom, ZoomingReplacesTheSourceOrLeavesIt) {
  // 100 x 100 at 8 bits by 10 would be 1,000,000 bytes: refused, source kept.
  const HBITMAP eight = make_bitmap(100, 100, 8);
  EXPECT_EQ(DDB_ZOOMDDB(eight, 0, 0, 10.0, 10.0), 0);
  EXPECT_TRUE(is_bitmap(eight));
  const HBITMAP half = DDB_ZOOMDDB(eight, 0, 0, 0.5, 0.25);
  ASSERT_NE(half, 0);
  BITMAP record{};
  GetObject(half, sizeof record, &record);
  EXPECT_TRUE(record.bmWidth == 50 && record.bmHeight == 25) << record.bmWidth << " x " << record.bmHeight;
  EXPECT_FALSE(is_bitmap(eight)) << "the source was deleted";
  EXPECT_EQ(DDB_ZOOMDDB(half, 0, 0, 1.0, 1.0), half) << "an unchanged size is the bitmap itself";
  EXPECT_TRUE(is_bitmap(half));
  // 25 x 0.333 + 0.5 = 8.8 -> 8; factors that give no size or no number.
  const HBITMAP third = DDB_ZOOMDDB(half, 0, 0, 1.0 / 3, 1.0 / 3);
  ASSERT_NE(third, 0);
  GetObject(third, sizeof record, &record);
  EXPECT_TRUE(record.bmWidth == 17 && record.bmHeight == 8) << record.bmWidth << " x " << record.bmHeight;
  for (double f : {0.0, -2.0, 0.001, std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
    EXPECT_EQ(DDB_ZOOMDDB(third, 0, 0, f, 1.0), 0) << f;
    EXPECT_TRUE(is_bitmap(third)) << f;
  }
  DeleteObject(third);
}

class DibDraw : public pnv::test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    m_target = CreateBitmap(24, 16, 1, 24, nullptr);
    m_dc = CreateCompatibleDC(0);
    m_old = SelectObject(m_dc, m_target);
  }
  void TearDown() override {
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_target);
    ScreenTest::TearDown();
  }
  HBITMAP m_target = 0;
  HDC m_dc = 0;
  HGDIOBJ m_old = 0;
};

COLORREF dib_colour(int x, int top, int rows) {
  const DWORD v = asymmetric(x, rows - 1 - top, 24);
  return RGB(BYTE(v >> 16), BYTE(v >> 8), BYTE(v));
}

TEST_F(DibDraw, DrawsTheDibAtItsPlaceAndStretched) {
  const HGLOBAL dib = make_asymmetric(5, 3, 24);
  EXPECT_EQ(DIB_DIBBLT(m_dc, 2, 4, 5, 3, dib, 0, 0, 0), 3) << "rows drawn";
  EXPECT_EQ(DIB_STRETCHBLT(m_dc, 10, 1, 10, 6, 0, 0, 5, 3, dib, SRCCOPY), 1);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(GetPixel(m_dc, 2 + x, 4 + y), dib_colour(x, y, 3)) << x << ", " << y;
  }
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(GetPixel(m_dc, 10 + x, 1 + y), dib_colour(x / 2, y / 2, 3)) << x << ", " << y;
  }
  EXPECT_EQ(GetPixel(m_dc, 1, 4), RGB(0, 0, 0)) << "nothing outside";
  GlobalFree(dib);
}

TEST_F(DibDraw, DibsThatCannotBeDrawnAnswerZero) {
  HGLOBAL lying = make_asymmetric(5, 3, 24);
  static_cast<BITMAPINFOHEADER*>(GlobalLock(lying))->biHeight = 300;
  GlobalUnlock(lying);
  const HGLOBAL good = make_asymmetric(5, 3, 24);
  for (HGLOBAL dib : {HGLOBAL{0}, lying}) {
    EXPECT_EQ(DIB_DIBBLT(m_dc, 0, 0, 5, 3, dib, 0, 0, 0), 0);
    EXPECT_EQ(DIB_STRETCHBLT(m_dc, 0, 0, 5, 3, 0, 0, 5, 3, dib, SRCCOPY), 0);
  }
  EXPECT_EQ(DIB_STRETCHBLT(0, 0, 0, 5, 3, 0, 0, 5, 3, good, SRCCOPY), 0) << "no context: nothing drawn";
  EXPECT_EQ(DIB_DIBBLT(0, 0, 0, 5, 3, good, 0, 0, 0), 0);
  GlobalFree(lying);
  GlobalFree(good);
}

}  // namespace

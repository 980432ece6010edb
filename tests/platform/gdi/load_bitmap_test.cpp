// LoadBitmap finds a packed DIB among a module's resources.
#include <cstring>
#include <iterator>
#include <vector>

#include "gdi_fixture.h"
#include "kernel.h"
#include "packed_dib.h"

namespace {

class LoadBitmapTest : public pnv::test::GdiTest {};

// A 3 x 2 4-bit DIB: bottom row red, green, blue; top row all white.
std::vector<BYTE> packed_dib() {
  std::vector<RGBQUAD> table(16, RGBQUAD{0, 0, 0, 0});
  table[1] = {0, 0, 255, 0};
  table[2] = {0, 255, 0, 0};
  table[3] = {255, 0, 0, 0};
  table[15] = {255, 255, 255, 0};
  pnv::test::PackedDib dib(3, 2, 4, table);
  dib.header().biClrUsed = 0;  // the full table of 16, as it stands
  BYTE* bits = dib.bits();
  bits[0] = 0x12;
  bits[1] = 0x30;
  bits[4] = 0xFF;
  bits[5] = 0xF0;
  return dib.bytes();
}

TEST_F(LoadBitmapTest, FindsTheBitmapByNumberAndRefusesShortOrMissingOnes) {
  const std::vector<BYTE> dib = packed_dib();
  const PNV_RESOURCE_ENTRY entries[] = {
      {{nullptr, 2}, {nullptr, 7}, 0, static_cast<DWORD>(dib.size()), dib.data()},
      {{nullptr, 2}, {nullptr, 8}, 0, static_cast<DWORD>(dib.size() - 1), dib.data()},  // a row short
      {{nullptr, 2}, {"ARROW", 0}, 0, static_cast<DWORD>(dib.size()), dib.data()},
  };
  const PNV_RESOURCE_TABLE table{3, entries};
  const HINSTANCE module = PnvRegisterModule("bitmaptest", &table);
  ASSERT_NE(module, 0);

  HBITMAP bitmap = LoadBitmap(module, MAKEINTRESOURCE(7));
  ASSERT_NE(bitmap, 0);
  BITMAP bm{};
  GetObject(bitmap, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 3);
  EXPECT_EQ(bm.bmHeight, 2);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);

  HBITMAP named = LoadBitmap(module, "arrow");
  EXPECT_NE(named, 0);
  DeleteObject(named);
  EXPECT_EQ(LoadBitmap(module, MAKEINTRESOURCE(8)), 0);
  EXPECT_EQ(LoadBitmap(module, MAKEINTRESOURCE(9)), 0);
  PnvUnregisterModule(module);
}

TEST_F(LoadBitmapTest, ATableBeforeTrueColourPixelsIsSteppedOver) {
  pnv::test::PackedDib packed(1, 1, 24, {RGBQUAD{0, 0, 0, 0}});
  packed.bits()[0] = 3;  // blue, green, red after the one-entry table
  packed.bits()[1] = 2;
  packed.bits()[2] = 1;
  const std::vector<BYTE>& dib = packed.bytes();
  const PNV_RESOURCE_ENTRY entries[] = {{{nullptr, 2}, {nullptr, 1}, 0, static_cast<DWORD>(dib.size()), dib.data()}};
  const PNV_RESOURCE_TABLE table{1, entries};
  const HINSTANCE module = PnvRegisterModule("truecolour", &table);
  HBITMAP bitmap = LoadBitmap(module, MAKEINTRESOURCE(1));
  ASSERT_NE(bitmap, 0);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(1, 2, 3));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  PnvUnregisterModule(module);
}

// A 3 x 1 1-bit DIB with the given two colours and pixels 1, 0, 1.
std::vector<BYTE> two_colour_dib(RGBQUAD zero, RGBQUAD one) {
  pnv::test::PackedDib dib(3, 1, 1, {zero, one});
  dib.header().biClrUsed = 0;  // the full table of 2
  dib.bits()[0] = 0xA0;
  return dib.bytes();
}

struct TwoColourCase {
  RGBQUAD zero, one;
  int bits_pixel;                     // of the loaded bitmap
  COLORREF shown_left, shown_middle;  // blitted with blue text on a grey background
};

// Black-and-white pictures load as monochrome bitmaps, which take the
// colours of the context they are drawn on; other two-colour pictures keep
// their colours.
TEST_F(LoadBitmapTest, BlackAndWhitePicturesLoadMonochrome) {
  const RGBQUAD black{0, 0, 0, 0}, white{255, 255, 255, 0}, red{0, 0, 255, 0}, blue{255, 0, 0, 0};
  const COLORREF text = RGB(0, 0, 255), background = RGB(128, 128, 128);
  const TwoColourCase cases[] = {
      /* 0 */ {black, white, 1, background, text},
      /* 1 */ {white, black, 1, text, background},
      /* 2 */ {red, blue, 24, RGB(0, 0, 255), RGB(255, 0, 0)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    const TwoColourCase& k = cases[i];
    const std::vector<BYTE> dib = two_colour_dib(k.zero, k.one);
    const PNV_RESOURCE_ENTRY entries[] = {{{nullptr, 2}, {nullptr, 1}, 0, static_cast<DWORD>(dib.size()), dib.data()}};
    const PNV_RESOURCE_TABLE table{1, entries};
    const HINSTANCE module = PnvRegisterModule("twocolour", &table);
    HBITMAP bitmap = LoadBitmap(module, MAKEINTRESOURCE(1));
    ASSERT_NE(bitmap, 0);
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, k.bits_pixel);
    pnv::test::Canvas c(3, 1);
    HDC source = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(source, bitmap);
    SetTextColor(c.dc(), text);
    SetBkColor(c.dc(), background);
    BitBlt(c.dc(), 0, 0, 3, 1, source, 0, 0, SRCCOPY);
    EXPECT_EQ(c.at(0, 0), k.shown_left);
    EXPECT_EQ(c.at(1, 0), k.shown_middle);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
    PnvUnregisterModule(module);
  }
}

}  // namespace

namespace {

// Each C++ allocation of a load failed in turn: the load fails or finishes,
// and the resource it loaded goes back either way.
TEST_F(LoadBitmapTest, AFailingAllocatorLeavesNoResourceLoaded) {
  const std::vector<BYTE> dib = packed_dib();
  const PNV_RESOURCE_ENTRY entries[] = {{{nullptr, 2}, {nullptr, 7}, 0, static_cast<DWORD>(dib.size()), dib.data()}};
  const PNV_RESOURCE_TABLE table{1, entries};
  const HINSTANCE module = PnvRegisterModule("bitmapfaults", &table);
  ASSERT_NE(module, 0);
  const DWORD handles_before = PnvGlobalHandleCount();
  for (DWORD nth = 1; nth < 40; ++nth) {
    PnvFaultArm(PNV_FAULT_CXX_NEW, nth, FALSE);
    HBITMAP bitmap = LoadBitmap(module, MAKEINTRESOURCE(7));
    PnvFaultDisarm();
    if (bitmap != 0) DeleteObject(bitmap);
    EXPECT_EQ(PnvGlobalHandleCount(), handles_before) << "allocation " << nth;
  }
  PnvUnregisterModule(module);
}

}  // namespace

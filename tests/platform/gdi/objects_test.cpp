// Objects and contexts: creation, GetObject, selection, deletion and the
// saved states of a context.
#include "gdi_fixture.h"

namespace {

using pnv::test::Canvas;

class ObjectsTest : public pnv::test::GdiTest {};

TEST_F(ObjectsTest, GetObjectAnswersEachKindsRecordAndCutsItToTheBuffer) {
  HPEN pen = CreatePen(PS_DASH, 1, RGB(1, 2, 3));
  LOGPEN lp{};
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));

  HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
  LOGBRUSH lb{};
  EXPECT_EQ(GetObject(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
  EXPECT_EQ(lb.lbHatch, HS_CROSS);

  HBITMAP bitmap = CreateBitmap(13, 7, 1, 1, nullptr);
  BITMAP bm{};
  EXPECT_EQ(GetObject(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 13);
  EXPECT_EQ(bm.bmHeight, 7);
  EXPECT_EQ(bm.bmWidthBytes, 2);  // rows in whole 16-bit words
  EXPECT_EQ(bm.bmBitsPixel, 1);
  BITMAP cut{};
  EXPECT_EQ(GetObject(bitmap, 4, &cut), 4);  // a short buffer takes the start
  EXPECT_EQ(cut.bmWidth, 13);
  EXPECT_EQ(cut.bmHeight, 0);

  EXPECT_EQ(GetObject(0, sizeof bm, &bm), 0);
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(bitmap);
}

TEST_F(ObjectsTest, CreationRefusesWhatCannotExist) {
  EXPECT_EQ(CreatePen(42, 1, 0), 0);
  EXPECT_EQ(CreateHatchBrush(6, 0), 0);
  EXPECT_EQ(CreatePatternBrush(0), 0);
  EXPECT_EQ(CreateBitmap(0, 5, 1, 1, nullptr), 0);
  EXPECT_EQ(CreateBitmap(5, 5, 1, 3, nullptr), 0);
  EXPECT_EQ(CreateBitmap(40000, 5, 1, 24, nullptr), 0);
  EXPECT_EQ(CreateDC("PRINTER", nullptr, nullptr, nullptr), 0);
}

TEST_F(ObjectsTest, SelectAnswersThePreviousObjectAndRefusesOtherKinds) {
  Canvas c(2, 2);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  EXPECT_EQ(SelectObject(c.dc(), pen), GetStockObject(BLACK_PEN));  // a new context's pen
  EXPECT_EQ(SelectObject(c.dc(), GetStockObject(BLACK_PEN)), pen);
  EXPECT_EQ(SelectObject(c.dc(), c.dc()), 0);
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
  EXPECT_EQ(SelectObject(screen, bitmap), 0);  // bitmaps go into memory contexts only
  DeleteDC(screen);
  DeleteObject(bitmap);
  DeleteObject(pen);
}

TEST_F(ObjectsTest, SelectedObjectsAreNotDeletedAndStockObjectsStay) {
  Canvas c(2, 2);
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  HGDIOBJ old = SelectObject(c.dc(), brush);
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(SelectObject(c.dc(), old), brush);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));  // a stale handle
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_NE(GetStockObject(WHITE_BRUSH), 0);
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), GetStockObject(WHITE_BRUSH));
}

TEST_F(ObjectsTest, ABitmapLivesInOneMemoryContextAtATime) {
  Canvas first(3, 3);
  HDC second = CreateCompatibleDC(0);
  EXPECT_EQ(SelectObject(second, first.bitmap()), 0);
  HBITMAP mine = CreateCompatibleBitmap(first.dc(), 4, 4);
  BITMAP bm{};
  GetObject(mine, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 24);  // like the bitmap the context holds
  HGDIOBJ old = SelectObject(second, mine);
  EXPECT_NE(old, 0);
  SelectObject(second, old);
  // A fresh memory context holds a monochrome bitmap, so that is what it is
  // compatible with.
  HBITMAP from_fresh = CreateCompatibleBitmap(second, 1, 1);
  GetObject(from_fresh, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  DeleteDC(second);
  DeleteObject(mine);
  DeleteObject(from_fresh);
}

TEST_F(ObjectsTest, FreshMemoryContextsShareTheStockBitmap) {
  HDC a = CreateCompatibleDC(0);
  HDC b = CreateCompatibleDC(0);
  HBITMAP mine = CreateBitmap(2, 2, 1, 24, nullptr);
  const HGDIOBJ stock_a = SelectObject(a, mine);
  const HGDIOBJ stock_b = SelectObject(b, CreateBitmap(1, 1, 1, 1, nullptr));
  EXPECT_NE(stock_a, 0);
  EXPECT_EQ(stock_a, stock_b);
  BITMAP bm{};
  GetObject(stock_a, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  SelectObject(a, stock_a);
  DeleteObject(SelectObject(b, stock_b));
  DeleteDC(a);
  DeleteDC(b);
  DeleteObject(mine);
}

TEST_F(ObjectsTest, RestoreDCGoesBackToASavedLevelAndDropsTheLaterOnes) {
  Canvas c(2, 2);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SetTextColor(c.dc(), RGB(1, 1, 1));
  const int first = SaveDC(c.dc());
  EXPECT_EQ(first, 1);
  SelectObject(c.dc(), pen);
  SetTextColor(c.dc(), RGB(2, 2, 2));
  SetViewportOrg(c.dc(), 5, 5);
  EXPECT_EQ(SaveDC(c.dc()), 2);
  SetTextColor(c.dc(), RGB(3, 3, 3));
  EXPECT_EQ(SaveDC(c.dc()), 3);
  EXPECT_FALSE(DeleteObject(pen));  // still held by the saved states
  EXPECT_TRUE(RestoreDC(c.dc(), -1));
  EXPECT_EQ(GetTextColor(c.dc()), RGB(3, 3, 3));
  EXPECT_TRUE(RestoreDC(c.dc(), first));
  EXPECT_EQ(GetTextColor(c.dc()), RGB(1, 1, 1));
  EXPECT_EQ(GetViewportOrg(c.dc()), 0u);
  EXPECT_FALSE(RestoreDC(c.dc(), 2));  // dropped with level 1
  EXPECT_FALSE(RestoreDC(c.dc(), 0));
  EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(ObjectsTest, DeletingAContextReleasesWhatItHeld) {
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 24, nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  SelectObject(dc, bitmap);
  SelectObject(dc, pen);
  SaveDC(dc);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(ObjectsTest, BitmapBitsAreWordAlignedRowsTopFirst) {
  // 3 x 2 monochrome: rows of one word; 1 is white.
  const BYTE mono_bits[4] = {0xA0, 0x00, 0x40, 0x00};
  HBITMAP mono = CreateBitmap(3, 2, 1, 1, mono_bits);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, mono);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
  BYTE back[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(GetBitmapBits(mono, sizeof back, back), 4);
  EXPECT_EQ(back[0], 0xA0);
  EXPECT_EQ(back[1], 0x00);  // padding comes back zero
  EXPECT_EQ(back[2], 0x40);
  SelectObject(dc, old);

  // 3 x 2 at 24 bits: rows of 9 bytes padded to 10; a short count stops early.
  HBITMAP colour = CreateBitmap(3, 2, 1, 24, nullptr);
  const BYTE first_row[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
  EXPECT_EQ(SetBitmapBits(colour, sizeof first_row, first_row), 10);
  BYTE read[20] = {};
  EXPECT_EQ(GetBitmapBits(colour, 12, read), 12);
  EXPECT_EQ(read[8], 9);
  EXPECT_EQ(read[10], 0);  // the second row is still black
  SelectObject(dc, colour);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(3, 2, 1));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(mono);
  DeleteObject(colour);
}

struct CapsCase {
  int bits;
  int bitspixel, planes, numcolors, sizepalette;
};

TEST_F(ObjectsTest, DeviceCapsDescribeTheScreen) {
  const CapsCase cases[] = {
      /* 0 */ {24, 24, 1, -1, 0},
      /* 1 */ {8, 8, 1, 20, 256},
      /* 2 */ {4, 1, 4, 16, 0},
  };
  for (const CapsCase& k : cases) {
    ASSERT_TRUE(PnvDisplayConfigure(640, 480, k.bits));
    HDC dc = CreateDC("display", nullptr, nullptr, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 640);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 480);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), k.bitspixel) << k.bits;
    EXPECT_EQ(GetDeviceCaps(dc, PLANES), k.planes) << k.bits;
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), k.numcolors) << k.bits;
    EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), k.sizepalette) << k.bits;
    EXPECT_EQ((GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0, k.bits == 8);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    DeleteDC(dc);
  }
}

}  // namespace

// Binary raster operations on pens and ternary ones in block transfers.
#include "gdi_fixture.h"

namespace {

using pnv::test::Canvas;

class RasterOpsTest : public pnv::test::GdiTest {};

// Pen and destination colours chosen so every bit combination occurs.
constexpr DWORD kPen = 0x00F0CC;  // as 0x00RRGGBB
constexpr DWORD kDestination = 0xAA5A3C;

COLORREF colour(DWORD rgb) { return RGB(rgb >> 16, rgb >> 8, rgb); }

struct Rop2Case {
  int code;
  DWORD expected;  // from the operation's documented meaning
};

TEST_F(RasterOpsTest, EveryBinaryRasterOperationCombinesPenAndDestination) {
  const DWORD P = kPen, D = kDestination, M = 0xFFFFFF;
  const Rop2Case cases[] = {
      /* 0 */ {R2_BLACK, 0},
      /* 1 */ {R2_NOTMERGEPEN, ~(P | D) & M},
      /* 2 */ {R2_MASKNOTPEN, ~P & D & M},
      /* 3 */ {R2_NOTCOPYPEN, ~P & M},
      /* 4 */ {R2_MASKPENNOT, P & ~D & M},
      /* 5 */ {R2_NOT, ~D & M},
      /* 6 */ {R2_XORPEN, P ^ D},
      /* 7 */ {R2_NOTMASKPEN, ~(P & D) & M},
      /* 8 */ {R2_MASKPEN, P & D},
      /* 9 */ {R2_NOTXORPEN, ~(P ^ D) & M},
      /* 10 */ {R2_NOP, D},
      /* 11 */ {R2_MERGENOTPEN, (~P | D) & M},
      /* 12 */ {R2_COPYPEN, P},
      /* 13 */ {R2_MERGEPENNOT, (P | ~D) & M},
      /* 14 */ {R2_MERGEPEN, P | D},
      /* 15 */ {R2_WHITE, M},
  };
  Canvas c(2, 1);
  HPEN pen = CreatePen(PS_SOLID, 1, colour(kPen));
  HGDIOBJ old = SelectObject(c.dc(), pen);
  for (const Rop2Case& k : cases) {
    SetPixel(c.dc(), 0, 0, colour(kDestination));
    SetROP2(c.dc(), k.code);
    MoveTo(c.dc(), 0, 0);
    LineTo(c.dc(), 1, 0);
    EXPECT_EQ(c.at(0, 0), colour(k.expected)) << "ROP2 " << k.code;
  }
  SelectObject(c.dc(), old);
  DeleteObject(pen);
}

TEST_F(RasterOpsTest, NotXorPenDrawnTwiceRestoresThePicture) {
  Canvas c(5, 3);
  SetPixel(c.dc(), 2, 1, RGB(10, 200, 30));
  SetROP2(c.dc(), R2_NOTXORPEN);
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));
  SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
  Rectangle(c.dc(), 0, 0, 5, 3);
  EXPECT_EQ(c.at(0, 0), RGB(0, 0, 0));  // black pen on white, not-xor: black
  Rectangle(c.dc(), 0, 0, 5, 3);
  EXPECT_EQ(c.at(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(c.at(2, 1), RGB(10, 200, 30));
}

// Devices of 16 and 256 colours store colour indices, and raster operations
// combine those: inverting index i gives the last index minus i, which the
// standard colour sets hold the complementary colour at.
struct IndexedInvertCase {
  int depth;
  COLORREF colour;
  COLORREF inverted;
};

TEST_F(RasterOpsTest, IndexedDevicesCombineColourIndices) {
  const IndexedInvertCase cases[] = {
      /* 0 */ {4, RGB(192, 192, 192), RGB(128, 128, 128)},  // 7 and 8
      /* 1 */ {4, RGB(128, 0, 0), RGB(0, 255, 255)},        // 1 and 14
      /* 2 */ {8, RGB(192, 192, 192), RGB(128, 128, 128)},  // 7 and 248
      /* 3 */ {8, RGB(0, 0, 128), RGB(255, 255, 0)},        // 4 and 251
  };
  for (const IndexedInvertCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << k.depth << " colour " << std::hex << k.colour);
    Canvas c(3, 1, k.depth);
    HBRUSH brush = CreateSolidBrush(k.colour);
    const RECT all{0, 0, 3, 1};
    FillRect(c.dc(), &all, brush);
    ASSERT_EQ(c.at(0, 0), k.colour);
    PatBlt(c.dc(), 0, 0, 1, 1, DSTINVERT);
    EXPECT_EQ(c.at(0, 0), k.inverted) << "DSTINVERT";
    HRGN second = CreateRectRgn(1, 0, 2, 1);
    InvertRgn(c.dc(), second);
    EXPECT_EQ(c.at(1, 0), k.inverted) << "InvertRgn";
    // A frame drawn twice in not-xor mode leaves the picture as it was.
    SelectObject(c.dc(), GetStockObject(BLACK_PEN));
    SetROP2(c.dc(), R2_NOTXORPEN);
    MoveTo(c.dc(), 2, 0);
    LineTo(c.dc(), 3, 0);
    EXPECT_EQ(c.at(2, 0), k.inverted) << "not-xor once";
    MoveTo(c.dc(), 2, 0);
    LineTo(c.dc(), 3, 0);
    EXPECT_EQ(c.at(2, 0), k.colour) << "not-xor twice";
    DeleteObject(second);
    DeleteObject(brush);
  }
}

struct Rop3Case {
  DWORD rop;
  DWORD expected;
};

TEST_F(RasterOpsTest, TernaryOperationsCombinePatternSourceAndDestination) {
  const DWORD P = 0xF0CC0F, S = 0xCCAA33, D = 0xAA5A3C, M = 0xFFFFFF;
  const Rop3Case cases[] = {
      /* 0 */ {SRCCOPY, S},
      /* 1 */ {SRCPAINT, S | D},
      /* 2 */ {SRCAND, S & D},
      /* 3 */ {SRCINVERT, S ^ D},
      /* 4 */ {SRCERASE, S & ~D & M},
      /* 5 */ {NOTSRCCOPY, ~S & M},
      /* 6 */ {NOTSRCERASE, ~(S | D) & M},
      /* 7 */ {MERGECOPY, P & S},
      /* 8 */ {MERGEPAINT, (~S | D) & M},
      /* 9 */ {PATCOPY, P},
      /* 10 */ {PATPAINT, (P | ~S | D) & M},
      /* 11 */ {PATINVERT, P ^ D},
      /* 12 */ {DSTINVERT, ~D & M},
      /* 13 */ {BLACKNESS, 0},
      /* 14 */ {WHITENESS, M},
      // Codes without names, read from their truth tables alone.
      /* 15 */ {0x00E20746, ((P ^ D) & S) ^ D},  // where the source is set the pattern, else the destination
      /* 16 */ {0x00B8074A, ((P ^ D) & S) ^ P},  // where the source is set the destination, else the pattern
      /* 17 */ {0x00960000, P ^ S ^ D},
  };
  Canvas dst(1, 1);
  Canvas src(1, 1);
  SetPixel(src.dc(), 0, 0, colour(S));
  HBRUSH brush = CreateSolidBrush(colour(P));
  HGDIOBJ old = SelectObject(dst.dc(), brush);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SetPixel(dst.dc(), 0, 0, colour(D));
    BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, cases[i].rop);
    EXPECT_EQ(dst.at(0, 0), colour(cases[i].expected)) << "case " << i;
  }
  SelectObject(dst.dc(), old);
  DeleteObject(brush);
}

TEST_F(RasterOpsTest, PatBltRefusesOperationsThatNeedASource) {
  Canvas c(2, 2);
  EXPECT_FALSE(PatBlt(c.dc(), 0, 0, 2, 2, SRCCOPY));
  EXPECT_TRUE(PatBlt(c.dc(), 0, 0, 2, 2, BLACKNESS));
  EXPECT_EQ(c.at(1, 1), RGB(0, 0, 0));
  // A negative size runs back from the corner, which it keeps.
  EXPECT_TRUE(PatBlt(c.dc(), 1, 1, -1, -1, DSTINVERT));
  EXPECT_EQ(c.at(1, 1), RGB(255, 255, 255));
  EXPECT_EQ(c.at(0, 0), RGB(0, 0, 0));
}

TEST_F(RasterOpsTest, MonochromeSourcesTakeTheDestinationsTextAndBackgroundColours) {
  Canvas mono(2, 1, 1);
  SetPixel(mono.dc(), 0, 0, RGB(0, 0, 0));
  Canvas c(2, 1);
  SetTextColor(c.dc(), RGB(200, 0, 0));
  SetBkColor(c.dc(), RGB(0, 0, 200));
  BitBlt(c.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(c.at(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(c.at(1, 0), RGB(0, 0, 200));
}

TEST_F(RasterOpsTest, ColourToMonochromeTurnsTheSourceBackgroundWhite) {
  Canvas c(3, 1);
  SetPixel(c.dc(), 0, 0, RGB(10, 20, 30));
  SetPixel(c.dc(), 1, 0, RGB(250, 250, 250));
  SetPixel(c.dc(), 2, 0, RGB(1, 2, 3));
  SetBkColor(c.dc(), RGB(10, 20, 30));
  Canvas mono(3, 1, 1);
  BitBlt(mono.dc(), 0, 0, 3, 1, c.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(mono.at(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(mono.at(1, 0), RGB(0, 0, 0));  // light, but not the background
  EXPECT_EQ(mono.at(2, 0), RGB(0, 0, 0));
}

TEST_F(RasterOpsTest, OverlappingBlitWithinOneBitmapReadsTheOriginalPixels) {
  Canvas c(5, 1);
  for (int x = 0; x < 5; ++x) SetPixel(c.dc(), x, 0, RGB(x * 10, 0, 0));
  BitBlt(c.dc(), 1, 0, 4, 1, c.dc(), 0, 0, SRCCOPY);
  for (int x = 1; x < 5; ++x) EXPECT_EQ(c.at(x, 0), RGB((x - 1) * 10, 0, 0)) << x;
  BitBlt(c.dc(), 0, 0, 4, 1, c.dc(), 1, 0, NOTSRCCOPY);  // the general path, other direction
  EXPECT_EQ(c.at(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(c.at(3, 0), RGB(255 - 30, 255, 255));
}

TEST_F(RasterOpsTest, BlitsAreClippedToTheSourceAndTheDestination) {
  Canvas src(2, 2);
  PatBlt(src.dc(), 0, 0, 2, 2, BLACKNESS);
  Canvas c(4, 4);
  BitBlt(c.dc(), 3, 3, 4, 4, src.dc(), 0, 0, SRCCOPY);  // runs off the destination
  BitBlt(c.dc(), 0, 0, 4, 4, src.dc(), 1, 1, SRCCOPY);  // runs off the source
  EXPECT_EQ(c.at(3, 3), RGB(0, 0, 0));
  EXPECT_EQ(c.at(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(c.at(1, 0), RGB(255, 255, 255));  // nothing read from outside the source
  EXPECT_EQ(c.at(2, 2), RGB(255, 255, 255));
}

}  // namespace

// Device-independent bitmaps to and from device bitmaps and contexts.
#include <cstring>
#include <string>
#include <vector>

#include "gdi_fixture.h"
#include "packed_dib.h"

namespace {

using pnv::test::Canvas;

class DibTest : public pnv::test::GdiTest {};

using Dib = pnv::test::PackedDib;

Dib make_dib(int width, int height, int bits, std::vector<RGBQUAD> table = {}) {
  return Dib(width, height, bits, std::move(table));
}

// 5 x 3, every pixel a different colour: stored row r, column x holds
// red 40 r + 10, green 30 x + 5, blue 200.
Dib odd_24bit() {
  Dib d = make_dib(5, 3, 24);
  for (int r = 0; r < 3; ++r) {
    for (int x = 0; x < 5; ++x) {
      uint8_t* p = d.bits() + r * d.stride() + 3 * x;
      p[0] = 200;
      p[1] = static_cast<uint8_t>(30 * x + 5);
      p[2] = static_cast<uint8_t>(40 * r + 10);
    }
  }
  return d;
}

COLORREF stored_colour(int r, int x) { return RGB(40 * r + 10, 30 * x + 5, 200); }

TEST_F(DibTest, SetDIBitsPutsTheFirstStoredRowAtTheBottomAndGetDIBitsGivesItBack) {
  Dib d = odd_24bit();
  Canvas c(5, 3);
  EXPECT_EQ(SetDIBits(c.dc(), c.bitmap(), 0, 3, d.bits(), d.info(), DIB_RGB_COLORS), 3);
  EXPECT_EQ(c.at(0, 2), stored_colour(0, 0));
  EXPECT_EQ(c.at(4, 0), stored_colour(2, 4));
  Dib back = make_dib(5, 3, 24);
  EXPECT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 3, back.bits(), back.info(), DIB_RGB_COLORS), 3);
  EXPECT_EQ(std::memcmp(back.bits(), d.bits(), d.stride() * 3), 0);
  EXPECT_EQ(back.info()->bmiHeader.biSizeImage, d.stride() * 3);
}

TEST_F(DibTest, TopDownDibsStartWithTheTopRow) {
  Dib d = odd_24bit();
  d.info()->bmiHeader.biHeight = -3;
  Canvas c(5, 3);
  SetDIBits(c.dc(), c.bitmap(), 0, 3, d.bits(), d.info(), DIB_RGB_COLORS);
  EXPECT_EQ(c.at(0, 0), stored_colour(0, 0));
}

TEST_F(DibTest, GetDIBitsWithoutBitsCompletesTheHeader) {
  Canvas c(7, 2);
  std::vector<uint8_t> buffer(sizeof(BITMAPINFOHEADER) + 256 * 4, 0);
  auto* info = reinterpret_cast<BITMAPINFO*>(buffer.data());
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biBitCount = 8;
  EXPECT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, nullptr, info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(info->bmiHeader.biWidth, 7);
  EXPECT_EQ(info->bmiHeader.biHeight, 2);
  EXPECT_EQ(info->bmiHeader.biSizeImage, 16u);  // rows of 8 bytes
  info->bmiHeader.biCompression = BI_RLE8;
  info->bmiHeader.biSizeImage = 0;
  EXPECT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, nullptr, info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(info->bmiHeader.biSizeImage, 10u);  // a run of 7 and an end of line a row, then the end
}

// Asked with bit count 0, the call only describes the bitmap: the caller has
// promised room for the header and nothing after it.
TEST_F(DibTest, GetDIBitsWithBitCountZeroWritesTheHeaderAlone) {
  Canvas c(7, 2, 8);
  std::vector<uint8_t> buffer(sizeof(BITMAPINFOHEADER) + 256 * 4, 0xAB);
  auto* info = reinterpret_cast<BITMAPINFO*>(buffer.data());
  std::memset(info, 0, sizeof(BITMAPINFOHEADER));
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  EXPECT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, nullptr, info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(info->bmiHeader.biBitCount, 8);
  EXPECT_EQ(info->bmiHeader.biWidth, 7);
  EXPECT_EQ(info->bmiHeader.biSizeImage, 16u);
  for (size_t i = sizeof(BITMAPINFOHEADER); i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xAB) << "byte " << i;
}

// Expands run-length pixels into a 6 x 3 canvas and answers its rows as
// palette letters: a red, b green, c blue, . black (index 0).
std::vector<std::string> expand(int bits, const std::vector<uint8_t>& runs) {
  const std::vector<RGBQUAD> table = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
  Dib d = make_dib(6, 3, bits, table);
  d.bytes().resize(sizeof(BITMAPINFOHEADER) + 4 * table.size());
  d.bytes().insert(d.bytes().end(), runs.begin(), runs.end());
  d.info()->bmiHeader.biCompression = bits == 8 ? BI_RLE8 : BI_RLE4;
  d.info()->bmiHeader.biSizeImage = static_cast<DWORD>(runs.size());
  Canvas c(6, 3);
  EXPECT_EQ(SetDIBits(c.dc(), c.bitmap(), 0, 3, d.bits(), d.info(), DIB_RGB_COLORS), 3);
  std::vector<std::string> rows;
  for (int y = 0; y < 3; ++y) {
    std::string row;
    for (int x = 0; x < 6; ++x) {
      const COLORREF p = c.at(x, y);
      row += p == RGB(255, 0, 0) ? 'a' : p == RGB(0, 255, 0) ? 'b' : p == RGB(0, 0, 255) ? 'c' : p == 0 ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST_F(DibTest, RunLengthPixelsExpandWithRunsAbsoluteRunsAndDeltas) {
  using Rows = std::vector<std::string>;
  // Bottom row first: a run of 2 red and an absolute run b c b, end of line;
  // a delta of (2, 1) to the top row, a run of 3 blue, end of bitmap.
  EXPECT_EQ(expand(8, {2, 1, 0, 3, 2, 3, 2, 0, 0, 0, 0, 2, 2, 1, 3, 3, 0, 1}), (Rows{"..ccc.", "......", "aabcb."}));
  // At four bits a run alternates the two nibbles; an absolute run of 3
  // takes two bytes.
  EXPECT_EQ(expand(4, {5, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1}), (Rows{"......", "cba...", "ababa."}));
  // Damaged runs stop where the data does: past the end of a row or of the
  // data nothing is written.
  EXPECT_EQ(expand(8, {9, 1, 0, 7, 1}), (Rows{"......", "......", "aaaaaa"}));
}

TEST_F(DibTest, RunLengthOutputFitsTheBufferAndReadsBack) {
  Canvas c(6, 2);
  const RECT left{0, 0, 4, 2};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(c.dc(), &left, red);
  DeleteObject(red);
  std::vector<uint8_t> buffer(sizeof(BITMAPINFOHEADER) + 16 * 4, 0);
  auto* info = reinterpret_cast<BITMAPINFO*>(buffer.data());
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biBitCount = 4;
  info->bmiHeader.biCompression = BI_RLE4;
  ASSERT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, nullptr, info, DIB_RGB_COLORS), 2);
  std::vector<uint8_t> runs(info->bmiHeader.biSizeImage);
  EXPECT_EQ(runs.size(), 14u);  // per row: 4 red, 2 white, end of line; then the end
  info->bmiHeader.biSizeImage = static_cast<DWORD>(runs.size() - 1);
  EXPECT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, runs.data(), info, DIB_RGB_COLORS), 0);  // one byte short
  info->bmiHeader.biSizeImage = static_cast<DWORD>(runs.size());
  ASSERT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, runs.data(), info, DIB_RGB_COLORS), 2);
  Canvas back(6, 2);
  SetDIBits(back.dc(), back.bitmap(), 0, 2, runs.data(), info, DIB_RGB_COLORS);
  EXPECT_EQ(back.at(3, 1), RGB(255, 0, 0));
  EXPECT_EQ(back.at(4, 0), RGB(255, 255, 255));
}

struct IndexedCase {
  int bits;
  std::vector<uint8_t> row;  // one stored row of three pixels
};

TEST_F(DibTest, IndexedDibsGoThroughTheirColourTable) {
  const std::vector<RGBQUAD> table = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {7, 7, 7, 0}};
  const IndexedCase cases[] = {
      /* 0 */ {8, {2, 0, 1, 0}},
      /* 1 */ {4, {0x20, 0x10, 0, 0}},
      /* 2 */ {1, {0x40, 0, 0, 0}},  // 0, 1, 0
  };
  for (const IndexedCase& k : cases) {
    Dib d = make_dib(3, 1, k.bits, std::vector<RGBQUAD>(table.begin(), table.begin() + (k.bits == 1 ? 2 : 4)));
    std::memcpy(d.bits(), k.row.data(), 4);
    Canvas c(3, 1);
    ASSERT_EQ(SetDIBits(c.dc(), c.bitmap(), 0, 1, d.bits(), d.info(), DIB_RGB_COLORS), 1) << k.bits;
    if (k.bits == 1) {
      EXPECT_EQ(c.at(0, 0), RGB(255, 0, 0));
      EXPECT_EQ(c.at(1, 0), RGB(0, 255, 0));
    } else {
      EXPECT_EQ(c.at(0, 0), RGB(0, 0, 255)) << k.bits;
      EXPECT_EQ(c.at(1, 0), RGB(255, 0, 0)) << k.bits;
      EXPECT_EQ(c.at(2, 0), RGB(0, 255, 0)) << k.bits;
    }
  }
}

TEST_F(DibTest, GetDIBitsAtEightBitsIndexesTheContextsPalette) {
  Canvas c(2, 1);
  SetPixel(c.dc(), 0, 0, RGB(255, 0, 0));
  SetPixel(c.dc(), 1, 0, RGB(254, 250, 238));
  std::vector<uint8_t> buffer(sizeof(BITMAPINFOHEADER) + 256 * 4 + 4, 0);
  auto* info = reinterpret_cast<BITMAPINFO*>(buffer.data());
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biBitCount = 8;
  info->bmiHeader.biHeight = 1;
  uint8_t* bits = buffer.data() + sizeof(BITMAPINFOHEADER) + 256 * 4;
  ASSERT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 1, bits, info, DIB_RGB_COLORS), 1);
  const RGBQUAD* table = info->bmiColors;
  // The default palette's red and its cream, the nearest to the second.
  EXPECT_EQ(table[bits[0]].rgbRed, 255);
  EXPECT_EQ(table[bits[0]].rgbGreen, 0);
  EXPECT_EQ(table[bits[1]].rgbRed, 255);
  EXPECT_EQ(table[bits[1]].rgbGreen, 251);
  EXPECT_EQ(table[bits[1]].rgbBlue, 240);
}

TEST_F(DibTest, PaletteColoursIndexTheSelectedPalette) {
  struct {
    LOGPALETTE head;
    PALETTEENTRY more[1];
  } lp{{0x300, 2, {{9, 8, 7, 0}}}, {{1, 2, 3, 0}}};
  HPALETTE palette = CreatePalette(&lp.head);
  Canvas c(2, 1);
  HPALETTE old = SelectPalette(c.dc(), palette, FALSE);
  Dib d = make_dib(2, 1, 8, {RGBQUAD{1, 0, 0, 0}});  // as WORD indices: 1, 0
  d.info()->bmiHeader.biClrUsed = 2;
  d.bits()[0] = 0;
  d.bits()[1] = 1;
  SetDIBits(c.dc(), c.bitmap(), 0, 1, d.bits(), d.info(), DIB_PAL_COLORS);
  EXPECT_EQ(c.at(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(c.at(1, 0), RGB(9, 8, 7));
  SelectPalette(c.dc(), old, FALSE);
  DeleteObject(palette);
}

TEST_F(DibTest, SetDIBitsToDeviceDrawsOnlyTheRowsGiven) {
  Dib d = odd_24bit();
  Canvas c(7, 5);
  // Stored row 1 alone, passed as the start of the bits.
  const int drawn = SetDIBitsToDevice(c.dc(), 1, 1, 5, 3, 0, 0, 1, 1, d.bits() + d.stride(), d.info(), DIB_RGB_COLORS);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(c.at(1, 2), stored_colour(1, 0));  // image row 1 of the 3 lands on y = 1 + 1
  EXPECT_EQ(c.at(5, 2), stored_colour(1, 4));
  EXPECT_EQ(c.at(1, 1), RGB(255, 255, 255));
  EXPECT_EQ(c.at(1, 3), RGB(255, 255, 255));
  // A source rectangle counted from the bottom-left corner.
  PatBlt(c.dc(), 0, 0, 7, 5, WHITENESS);
  SetDIBitsToDevice(c.dc(), 0, 0, 2, 1, 3, 0, 0, 3, d.bits(), d.info(), DIB_RGB_COLORS);
  EXPECT_EQ(c.at(0, 0), stored_colour(0, 3));
  EXPECT_EQ(c.at(1, 0), stored_colour(0, 4));
  EXPECT_EQ(c.at(2, 0), RGB(255, 255, 255));
}

TEST_F(DibTest, StretchDIBitsDoublesAndMirrors) {
  Dib d = odd_24bit();
  Canvas c(10, 6);
  EXPECT_EQ(StretchDIBits(c.dc(), 0, 0, 10, 6, 0, 0, 5, 3, d.bits(), d.info(), DIB_RGB_COLORS, SRCCOPY), 3);
  EXPECT_EQ(c.at(0, 0), stored_colour(2, 0));
  EXPECT_EQ(c.at(1, 1), stored_colour(2, 0));
  EXPECT_EQ(c.at(9, 5), stored_colour(0, 4));
  EXPECT_EQ(c.at(2, 4), stored_colour(0, 1));
  StretchDIBits(c.dc(), 4, 0, -5, 3, 0, 0, 5, 3, d.bits(), d.info(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(c.at(0, 0), stored_colour(2, 4));
  EXPECT_EQ(c.at(4, 2), stored_colour(0, 0));
  StretchDIBits(c.dc(), 0, 0, 1, 1, 0, 0, 1, 1, d.bits(), d.info(), DIB_RGB_COLORS, DSTINVERT);
  EXPECT_EQ(c.at(0, 0), RGB(255 - 90, 255 - 125, 55));
}

TEST_F(DibTest, CreateDIBitmapInitialisesOnlyWhenAsked) {
  Dib d = odd_24bit();
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HBITMAP empty = CreateDIBitmap(screen, &d.info()->bmiHeader, 0, d.bits(), d.info(), DIB_RGB_COLORS);
  HBITMAP filled = CreateDIBitmap(screen, &d.info()->bmiHeader, CBM_INIT, d.bits(), d.info(), DIB_RGB_COLORS);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, empty);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  SelectObject(dc, filled);
  EXPECT_EQ(GetPixel(dc, 0, 0), stored_colour(2, 0));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteDC(screen);
  DeleteObject(empty);
  DeleteObject(filled);
}

TEST_F(DibTest, MalformedHeadersAreRefused) {
  Dib d = odd_24bit();
  Canvas c(5, 3);
  d.info()->bmiHeader.biCompression = BI_RLE8;  // runs of a 24-bit bitmap
  EXPECT_EQ(SetDIBits(c.dc(), c.bitmap(), 0, 3, d.bits(), d.info(), DIB_RGB_COLORS), 0);
  d.info()->bmiHeader.biCompression = BI_RGB;
  d.info()->bmiHeader.biSize = 12;
  EXPECT_EQ(SetDIBits(c.dc(), c.bitmap(), 0, 3, d.bits(), d.info(), DIB_RGB_COLORS), 0);
  d.info()->bmiHeader.biSize = 40;
  d.info()->bmiHeader.biBitCount = 16;
  EXPECT_EQ(StretchDIBits(c.dc(), 0, 0, 5, 3, 0, 0, 5, 3, d.bits(), d.info(), DIB_RGB_COLORS, SRCCOPY), 0);
  d.info()->bmiHeader.biBitCount = 24;
  EXPECT_EQ(SetDIBits(c.dc(), c.bitmap(), 3, 1, d.bits(), d.info(), DIB_RGB_COLORS), 0);  // no row 3
}

}  // namespace

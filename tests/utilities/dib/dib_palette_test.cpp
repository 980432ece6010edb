// Palettes from colour tables and back, the default palette as a table, and
// the system palette on screens of 24, 8 and 4 bits.
#include <vector>

#include "dib_picture_support.h"

namespace {

using pnv::test::make_asymmetric;
using pnv::test::table_colour;

std::vector<PALETTEENTRY> entries_of(HPALETTE palette) {
  WORD count = 0;
  if (GetObject(palette, sizeof count, &count) != sizeof count) return {};
  std::vector<PALETTEENTRY> out(count);
  GetPaletteEntries(palette, 0, count, out.data());
  return out;
}

bool same_entry(const PALETTEENTRY& e, BYTE r, BYTE g, BYTE b, BYTE flags) {
  return e.peRed == r && e.peGreen == g && e.peBlue == b && e.peFlags == flags;
}

HGLOBAL table_block(int count) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4 * static_cast<DWORD>(count));
  auto* quads = static_cast<RGBQUAD*>(GlobalLock(block));
  for (int i = 0; i < count; ++i) quads[i] = table_colour(i);
  GlobalUnlock(block);
  return block;
}

class DibPalette : public pnv::test::ScreenTest {};

TEST_F(DibPalette, APaletteOfATwentyFourBitHeaderIsTheColourCube) {
  const BITMAPINFOHEADER info = pnv::test::info_header({3, 3, 24});
  const HPALETTE cube = DIB_CREATEPALETTE(&info, 0);
  const std::vector<PALETTEENTRY> e = entries_of(cube);
  ASSERT_EQ(e.size(), 256u);
  EXPECT_TRUE(same_entry(e[9], 32, 32, 0, 0));
  EXPECT_TRUE(same_entry(e[64], 0, 0, 64, 0));
  EXPECT_TRUE(same_entry(e[255], 224, 224, 192, 0));
  DeleteObject(cube);
}

TEST_F(DibPalette, APaletteOfATableHasItsEntriesInOrder) {
  struct Case {
    WORD bits;
    DWORD colours_used;
    int want;
  };
  const Case cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 5, 5}, {24, 3, 3}};
  for (const Case& c : cases) {
    const BITMAPINFOHEADER info = pnv::test::info_header({3, 3, c.bits, 0, c.colours_used});
    const HGLOBAL table = table_block(c.want);
    const HPALETTE palette = DIB_CREATEPALETTE(&info, table);
    const std::vector<PALETTEENTRY> e = entries_of(palette);
    ASSERT_EQ(e.size(), static_cast<size_t>(c.want)) << c.bits;
    for (int i = 0; i < c.want; ++i) {
      const RGBQUAD q = table_colour(i);
      EXPECT_TRUE(same_entry(e[i], q.rgbRed, q.rgbGreen, q.rgbBlue, 0)) << c.bits << " entry " << i;
    }
    DeleteObject(palette);
    GlobalFree(table);
  }
  // And from a DIB's own table.
  const HGLOBAL dib = make_asymmetric(5, 3, 4);
  const HPALETTE own = DIB_GETPALETTE(dib);
  const std::vector<PALETTEENTRY> e = entries_of(own);
  ASSERT_EQ(e.size(), 16u);
  EXPECT_TRUE(same_entry(e[15], table_colour(15).rgbRed, table_colour(15).rgbGreen, table_colour(15).rgbBlue, 0));
  DeleteObject(own);
  GlobalFree(dib);
}

TEST_F(DibPalette, HeadersAndTablesWithoutAPaletteGiveNone) {
  const HGLOBAL table = table_block(16);
  BITMAPINFOHEADER core = pnv::test::info_header({3, 3, 4});
  core.biSize = 12;
  const BITMAPINFOHEADER sixteen = pnv::test::info_header({3, 3, 16});
  const BITMAPINFOHEADER eight = pnv::test::info_header({3, 3, 8});  // 256 entries, 16 in the block
  const BITMAPINFOHEADER huge = pnv::test::info_header({3, 3, 8, 0, 5000});
  EXPECT_EQ(DIB_CREATEPALETTE(&core, table), 0) << "not a 40-byte header";
  EXPECT_EQ(DIB_CREATEPALETTE(&sixteen, table), 0) << "no table, and not 24 bits";
  EXPECT_EQ(DIB_CREATEPALETTE(&eight, table), 0) << "a block shorter than the table";
  EXPECT_EQ(DIB_CREATEPALETTE(&huge, table), 0) << "more entries than a palette takes";
  EXPECT_EQ(DIB_CREATEPALETTE(&eight, 0), 0) << "no block";
  EXPECT_EQ(DIB_CREATEPALETTE(nullptr, table), 0) << "no header";
  EXPECT_EQ(DIB_GETPALETTE(0), 0);
  GlobalFree(table);
}

TEST_F(DibPalette, TheDefaultPaletteAsAColourTable) {
  PALETTEENTRY defaults[20];
  ASSERT_EQ(GetPaletteEntries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), 0, 20, defaults), 20u);
  for (INT16 bits : {INT16{-1}, INT16{0}, INT16{1}, INT16{2}, INT16{4}, INT16{8}, INT16{24}}) {
    EXPECT_EQ(DIB_ISPALETTEVALID(bits, 0), 1) << bits << ": the default palette has colours";
  }
  // A 4-bit header's 16 entries and an 8-bit one's 256: the default
  // palette's 20, then black; the reserved bytes stay.
  for (WORD bits : {WORD{4}, WORD{8}}) {
    std::vector<BYTE> header(40 + 1024 + 4, 0xEE);
    const BITMAPINFOHEADER info = pnv::test::info_header({3, 3, bits});
    std::memcpy(header.data(), &info, sizeof info);
    ASSERT_EQ(DIB_FIXBINFOPAL(header.data(), 0), 1);
    const int count = bits == 4 ? 16 : 256;
    for (int i = 0; i < count; ++i) {
      const BYTE* q = header.data() + 40 + 4 * i;
      const PALETTEENTRY want = i < 20 ? defaults[i] : PALETTEENTRY{0, 0, 0, 0};
      EXPECT_TRUE(q[0] == want.peBlue && q[1] == want.peGreen && q[2] == want.peRed && q[3] == 0xEE)
          << bits << " entry " << i;
    }
    EXPECT_EQ(header[40 + 4 * count], 0xEE) << bits << ": nothing past the table";
  }
  EXPECT_EQ(DIB_FIXBINFOPAL(nullptr, 0), 0);
}

TEST_F(DibPalette, APalettesFirstEntriesAsTheTableOfAOnePixelDib) {
  PALETTEENTRY five[5];
  for (int i = 0; i < 5; ++i) five[i] = PALETTEENTRY{BYTE(10 + i), BYTE(100 + i), BYTE(200 + i), 0};
  const HPALETTE palette = pnv::test::make_palette(five, 5);
  struct Case {
    INT16 bits;
    WORD want_bits;
    int entries;
  };
  const Case cases[] = {{1, 1, 2}, {3, 4, 16}, {24, 8, 256}, {0, 4, 16}};
  for (const Case& c : cases) {
    const HGLOBAL dib = DIB_GETPALETTERGBTBL(palette, c.bits);
    ASSERT_NE(dib, 0) << c.bits;
    BITMAPINFOHEADER info{};
    DIB_DIBINFO(dib, &info);
    EXPECT_TRUE(info.biWidth == 1 && info.biHeight == 1 && info.biPlanes == 1 && info.biBitCount == c.want_bits &&
                info.biSizeImage == 4 && info.biClrUsed == 0)
        << c.bits;
    EXPECT_EQ(GlobalSize(dib), 40u + 4 * c.entries + 4) << c.bits;
    const std::string table = pnv::test::table_bytes(dib);
    for (int i = 0; i < c.entries; ++i) {
      const BYTE want[3] = {BYTE(i < 5 ? 200 + i : 0), BYTE(i < 5 ? 100 + i : 0), BYTE(i < 5 ? 10 + i : 0)};
      EXPECT_EQ(table.substr(4 * i, 3), std::string(reinterpret_cast<const char*>(want), 3)) << c.bits << " " << i;
    }
    GlobalFree(dib);
  }
  EXPECT_EQ(DIB_GETPALETTERGBTBL(0, 8), 0) << "no palette";
  EXPECT_EQ(DIB_GETPALETTERGBTBL(static_cast<HPALETTE>(GetStockObject(BLACK_BRUSH)), 8), 0) << "not a palette";
  DeleteObject(palette);
}

TEST_F(DibPalette, TheSystemPaletteOnEachScreen) {
  struct Case {
    int screen_bits;
    size_t want_entries;
  };
  // A true-colour screen has no palette (SIZEPALETTE 0) and NUMCOLORS -1:
  // no slots to name, so no palette.
  const Case cases[] = {{24, 0}, {8, 256}, {4, 16}};
  for (const Case& c : cases) {
    use_screen(c.screen_bits);
    const HPALETTE system = GETSYSTEMPALETTE();
    const std::vector<PALETTEENTRY> e = entries_of(system);
    ASSERT_EQ(e.size(), c.want_entries) << c.screen_bits;
    for (size_t i = 0; i < e.size(); ++i) {
      EXPECT_TRUE(same_entry(e[i], BYTE(i & 0xFF), BYTE(i >> 8), 0, PC_EXPLICIT)) << c.screen_bits << " " << i;
    }
    if (system != 0) DeleteObject(system);
  }
}

}  // namespace

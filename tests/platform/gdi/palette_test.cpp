// Logical palettes, the system palette of 8-bit screens and the colours
// screens of fewer colours show.
#include <vector>

#include "gdi_fixture.h"

namespace {

class PaletteTest : public pnv::test::GdiTest {};

// A logical palette of the given entries.
HPALETTE make_palette(const std::vector<PALETTEENTRY>& entries) {
  std::vector<uint8_t> buffer(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
  auto* lp = reinterpret_cast<LOGPALETTE*>(buffer.data());
  lp->palVersion = 0x300;
  lp->palNumEntries = static_cast<WORD>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) lp->palPalEntry[i] = entries[i];
  return CreatePalette(lp);
}

TEST_F(PaletteTest, EntriesComeBackAndTheNearestIndexIsFound) {
  HPALETTE p = make_palette({{0, 0, 0, 0}, {250, 10, 10, PC_NOCOLLAPSE}, {10, 10, 250, 0}});
  ASSERT_NE(p, 0);
  PALETTEENTRY e[4]{};
  EXPECT_EQ(GetPaletteEntries(p, 1, 4, e), 2u);  // cut at the end
  EXPECT_EQ(e[0].peRed, 250);
  EXPECT_EQ(e[0].peFlags, PC_NOCOLLAPSE);
  EXPECT_EQ(GetPaletteEntries(p, 0, 0, nullptr), 3u);
  WORD count = 0;
  EXPECT_EQ(GetObject(p, sizeof count, &count), 2);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(GetNearestPaletteIndex(p, RGB(200, 0, 40)), 1u);
  EXPECT_EQ(GetNearestPaletteIndex(p, RGB(0, 0, 150)), 2u);
  const PALETTEENTRY grey{128, 128, 128, 0};
  EXPECT_EQ(SetPaletteEntries(p, 2, 1, &grey), 1u);
  EXPECT_EQ(GetNearestPaletteIndex(p, RGB(0, 0, 150)), 0u);
  DeleteObject(p);
  LOGPALETTE wrong{0x200, 1, {{0, 0, 0, 0}}};
  EXPECT_EQ(CreatePalette(&wrong), 0);
}

TEST_F(PaletteTest, RealisingOnAnEightBitScreenTakesFreeSlotsOnceAndOnlyThere) {
  ASSERT_TRUE(PnvDisplayConfigure(64, 48, 8));
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  PALETTEENTRY system[256]{};
  ASSERT_EQ(GetSystemPaletteEntries(screen, 0, 256, system), 256u);
  EXPECT_EQ(system[7].peRed, 192);  // static light grey
  EXPECT_EQ(system[255].peBlue, 255);
  // Before realising, an odd colour is shown as its nearest static one.
  EXPECT_EQ(GetNearestColor(screen, RGB(100, 30, 170)), RGB(128, 0, 128));
  HPALETTE p = make_palette({{100, 30, 170, 0}, {255, 0, 0, 0}, {255, 0, 0, PC_NOCOLLAPSE}});
  HPALETTE old = SelectPalette(screen, p, FALSE);
  EXPECT_EQ(RealizePalette(screen), 2u);  // pure red collapses onto the static red
  EXPECT_EQ(RealizePalette(screen), 1u);  // asking not to collapse always takes a slot
  GetSystemPaletteEntries(screen, 10, 1, system);
  EXPECT_EQ(system[0].peRed, 100);
  EXPECT_EQ(GetNearestColor(screen, RGB(100, 30, 170)), RGB(100, 30, 170));
  EXPECT_EQ(GetNearestColor(screen, PALETTEINDEX(0)), RGB(100, 30, 170));
  SelectPalette(screen, old, FALSE);
  DeleteObject(p);
  DeleteDC(screen);
}

struct NearestCase {
  int bits;
  COLORREF asked;
  COLORREF shown;
};

TEST_F(PaletteTest, NearestColourIsWhatTheScreenShows) {
  const NearestCase cases[] = {
      /* 0 */ {24, RGB(1, 2, 3), RGB(1, 2, 3)},
      /* 1 */ {4, RGB(200, 20, 20), RGB(255, 0, 0)},
      /* 2 */ {4, RGB(100, 100, 110), RGB(128, 128, 128)},
      /* 3 */ {4, RGB(170, 170, 170), RGB(192, 192, 192)},
      /* 4 */ {8, RGB(170, 170, 170), RGB(160, 160, 164)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(PnvDisplayConfigure(32, 32, cases[i].bits));
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(GetNearestColor(screen, cases[i].asked), cases[i].shown) << "case " << i;
    SetPixel(screen, 3, 3, cases[i].asked);
    EXPECT_EQ(GetPixel(screen, 3, 3), cases[i].shown) << "case " << i;
    DeleteDC(screen);
    HDC info = CreateIC("DISPLAY", nullptr, nullptr, nullptr);  // answers without a surface of its own
    EXPECT_EQ(GetNearestColor(info, cases[i].asked), cases[i].shown) << "case " << i;
    EXPECT_EQ(GetPixel(info, 3, 3), static_cast<COLORREF>(0xFFFFFFFF));
    DeleteDC(info);
  }
}

TEST_F(PaletteTest, PaletteFreeScreensReportNoSystemPalette) {
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  PALETTEENTRY e{};
  EXPECT_EQ(GetSystemPaletteEntries(screen, 0, 1, &e), 0u);
  HPALETTE p = make_palette({{1, 2, 3, 0}});
  HPALETTE old = SelectPalette(screen, p, FALSE);
  EXPECT_EQ(old, GetStockObject(DEFAULT_PALETTE));
  EXPECT_EQ(RealizePalette(screen), 0u);
  EXPECT_FALSE(DeleteObject(p));  // still selected
  SelectPalette(screen, old, FALSE);
  EXPECT_TRUE(DeleteObject(p));
  DeleteDC(screen);
}

}  // namespace

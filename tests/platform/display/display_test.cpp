// The headless screen: its size and depth, screenshots, system colours and
// metrics.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "display.h"
#include "gdi.h"
#include "leak_check.h"
#include "test_output.h"

namespace {

class DisplayTest : public pnv::test::LeakCheckedTest {
 protected:
  void TearDown() override {
    PnvDisplayConfigure(1024, 768, 24);
    LeakCheckedTest::TearDown();
  }
};

struct PngSize {
  bool valid = false;
  uint32_t width = 0;
  uint32_t height = 0;
  int bit_depth = 0;
  int colour_type = 0;
};

// Reads the signature and the IHDR chunk that must follow it.
PngSize png_size(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> head(33);
  if (!in.read(reinterpret_cast<char*>(head.data()), 33)) return {};
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(signature, signature + 8, head.begin())) return {};
  if (std::string(head.begin() + 12, head.begin() + 16) != "IHDR") return {};
  auto be32 = [&](size_t at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
  };
  return PngSize{true, be32(16), be32(20), head[24], head[25]};
}

TEST_F(DisplayTest, ConfigureTakesSupportedSizesAndDepthsOnly) {
  EXPECT_EQ(PnvDisplayWidth(), 1024);
  EXPECT_EQ(PnvDisplayHeight(), 768);
  EXPECT_EQ(PnvDisplayBitsPerPixel(), 24);
  struct Case {
    int width, height, bits;
    BOOL accepted;
  };
  const Case cases[] = {
      /* 0 */ {640, 480, 8, TRUE}, {800, 600, 4, TRUE},    {1, 1, 24, TRUE},      {4096, 4096, 24, TRUE},
      /* 4 */ {0, 480, 24, FALSE}, {640, 4097, 24, FALSE}, {640, 480, 16, FALSE}, {640, 480, 1, FALSE},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    PnvDisplayConfigure(333, 222, 24);
    EXPECT_EQ(PnvDisplayConfigure(cases[i].width, cases[i].height, cases[i].bits), cases[i].accepted) << i;
    EXPECT_EQ(PnvDisplayWidth(), cases[i].accepted ? cases[i].width : 333) << i;
    EXPECT_EQ(PnvDisplayBitsPerPixel(), cases[i].accepted ? cases[i].bits : 24) << i;
  }
}

TEST_F(DisplayTest, AFreshScreenShowsTheDesktopColour) {
  const COLORREF desktop = RGB(0, 128, 128);
  const INT16 index = COLOR_BACKGROUND;
  const COLORREF before = GetSysColor(COLOR_BACKGROUND);
  SetSysColors(1, &index, &desktop);
  PnvDisplayConfigure(50, 40, 24);
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(GetPixel(screen, 49, 39), desktop);
  EXPECT_EQ(GetPixel(screen, 50, 0), static_cast<COLORREF>(0xFFFFFFFF));
  DeleteDC(screen);
  SetSysColors(1, &index, &before);
}

TEST_F(DisplayTest, ScreenshotsCoverTheScreenOrTheClippedRectangle) {
  ASSERT_TRUE(PnvDisplayConfigure(97, 61, 8));
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  const RECT r{10, 10, 40, 30};
  FillRect(screen, &r, brush);
  DeleteObject(brush);
  DeleteDC(screen);
  const auto dir = pnv::test::test_output_dir("display");
  ASSERT_TRUE(PnvDisplayScreenshot((dir / "whole.png").c_str()));
  const PngSize whole = png_size(dir / "whole.png");
  EXPECT_TRUE(whole.valid);
  EXPECT_EQ(whole.width, 97u);
  EXPECT_EQ(whole.height, 61u);
  EXPECT_EQ(whole.bit_depth, 8);
  EXPECT_EQ(whole.colour_type, 2);  // RGB
  const RECT part{90, 50, 200, 200};
  ASSERT_TRUE(PnvDisplayScreenshotRect((dir / "part.png").c_str(), &part));
  const PngSize cut = png_size(dir / "part.png");
  EXPECT_EQ(cut.width, 7u);
  EXPECT_EQ(cut.height, 11u);
  const RECT outside{100, 0, 120, 10};
  EXPECT_FALSE(PnvDisplayScreenshotRect((dir / "none.png").c_str(), &outside));
  EXPECT_FALSE(PnvDisplayScreenshot((dir / "no_such_folder" / "x.png").c_str()));
  EXPECT_FALSE(PnvDisplaySaveBitmap((dir / "x.png").c_str(), 0));
}

TEST_F(DisplayTest, SystemColoursCanBeChangedAndUnknownOnesAreBlack) {
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(PNV_SYSCOLOR_COUNT), RGB(0, 0, 0));
  EXPECT_EQ(GetSysColor(-1), RGB(0, 0, 0));
  const INT16 indices[] = {COLOR_HIGHLIGHT, 99};
  const COLORREF colours[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
  const COLORREF before = GetSysColor(COLOR_HIGHLIGHT);
  SetSysColors(2, indices, colours);  // the unknown index is skipped
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(1, 2, 3));
  SetSysColors(1, indices, &before);
}

TEST_F(DisplayTest, MetricsFollowTheScreen) {
  PnvDisplayConfigure(640, 480, 4);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
  EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 480 - GetSystemMetrics(SM_CYCAPTION));
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  EXPECT_GT(GetSystemMetrics(SM_CXVSCROLL), 0);
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_MOUSEPRESENT), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CMETRICS + 5), 0);
}

TEST_F(DisplayTest, SixteenColourScreensHoldOnlyTheStandardColours) {
  PnvDisplayConfigure(20, 10, 4);
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
  BITMAP bm{};
  GetObject(bitmap, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 4);
  HGDIOBJ old = SelectObject(mem, bitmap);
  HBRUSH brush = CreateSolidBrush(RGB(230, 20, 30));
  const RECT r{0, 0, 4, 4};
  FillRect(mem, &r, brush);
  BitBlt(screen, 0, 0, 4, 4, mem, 0, 0, SRCINVERT);  // xor with the grey desktop, then the nearest colour
  EXPECT_EQ(GetPixel(mem, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(screen, 1, 1), RGB(0, 255, 255));
  SelectObject(mem, old);
  DeleteObject(brush);
  DeleteObject(bitmap);
  DeleteDC(mem);
  DeleteDC(screen);
}

}  // namespace

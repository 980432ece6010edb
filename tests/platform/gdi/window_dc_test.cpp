// Contexts on a rectangle of the screen, as windows get them.
#include "gdi_fixture.h"

namespace {

class WindowDcTest : public pnv::test::GdiTest {};

TEST_F(WindowDcTest, DrawingStartsAtTheAreaAndStaysInsideItAndTheVisibleRegion) {
  ASSERT_TRUE(PnvDisplayConfigure(40, 30, 24));
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  PatBlt(screen, 0, 0, 40, 30, WHITENESS);
  const RECT area{10, 5, 20, 15};
  HRGN visible = CreateRectRgn(0, 0, 17, 30);  // something covers the window from x = 17 on
  HDC window = PnvGdiCreateWindowDC(&area, visible);
  ASSERT_NE(window, 0);
  PatBlt(window, -5, -5, 100, 100, BLACKNESS);
  EXPECT_EQ(GetPixel(screen, 10, 5), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 16, 14), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 17, 5), RGB(255, 255, 255));  // covered
  EXPECT_EQ(GetPixel(screen, 9, 5), RGB(255, 255, 255));   // outside the window
  EXPECT_EQ(GetPixel(screen, 10, 15), RGB(255, 255, 255));
  RECT box{};
  EXPECT_EQ(GetClipBox(window, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 7);
  EXPECT_EQ(box.bottom, 10);

  // A selected clip counts from the window's corner; so does the brush origin.
  PatBlt(screen, 0, 0, 40, 30, WHITENESS);
  HRGN clip = CreateRectRgn(1, 1, 3, 2);
  SelectClipRgn(window, clip);
  PatBlt(window, 0, 0, 10, 10, BLACKNESS);
  EXPECT_EQ(GetPixel(screen, 11, 6), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 13, 6), RGB(255, 255, 255));
  SelectClipRgn(window, 0);
  HBRUSH hatch = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
  const RECT row{0, 0, 7, 1};
  FillRect(window, &row, hatch);
  EXPECT_EQ(GetPixel(window, 0, 0), RGB(0, 0, 0));  // column 0 of the window, not of the screen
  EXPECT_EQ(GetPixel(window, 2, 0), RGB(255, 255, 255));
  DeleteObject(hatch);
  DeleteObject(clip);
  DeleteObject(visible);
  EXPECT_TRUE(DeleteDC(window));
  DeleteDC(screen);
  EXPECT_EQ(PnvGdiCreateWindowDC(&area, screen), 0);  // not a region
}

}  // namespace

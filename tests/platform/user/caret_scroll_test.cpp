// Carets (shown by inverting, hides that nest, hidden while painting) and
// scrolling a window's pixels.
#include "user_fixture.h"

namespace pnv::test {
namespace {

class CaretAndScroll : public UserTest {
 protected:
  COLORREF at(int x, int y) {
    const HDC dc = GetDC(0);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(0, dc);
    return c;
  }
};

TEST_F(CaretAndScroll, TheCaretShowsWhenItsHidesAreUndoneAndStaysOutOfPaintedPixels) {
  const HWND w = make_window(WS_POPUP | WS_VISIBLE, 50, 50, 100, 60);
  pump();
  const COLORREF white = GetSysColor(COLOR_WINDOW);
  CreateCaret(w, 0, 2, 12);
  SetCaretPos(10, 5);
  EXPECT_EQ(at(60, 50 + 5), white) << "a new caret starts hidden";
  ShowCaret(w);
  EXPECT_EQ(at(60, 55), RGB(0, 0, 0));
  HideCaret(w);
  HideCaret(w);
  ShowCaret(w);
  EXPECT_EQ(at(60, 55), white) << "two hides need two shows";
  ShowCaret(w);
  EXPECT_EQ(at(60, 55), RGB(0, 0, 0));
  SetCaretPos(20, 5);
  EXPECT_EQ(at(60, 55), white);
  EXPECT_EQ(at(70, 55), RGB(0, 0, 0));
  // Painting over the caret's place and ending the paint leaves it shown
  // once, not inverted twice.
  InvalidateRect(w, nullptr, TRUE);
  pump();
  EXPECT_EQ(at(70, 55), RGB(0, 0, 0));
  DestroyCaret();
  EXPECT_EQ(at(70, 55), white);
  POINT p;
  GetCaretPos(&p);
  DestroyWindow(w);
}

TEST_F(CaretAndScroll, ScrollWindowMovesThePixelsAndInvalidatesWhatItUncovered) {
  const HWND w = make_window(WS_POPUP | WS_VISIBLE, 0, 0, 100, 60);
  pump();
  const HDC dc = GetDC(w);
  RECT mark;
  SetRect(&mark, 10, 10, 20, 20);
  FillRect(dc, &mark, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(w, dc);
  ScrollWindow(w, 0, -8, nullptr, nullptr);
  EXPECT_EQ(at(15, 2), RGB(0, 0, 0));
  EXPECT_EQ(at(15, 11), RGB(0, 0, 0));
  EXPECT_EQ(at(15, 12), GetSysColor(COLOR_WINDOW)) << "moved up by 8";
  RECT update;
  ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
  RECT expected;
  SetRect(&expected, 0, 52, 100, 60);
  EXPECT_TRUE(EqualRect(&update, &expected));
  pump();
  DestroyWindow(w);
}

TEST_F(CaretAndScroll, ACreateThatRunsOutOfMemoryLeavesNothingBehind) {
  // Each allocation of a creation and destruction fails in turn.
  for (DWORD nth = 1; nth < 200; ++nth) {
    PnvFaultArm(PNV_FAULT_CXX_NEW, nth, FALSE);
    const HWND parent = make_window(WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 60);
    const HWND child = parent != 0 ? make_window(WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, parent, 1) : 0;
    const DWORD count = PnvFaultCount(PNV_FAULT_CXX_NEW);
    PnvFaultDisarm();
    if (parent != 0) DestroyWindow(parent);
    pump();
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(PnvWindowCount(), m_windows_before) << "failing allocation " << nth;
    if (count < nth) break;  // every allocation has had its turn
  }
}

}  // namespace
}  // namespace pnv::test

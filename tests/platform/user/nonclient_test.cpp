// Frames in the Windows 3.1 look: hit-testing and client areas, a sizing
// frame that follows WS_THICKFRAME changes, GetWindowDC.
#include "user_fixture.h"

namespace pnv::test {
namespace {

class NonClient : public UserTest {};

TEST_F(NonClient, HitTestingFindsEachPartOfACaptionedSizingFrame) {
  const HWND w = make_window(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
  pump();
  const int f = GetSystemMetrics(SM_CXFRAME);
  const int cap = GetSystemMetrics(SM_CYCAPTION);
  const int box = GetSystemMetrics(SM_CXSIZE);
  struct Case {
    int x, y;  // window-relative
    int hit;
  };
  const Case cases[] = {
      {150, f + cap / 2, HTCAPTION},            // #0
      {f + box / 2, f + cap / 2, HTSYSMENU},    // #1
      {300 - f - box / 2, f + 5, HTMAXBUTTON},  // #2
      {300 - f - box - box / 2, f + 5, HTMINBUTTON},
      {0, 100, HTLEFT},  // #4
      {299, 100, HTRIGHT},
      {150, 0, HTTOP},
      {150, 199, HTBOTTOM},
      {0, 0, HTTOPLEFT},  // #8
      {299, 199, HTBOTTOMRIGHT},
      {150, 100, HTCLIENT},
      {-5, 100, HTNOWHERE},
  };
  int index = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<INT16>(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(100 + c.x, 100 + c.y))), c.hit)
        << "case #" << index++;
  }
  DestroyWindow(w);
}

TEST_F(NonClient, TheClientAreaFollowsTheFrameStyle) {
  struct Case {
    DWORD style;
    DWORD ex_style;
    int left, top;
  };
  const int b = GetSystemMetrics(SM_CXBORDER), f = GetSystemMetrics(SM_CXFRAME), d = GetSystemMetrics(SM_CXDLGFRAME);
  const int cap = GetSystemMetrics(SM_CYCAPTION);
  const Case cases[] = {
      {WS_POPUP, 0, 0, 0},
      {WS_POPUP | WS_BORDER, 0, b, b},
      {WS_POPUP | WS_CAPTION, 0, b, cap},
      {WS_POPUP | WS_DLGFRAME, 0, d, d},
      {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, d, d + cap - b},
      {WS_POPUP | WS_THICKFRAME | WS_CAPTION, 0, f, f + cap - b},
  };
  for (const Case& c : cases) {
    const HWND w = CreateWindowEx(c.ex_style, kClass, "", c.style, 10, 10, 100, 80, 0, 0, 0, nullptr);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.x - 10, c.left) << std::hex << c.style;
    EXPECT_EQ(origin.y - 10, c.top) << std::hex << c.style;
    RECT adjusted;
    SetRect(&adjusted, 0, 0, 50, 50);
    AdjustWindowRectEx(&adjusted, c.style, FALSE, c.ex_style);
    EXPECT_EQ(-adjusted.left, c.left);
    EXPECT_EQ(-adjusted.top, c.top);
    DestroyWindow(w);
  }
}

TEST_F(NonClient, ASizingFrameAddedWithFrameChangedGrowsTheFrame) {
  const HWND w = make_window(WS_POPUP | WS_BORDER | WS_VISIBLE, 10, 10, 100, 80);
  RECT before;
  GetClientRect(w, &before);
  SetWindowLong(w, GWL_STYLE, GetWindowLong(w, GWL_STYLE) | WS_THICKFRAME);
  RECT unchanged;
  GetClientRect(w, &unchanged);
  EXPECT_TRUE(EqualRect(&before, &unchanged)) << "nothing moves before SWP_FRAMECHANGED";
  PnvSpyStart();
  SetWindowPos(w, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  RECT after;
  GetClientRect(w, &after);
  const int f = GetSystemMetrics(SM_CXFRAME), b = GetSystemMetrics(SM_CXBORDER);
  EXPECT_EQ(after.right, before.right - 2 * (f - b));
  EXPECT_EQ(differences({{w, WM_WINDOWPOSCHANGING},
                         {w, WM_NCCALCSIZE},
                         {w, WM_NCPAINT},
                         {w, WM_ERASEBKGND},
                         {w, WM_WINDOWPOSCHANGED},
                         {w, WM_SIZE}},
                        {w}),
            "");
  EXPECT_EQ(static_cast<INT16>(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(10, 50))), HTLEFT);
  DestroyWindow(w);
}

TEST_F(NonClient, TheWindowContextCoversTheFrameAndTheClientContextDoesNot) {
  const HWND w = make_window(WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20, 100, 80);
  pump();
  const HDC screen = GetDC(0);
  const COLORREF caption = GetPixel(screen, 70, 25);
  EXPECT_EQ(caption, GetSysColor(COLOR_ACTIVECAPTION));
  const HDC client = GetDC(w);
  RECT beyond;
  SetRect(&beyond, -50, -50, 200, 200);
  FillRect(client, &beyond, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(w, client);
  EXPECT_EQ(GetPixel(screen, 70, 25), caption) << "the client context does not reach the caption";
  const HDC whole = GetWindowDC(w);
  SetPixel(whole, 50, 5, RGB(255, 0, 0));
  ReleaseDC(w, whole);
  EXPECT_EQ(GetPixel(screen, 70, 25), RGB(255, 0, 0));
  ReleaseDC(0, screen);
  DestroyWindow(w);
}

}  // namespace
}  // namespace pnv::test

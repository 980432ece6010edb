// The paint cycle, the queue's order, and timers on the virtual clock.
#include "user_fixture.h"

namespace pnv::test {
namespace {

class PaintCycle : public UserTest {};

constexpr DWORD kTop = WS_POPUP | WS_BORDER | WS_VISIBLE;

TEST_F(PaintCycle, TheEraseFlagDecidesWmEraseBkgndAndAValidatedWindowIsNotAskedAgain) {
  const HWND w = make_window(kTop, 10, 10, 100, 80);
  pump();
  struct Case {
    BOOL erase;
    std::vector<UINT> expected;
  };
  const Case cases[] = {
      {TRUE, {WM_PAINT, WM_ERASEBKGND}},  // #0
      {FALSE, {WM_PAINT}},                // #1
  };
  for (const Case& c : cases) {
    RECT r;
    SetRect(&r, 5, 5, 20, 20);
    InvalidateRect(w, &r, c.erase);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_TRUE(EqualRect(&update, &r));
    PnvSpyStart();
    pump();
    std::vector<Expect> expected;
    for (UINT m : c.expected) expected.push_back({w, m});
    EXPECT_EQ(differences(expected, {w}, {WM_NCPAINT}), "") << "erase " << c.erase;
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
  }
  DestroyWindow(w);
}

TEST_F(PaintCycle, PostedAndInputFirstThenPaintThenTimersThenEmpty) {
  const HWND w = make_window(kTop, 10, 10, 100, 80);
  pump();
  SetTimer(w, 5, 10, nullptr);
  PnvClockAdvance(10);
  InvalidateRect(w, nullptr, FALSE);
  PostMessage(w, WM_USER + 1, 0, 0);
  PnvInputKeyPress('A');
  SetFocus(w);
  PostMessage(w, WM_USER + 2, 0, 0);
  std::vector<UINT> order;
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    order.push_back(msg.message);
    DispatchMessage(&msg);
  }
  const std::vector<UINT> expected = {WM_USER + 1, WM_USER + 2, WM_KEYDOWN, WM_KEYUP, WM_PAINT, WM_TIMER};
  EXPECT_EQ(order, expected);
  KillTimer(w, 5);
  DestroyWindow(w);
}

TEST_F(PaintCycle, UpdateWindowAndMoveWindowPaintBeforeTheyReturn) {
  const HWND w = make_window(kTop, 10, 10, 100, 80);
  pump();
  int painted = 0;
  hook([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (h == w && m == WM_PAINT) ++painted;
    return std::nullopt;
  });
  InvalidateRect(w, nullptr, TRUE);
  UpdateWindow(w);
  EXPECT_EQ(painted, 1);
  UpdateWindow(w);  // nothing left to paint
  EXPECT_EQ(painted, 1);
  MoveWindow(w, 40, 40, 120, 90, TRUE);
  EXPECT_EQ(painted, 2);
  MoveWindow(w, 50, 50, 120, 90, FALSE);
  EXPECT_EQ(painted, 2);
  DestroyWindow(w);
}

TEST_F(PaintCycle, ChildrenPaintAfterTheirParentAndAContextClipsToWhatShows) {
  const HWND parent = make_window(kTop, 0, 0, 200, 100);
  const HWND child = make_window(WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 50, 30, parent, 1);
  const HWND cover = make_window(WS_POPUP | WS_VISIBLE, 0, 0, 30, 30);  // over the parent's corner
  pump();
  std::vector<HWND> order;
  hook([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_PAINT) order.push_back(h);
    return std::nullopt;
  });
  InvalidateRect(parent, nullptr, TRUE);
  pump();
  const std::vector<HWND> expected = {parent, child};
  EXPECT_EQ(order, expected);
  // Drawing through the parent's context leaves the window above alone.
  const HDC dc = GetDC(parent);
  RECT all;
  SetRect(&all, 0, 0, 200, 100);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(parent, dc);
  const HDC screen = GetDC(0);
  EXPECT_EQ(GetPixel(screen, 5, 5), GetSysColor(COLOR_WINDOW));  // cover's white
  EXPECT_EQ(GetPixel(screen, 100, 50), RGB(0, 0, 0));
  ReleaseDC(0, screen);
  DestroyWindow(cover);
  DestroyWindow(parent);
}

TEST_F(PaintCycle, DrawFocusRectInvertsAndTwiceRestores) {
  const HWND w = make_window(kTop, 0, 0, 60, 40);
  pump();
  const HDC dc = GetDC(w);
  RECT r;
  SetRect(&r, 5, 5, 25, 15);
  const COLORREF before = GetPixel(dc, 5, 5);
  DrawFocusRect(dc, &r);
  EXPECT_NE(GetPixel(dc, 5, 5), before);
  EXPECT_EQ(GetPixel(dc, 6, 5), before);    // dotted: every other pixel
  EXPECT_EQ(GetPixel(dc, 10, 10), before);  // the inside stays
  DrawFocusRect(dc, &r);
  EXPECT_EQ(GetPixel(dc, 5, 5), before);
  ReleaseDC(w, dc);
  DestroyWindow(w);
}

class Timers : public UserTest {};

TEST_F(Timers, ADueTimerIsReportedOnceAndRearmedFromWhenItWasTaken) {
  const HWND w = make_window(kTop, 0, 0, 60, 40);
  pump();
  std::vector<std::pair<WPARAM, DWORD>> fired;
  hook([&](HWND h, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_TIMER) fired.push_back({wp, GetTickCount()});
    return std::nullopt;
  });
  const DWORD start = GetTickCount();
  EXPECT_EQ(SetTimer(w, 3, 100, nullptr), 3u);
  PnvClockAdvance(99);
  pump();
  EXPECT_TRUE(fired.empty());
  PnvClockAdvance(251);  // 3.5 intervals late: still one message
  pump();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].first, 3);
  // Setting a running id again re-arms it with the new interval.
  SetTimer(w, 3, 40, nullptr);
  PnvClockAdvance(40);
  pump();
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_TRUE(KillTimer(w, 3));
  EXPECT_FALSE(KillTimer(w, 3));
  PnvClockAdvance(1000);
  pump();
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[1].second, start + 390);
  DestroyWindow(w);
}

std::vector<UINT> g_callback_ids;
void CALLBACK on_timer(HWND, UINT message, UINT id, DWORD) {
  if (message == WM_TIMER) g_callback_ids.push_back(id);
}

TEST_F(Timers, CallbacksRunFromDispatchMessageAndGetMessageWaitsOnTheVirtualClock) {
  g_callback_ids.clear();
  const UINT a = SetTimer(0, 0, 30, on_timer);
  const UINT b = SetTimer(0, 0, 50, on_timer);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, a);
  const DWORD start = GetTickCount();
  MSG msg;
  // Nothing is pending: GetMessage lets the clock run to the next timer.
  for (int i = 0; i < 3 && GetMessage(&msg, 0, 0, 0); ++i) DispatchMessage(&msg);
  const std::vector<UINT> expected = {a, b, a};
  EXPECT_EQ(g_callback_ids, expected);
  EXPECT_EQ(GetTickCount() - start, 60u);
  KillTimer(0, a);
  KillTimer(0, b);
  // With no timer left and no one to give input, GetMessage cannot wait.
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
}

TEST_F(Timers, ADestroyedWindowsTimersEnd) {
  const HWND w = make_window(kTop, 0, 0, 60, 40);
  SetTimer(w, 1, 10, nullptr);
  SetTimer(w, 2, 10, nullptr);
  EXPECT_EQ(PnvTimerCount(), 2u);
  DestroyWindow(w);
  EXPECT_EQ(PnvTimerCount(), 0u);
}

}  // namespace
}  // namespace pnv::test

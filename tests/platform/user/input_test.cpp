// Input through the display driver: where clicks and keys go, double
// clicks by time and distance, characters, key state, hit-testing.
#include "user_fixture.h"

namespace pnv::test {
namespace {

class Input : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    m_top = make_window(WS_POPUP | WS_VISIBLE, 100, 100, 200, 150);
    m_child = make_window(WS_CHILD | WS_VISIBLE, 20, 20, 60, 30, m_top, 9);
    pump();
  }
  void TearDown() override {
    DestroyWindow(m_top);
    UserTest::TearDown();
  }
  HWND m_top = 0;
  HWND m_child = 0;
};

TEST_F(Input, AClickReachesTheWindowUnderThePointerInClientCoordinates) {
  PnvSpyStart();
  PnvInputClick(125, 127, PNV_BUTTON_LEFT);
  pump();
  EXPECT_EQ(differences({{m_child, WM_NCHITTEST, 0, MAKELPARAM(125, 127)},
                         {m_child, WM_SETCURSOR, m_child, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
                         {m_child, WM_MOUSEMOVE, 0, MAKELPARAM(5, 7)},
                         {m_child, WM_NCHITTEST},
                         {m_child, WM_SETCURSOR, m_child, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
                         {m_child, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 7)},
                         {m_child, WM_NCHITTEST},
                         {m_child, WM_SETCURSOR},
                         {m_child, WM_LBUTTONUP, 0, MAKELPARAM(5, 7)}},
                        {m_child}),
            "");
  POINT p;
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 125);
  EXPECT_EQ(p.y, 127);
  EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(125, 127)));
}

TEST_F(Input, TransparentChildrenLetClicksThroughToTheirParent) {
  hook([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (h == m_child && m == WM_NCHITTEST) return HTTRANSPARENT;
    return std::nullopt;
  });
  PnvSpyStart();
  PnvInputClick(125, 127, PNV_BUTTON_LEFT);
  pump();
  EXPECT_EQ(differences({{m_top, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(25, 27)}, {m_top, WM_LBUTTONUP}},
                        {m_top, m_child}, {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE}),
            "");
  POINT p{125, 127};
  EXPECT_EQ(WindowFromPoint(p), m_top);
  POINT local{25, 27};
  EXPECT_EQ(ChildWindowFromPoint(m_top, local), m_child);  // it does not hit-test
}

TEST_F(Input, ADisabledChildGivesTheClickToItsParent) {
  EnableWindow(m_child, FALSE);
  PnvSpyStart();
  PnvInputClick(125, 127, PNV_BUTTON_LEFT);
  pump();
  EXPECT_EQ(differences({{m_top, WM_LBUTTONDOWN}, {m_top, WM_LBUTTONUP}}, {m_top, m_child},
                        {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE}),
            "");
}

TEST_F(Input, DoubleClicksNeedTheTimeAndTheDistance) {
  struct Case {
    DWORD gap_ms;
    int dx;
    UINT second_press;
  };
  const DWORD limit = GetDoubleClickTime();
  const int near = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
  const Case cases[] = {
      {10, 0, WM_LBUTTONDBLCLK},        // #0
      {limit, near, WM_LBUTTONDBLCLK},  // #1 at both limits
      {limit + 1u, 0, WM_LBUTTONDOWN},  // #2 too slow
      {10, near + 1, WM_LBUTTONDOWN},   // #3 too far
  };
  int index = 0;
  for (const Case& c : cases) {
    PnvClockAdvance(5000);  // far from any earlier click
    PnvInputClick(130, 130, PNV_BUTTON_LEFT);
    pump();
    PnvSpyStart();
    PnvClockAdvance(c.gap_ms);
    PnvInputMouseButton(130 + c.dx, 130, PNV_BUTTON_LEFT, TRUE);
    pump();
    EXPECT_EQ(differences({{m_child, c.second_press}}, {m_child}, {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE}), "")
        << "case #" << index;
    PnvInputMouseButton(130 + c.dx, 130, PNV_BUTTON_LEFT, FALSE);
    pump();
    ++index;
  }
}

TEST_F(Input, KeysGoToTheFocusAndTranslateMessageMakesTheirCharacters) {
  SetFocus(m_child);
  std::string typed;
  hook([&](HWND h, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (h == m_child && m == WM_CHAR) typed.push_back(static_cast<char>(wp));
    return std::nullopt;
  });
  PnvInputText("Ab1!é");
  pump();
  EXPECT_EQ(typed, "Ab1!é");
  // Shift is up again, as the text left it.
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  PnvInputKey(VK_SHIFT, TRUE);
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);  // not yet taken from the queue
  pump();
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  PnvInputKey(VK_SHIFT, FALSE);
  pump();
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(Input, WithNoFocusKeysGoToTheActiveWindowAsSystemKeys) {
  SetFocus(0);
  EXPECT_EQ(GetActiveWindow(), m_top);
  PnvSpyStart();
  PnvInputKeyPress('X');
  pump();
  EXPECT_EQ(
      differences({{m_top, WM_SYSKEYDOWN, 'X'}, {m_top, WM_SYSCHAR, 'x'}, {m_top, WM_SYSKEYUP, 'X'}}, {m_top, m_child}),
      "");
}

TEST_F(Input, ACaptionDragMovesTheWindowWhenTheButtonIsReleased) {
  const HWND w = make_window(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 300, 200, 150, 100);
  pump();
  RECT before;
  GetWindowRect(w, &before);
  // The loop takes the rest of the drag from the queue.
  PnvInputMouseButton(360, 208, PNV_BUTTON_LEFT, TRUE);
  PnvInputMouseMove(380, 220);
  PnvInputMouseMove(400, 250);
  PnvInputMouseButton(400, 250, PNV_BUTTON_LEFT, FALSE);
  pump();
  RECT after;
  GetWindowRect(w, &after);
  EXPECT_EQ(after.left - before.left, 40);
  EXPECT_EQ(after.top - before.top, 42);
  EXPECT_EQ(GetCapture(), 0);
  DestroyWindow(w);
}

}  // namespace
}  // namespace pnv::test

// Message sequences of creation, destruction, showing, activation, focus
// and capture, as tables.
#include "user_fixture.h"

namespace pnv::test {
namespace {

class WindowSequence : public UserTest {};

constexpr DWORD kTop = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

TEST_F(WindowSequence, CreatingAndShowingATopLevelWindow) {
  PnvSpyStart();
  const HWND w = make_window(kTop | WS_VISIBLE, 10, 10, 200, 150);
  ASSERT_NE(w, 0);
  const std::string diff = differences(
      {
          {w, WM_GETMINMAXINFO},
          {w, WM_NCCREATE},
          {w, WM_NCCALCSIZE},
          {w, WM_CREATE},
          {w, WM_SIZE, SIZE_RESTORED},
          {w, WM_MOVE},
          {w, WM_SHOWWINDOW, TRUE},
          {w, WM_WINDOWPOSCHANGING},
          {w, WM_NCACTIVATE, TRUE},
          {w, WM_ACTIVATE, WA_ACTIVE},
          {w, WM_SETFOCUS, 0},
          {w, WM_NCPAINT},
          {w, WM_ERASEBKGND},
          {w, WM_WINDOWPOSCHANGED},
      },
      {w});
  EXPECT_EQ(diff, "");
  EXPECT_EQ(GetActiveWindow(), w);
  EXPECT_EQ(GetFocus(), w);
  // The client area waits for its WM_PAINT in the queue.
  PnvSpyClear();
  pump();
  EXPECT_EQ(differences({{w, WM_PAINT}}, {w}), "");
  DestroyWindow(w);
}

TEST_F(WindowSequence, AChildNotifiesItsParentOfCreationAndDestruction) {
  const HWND parent = make_window(kTop, 0, 0, 200, 150);
  PnvSpyStart();
  const HWND child = make_window(WS_CHILD, 5, 5, 50, 20, parent, 7);
  ASSERT_NE(child, 0);
  EXPECT_EQ(differences({{child, WM_NCCREATE},
                         {child, WM_NCCALCSIZE},
                         {child, WM_CREATE},
                         {child, WM_SIZE},
                         {child, WM_MOVE, 0, MAKELPARAM(5, 5)},
                         {parent, WM_PARENTNOTIFY, WM_CREATE, MAKELPARAM(child, 7)}},
                        {parent, child}),
            "");
  PnvSpyClear();
  DestroyWindow(child);
  EXPECT_EQ(
      differences(
          {{parent, WM_PARENTNOTIFY, WM_DESTROY, MAKELPARAM(child, 7)}, {child, WM_DESTROY}, {child, WM_NCDESTROY}},
          {parent, child}),
      "");
  DestroyWindow(parent);
}

TEST_F(WindowSequence, DestructionReachesTheParentFirstAndEndsWithIt) {
  const HWND parent = make_window(kTop, 0, 0, 200, 150);
  const HWND a = make_window(WS_CHILD, 5, 5, 50, 20, parent, 1);
  const HWND b = make_window(WS_CHILD, 5, 30, 50, 20, parent, 2);
  const HWND grandchild = make_window(WS_CHILD, 1, 1, 10, 10, a, 3);
  PnvSpyStart();
  ASSERT_TRUE(DestroyWindow(parent));
  // WM_DESTROY from the top down, WM_NCDESTROY from the bottom up: every
  // child is gone before its parent.
  EXPECT_EQ(differences({{parent, WM_DESTROY},
                         {a, WM_DESTROY},
                         {grandchild, WM_DESTROY},
                         {b, WM_DESTROY},
                         {grandchild, WM_NCDESTROY},
                         {a, WM_NCDESTROY},
                         {b, WM_NCDESTROY},
                         {parent, WM_NCDESTROY}},
                        {parent, a, b, grandchild}, {WM_PARENTNOTIFY}),
            "");
  for (HWND w : {parent, a, b, grandchild}) EXPECT_FALSE(IsWindow(w));
}

TEST_F(WindowSequence, ShowingAndHidingAChild) {
  const HWND parent = make_window(kTop | WS_VISIBLE, 0, 0, 200, 150);
  const HWND child = make_window(WS_CHILD, 5, 5, 50, 20, parent, 1);
  pump();
  PnvSpyStart();
  EXPECT_FALSE(ShowWindow(child, SW_SHOW));
  EXPECT_EQ(differences({{child, WM_SHOWWINDOW, TRUE},
                         {child, WM_WINDOWPOSCHANGING},
                         {child, WM_NCPAINT},
                         {child, WM_ERASEBKGND},
                         {child, WM_WINDOWPOSCHANGED}},
                        {child}),
            "");
  EXPECT_TRUE(IsWindowVisible(child));
  PnvSpyClear();
  EXPECT_TRUE(ShowWindow(child, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(child));
  // What the child covered is the parent's to paint again.
  EXPECT_EQ(differences({{child, WM_SHOWWINDOW, FALSE},
                         {child, WM_WINDOWPOSCHANGING},
                         {parent, WM_ERASEBKGND},
                         {child, WM_WINDOWPOSCHANGED}},
                        {parent, child}),
            "");
  DestroyWindow(parent);
}

TEST_F(WindowSequence, ActivationMovesBetweenTopLevelWindows) {
  const HWND a = make_window(kTop | WS_VISIBLE, 0, 0, 200, 150);
  const HWND b = make_window(kTop, 250, 0, 200, 150);
  pump();
  PnvSpyStart();
  ShowWindow(b, SW_SHOWNORMAL);
  EXPECT_EQ(differences({{a, WM_NCACTIVATE, FALSE},
                         {a, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(b, 0)},
                         {b, WM_NCACTIVATE, TRUE},
                         {b, WM_ACTIVATE, WA_ACTIVE, MAKELPARAM(a, 0)},
                         {a, WM_KILLFOCUS, b},
                         {b, WM_SETFOCUS, a}},
                        {a, b}, {WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NCPAINT, WM_ERASEBKGND}),
            "");
  EXPECT_EQ(GetActiveWindow(), b);
  // Going away, b hands the activation to the window left.
  PnvSpyClear();
  DestroyWindow(b);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a);
  DestroyWindow(a);
}

TEST_F(WindowSequence, FocusMovesBetweenChildren) {
  const HWND parent = make_window(kTop | WS_VISIBLE, 0, 0, 200, 150);
  const HWND one = make_window(WS_CHILD | WS_VISIBLE, 5, 5, 50, 20, parent, 1);
  const HWND two = make_window(WS_CHILD | WS_VISIBLE, 5, 30, 50, 20, parent, 2);
  EXPECT_EQ(SetFocus(one), parent);
  PnvSpyStart();
  EXPECT_EQ(SetFocus(two), one);
  EXPECT_EQ(differences({{one, WM_KILLFOCUS, two}, {two, WM_SETFOCUS, one}}, {parent, one, two}), "");
  // A disabled window takes no focus; disabling the focus window drops it.
  EnableWindow(one, FALSE);
  EXPECT_EQ(SetFocus(one), 0);
  EXPECT_EQ(GetFocus(), two);
  EnableWindow(two, FALSE);
  EXPECT_EQ(GetFocus(), 0);
  DestroyWindow(parent);
}

TEST_F(WindowSequence, TakingTheCaptureCancelsTheOldHoldersMode) {
  const HWND parent = make_window(kTop | WS_VISIBLE, 0, 0, 300, 200);
  const HWND a = make_window(WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, parent, 1);
  const HWND b = make_window(WS_CHILD, 10, 40, 50, 20, parent, 2);  // hidden
  pump();
  EXPECT_EQ(SetCapture(a), 0);
  PnvSpyStart();
  EXPECT_EQ(SetCapture(b), a);
  EXPECT_EQ(differences({{a, WM_CANCELMODE}}, {a, b}), "");
  // Every mouse message goes to the hidden capture window, in its client
  // coordinates, wherever the pointer is.
  PnvSpyClear();
  POINT origin{0, 0};
  ClientToScreen(b, &origin);
  PnvInputClick(200, 150, PNV_BUTTON_LEFT);
  pump();
  EXPECT_EQ(differences({{b, WM_MOUSEMOVE},
                         {b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200 - origin.x, 150 - origin.y)},
                         {b, WM_LBUTTONUP, 0, MAKELPARAM(200 - origin.x, 150 - origin.y)}},
                        {parent, a, b}),
            "");
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), 0);
  DestroyWindow(parent);
}

}  // namespace
}  // namespace pnv::test

// TrackPopupMenu and the system menu: where the pop-up goes for each
// alignment, which buttons choose, a pop-up started from a pressed button
// that holds the capture, and the frame's standard commands.
#include <algorithm>

#include "menu_test_support.h"

namespace pnv::test {
namespace {

class TrackPopup : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    m_owner = make_window(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 40, 300, 220, 0, 0, "Owner");
    m_menu = CreatePopupMenu();
    AppendMenu(m_menu, MF_STRING, 1004, "Roll &down");
    AppendMenu(m_menu, MF_STRING | MF_GRAYED, 1005, "Roll &up");
    AppendMenu(m_menu, MF_STRING, 1006, "&Arrange");
    AppendMenu(m_menu, MF_STRING, 1008, "&Help");
  }
  void TearDown() override {
    DestroyMenu(m_menu);
    MenuTest::TearDown();
  }
  // The middle of item i of the open pop-up (its text items are all as
  // high).
  POINT item_point(int i) const {
    const RECT r = window_rect(popups().at(0));
    const int row = (r.bottom - r.top - 2) / GetMenuItemCount(m_menu);
    return POINT{static_cast<INT16>(r.left + 20), static_cast<INT16>(r.top + 1 + row * i + row / 2)};
  }
  HWND m_owner = 0;
  HMENU m_menu = 0;
};

TEST_F(TrackPopup, AlignmentPlacesThePopUpAndEscapeCancels) {
  struct Case {
    UINT flags;
    int x, y;
  };
  const Case cases[] = {
      /* 0 */ {TPM_LEFTALIGN, 300, 200},
      /* 1 */ {TPM_CENTERALIGN, 300, 200},
      /* 2 */ {TPM_RIGHTALIGN, 300, 200},
      /* 3 */ {TPM_LEFTALIGN, 630, 470},  // kept on the screen
  };
  // The pointer stays out of the way: a pop-up shown under it would select
  // the item there.
  PnvInputMouseMove(0, 0);
  pump();
  for (size_t i = 0; i < std::size(cases); ++i) {
    RECT shown{};
    script({[&] {
      ASSERT_EQ(popups().size(), 1u);
      shown = window_rect(popups()[0]);
      PnvInputKeyPress(VK_ESCAPE);
    }});
    PnvSpyStart();
    EXPECT_TRUE(TrackPopupMenu(m_menu, cases[i].flags, cases[i].x, cases[i].y, 0, m_owner, nullptr)) << "case " << i;
    const int width = shown.right - shown.left;
    const int expected_left = i == 0 ? 300 : i == 1 ? 300 - width / 2 : i == 2 ? 300 - width : 640 - width;
    EXPECT_EQ(shown.left, expected_left) << "case " << i;
    EXPECT_EQ(shown.top, i == 3 ? 480 - (shown.bottom - shown.top) : 200) << "case " << i;
    EXPECT_GT(width, 0);
    pump();
    const std::vector<MenuMessage> expected = {
        {WM_INITMENU, m_menu, 0},
        {WM_INITMENUPOPUP, m_menu, MAKELPARAM(0, 0)},
        {WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},
    };
    const std::vector<MenuMessage> got = menu_messages(m_owner);
    EXPECT_EQ(got, expected) << "case " << i << "\n" << describe(got);
    EXPECT_TRUE(popups().empty());
  }
  EXPECT_FALSE(TrackPopupMenu(0x1234, 0, 0, 0, 0, m_owner, nullptr));
  EXPECT_FALSE(TrackPopupMenu(m_menu, 0, 0, 0, 0, 0, nullptr));
}

TEST_F(TrackPopup, TheRightButtonChoosesOnlyWithTpmRightButton) {
  struct Case {
    UINT flags;
    bool chosen;
  };
  const Case cases[] = {{TPM_LEFTBUTTON, false}, {TPM_RIGHTBUTTON, true}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    script({
        [&] {
          const POINT p = item_point(2);
          PnvInputClick(p.x, p.y, PNV_BUTTON_RIGHT);
        },
        [&] { PnvInputKeyPress(VK_ESCAPE); },
    });
    PnvSpyStart();
    TrackPopupMenu(m_menu, cases[i].flags, 100, 100, 0, m_owner, nullptr);
    pump();
    const std::vector<MenuMessage> got = menu_messages(m_owner);
    const bool chosen = !got.empty() && got.back() == MenuMessage{WM_COMMAND, 1006, 0};
    EXPECT_EQ(chosen, cases[i].chosen) << "case " << i << "\n" << describe(got);
    EXPECT_TRUE(popups().empty()) << "case " << i;
  }
}

TEST_F(TrackPopup, AButtonPressedWithTheCaptureOpensAPopUpThatTakesTheMouse) {
  // A roll-up's menu box: pressed, it opens the menu under itself and
  // tracks it with the left button. It lets the capture go when told.
  const HWND box = make_window(WS_CHILD | WS_VISIBLE, 10, 10, 24, 20, m_owner, 1002);
  bool pressed = false;
  HWND capture_after = 1;
  BOOL tracked = FALSE;
  hook([&](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (w != box) return std::nullopt;
    if (m == WM_LBUTTONDOWN) {
      pressed = true;
      SetCapture(box);
      RECT r = window_rect(box);
      tracked = TrackPopupMenu(m_menu, TPM_LEFTBUTTON, r.left, r.bottom, 0, m_owner, nullptr);
      capture_after = GetCapture();
      return 0;
    }
    if (m == WM_CANCELMODE) {
      pressed = false;
      ReleaseCapture();
      return 0;
    }
    return std::nullopt;
  });
  const RECT b = window_rect(box);
  script({
      [&] { PnvInputMouseButton(b.left + 5, b.top + 5, PNV_BUTTON_LEFT, FALSE); },  // let go on the box
      [&] {
        ASSERT_EQ(popups().size(), 1u);
        EXPECT_FALSE(pressed);
        EXPECT_EQ(GetCapture(), m_owner);
        const RECT p = window_rect(popups()[0]);
        EXPECT_EQ(p.left, b.left);
        EXPECT_EQ(p.top, b.bottom);
        screenshot("popup_from_pressed_box", RECT{30, 30, 200, 160});
        const POINT grey = item_point(1);
        PnvInputClick(grey.x, grey.y, PNV_BUTTON_LEFT);  // greyed: stays
      },
      [&] {
        EXPECT_EQ(popups().size(), 1u);
        const POINT arrange = item_point(2);
        PnvInputMouseMove(arrange.x, arrange.y);
      },
      [&] {
        const POINT arrange = item_point(2);
        PnvInputClick(arrange.x, arrange.y, PNV_BUTTON_LEFT);
      },
  });
  PnvSpyStart();
  PnvInputMouseButton(b.left + 5, b.top + 5, PNV_BUTTON_LEFT, TRUE);
  pump();
  EXPECT_EQ(steps_left(), 0u);
  EXPECT_TRUE(tracked);
  EXPECT_EQ(capture_after, 0);
  constexpr UINT kMouse = MF_MOUSESELECT | MF_HILITE;
  const std::vector<MenuMessage> expected = {
      {WM_CANCELMODE, 0, 0},  // to the box, before anything of the menu
      {WM_INITMENU, m_menu, 0},
      {WM_INITMENUPOPUP, m_menu, MAKELPARAM(0, 0)},
      {WM_MENUSELECT, 1005, MAKELPARAM(MF_GRAYED | kMouse, m_menu)},
      {WM_MENUSELECT, 1006, MAKELPARAM(kMouse, m_menu)},
      {WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},
      {WM_COMMAND, 1006, 0},
  };
  const std::vector<MenuMessage> got = menu_messages({m_owner, box});
  EXPECT_EQ(got, expected) << describe(got);
}

TEST_F(TrackPopup, TheOwnerAnswersForUnknownMnemonicsAndItsTimersRunMeanwhile) {
  // WM_MENUCHAR: 2 in the high word chooses the item in the low word, 1
  // closes the menu, 0 leaves it open.
  struct Case {
    LRESULT answer;
    bool open_after;
    UINT command;  // 0: none
  };
  const Case cases[] = {{MAKELONG(2, 2), false, 1006}, {MAKELONG(0, 1), false, 0}, {0, true, 0}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    int ticks = 0;
    hook([&](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (w == m_owner && m == WM_MENUCHAR) return cases[i].answer;
      if (w == m_owner && m == WM_TIMER) ++ticks;
      return std::nullopt;
    });
    bool open_after = false;
    SetTimer(m_owner, 9, 100, nullptr);
    script({
        [&] {
          PnvClockAdvance(150);  // the owner's timer is due while the menu is open
        },
        [&] { PnvInputKeyPress('Z'); },
        [&] {
          open_after = !popups().empty();
          if (open_after) PnvInputKeyPress(VK_ESCAPE);
        },
    });
    PnvSpyStart();
    TrackPopupMenu(m_menu, TPM_LEFTBUTTON, 100, 100, 0, m_owner, nullptr);
    KillTimer(m_owner, 9);
    pump();
    EXPECT_GE(ticks, 1) << "case " << i;
    EXPECT_EQ(open_after, cases[i].open_after) << "case " << i;
    const std::vector<MenuMessage> got = menu_messages(m_owner);
    const bool commanded =
        std::count_if(got.begin(), got.end(), [](const MenuMessage& m) { return m.message == WM_COMMAND; }) > 0;
    EXPECT_EQ(commanded, cases[i].command != 0) << "case " << i << "\n" << describe(got);
    if (cases[i].command != 0) {
      EXPECT_EQ(got.back(), (MenuMessage{WM_COMMAND, cases[i].command, 0})) << describe(got);
    }
    EXPECT_EQ(std::count(got.begin(), got.end(), MenuMessage{WM_MENUCHAR, 'z', MAKELPARAM(MF_POPUP, m_menu)}), 1)
        << "case " << i << "\n"
        << describe(got);
  }
}

TEST_F(TrackPopup, AnItemsOwnCheckMarksReplaceTheStandardOne) {
  // A mark of 0 bits only: it shows in the item's text colour, where the
  // standard tick (further right) never reaches.
  const DWORD size = GetMenuCheckMarkDimensions();
  std::vector<BYTE> zeros(static_cast<size_t>(((LOWORD(size) + 15) / 16) * 2 * HIWORD(size)), 0);
  const HBITMAP mark = CreateBitmap(LOWORD(size), HIWORD(size), 1, 1, zeros.data());
  PnvInputMouseMove(0, 0);  // no item selected under the pointer
  pump();
  struct Case {
    HBITMAP unchecked, checked;
    UINT check;
    COLORREF at_mark;
  };
  const Case cases[] = {
      /* 0 */ {0, mark, MF_CHECKED, RGB(0, 0, 0)},
      /* 1 */ {0, mark, MF_UNCHECKED, RGB(255, 255, 255)},
      /* 2 */ {mark, 0, MF_UNCHECKED, RGB(0, 0, 0)},
      /* 3 */ {0, 0, MF_CHECKED, RGB(255, 255, 255)},  // the standard tick
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SetMenuItemBitmaps(m_menu, 1004, MF_BYCOMMAND, cases[i].unchecked, cases[i].checked);
    CheckMenuItem(m_menu, 1004, MF_BYCOMMAND | cases[i].check);
    COLORREF seen = 0x12345678;
    script({[&] {
      const POINT p = item_point(0);
      const RECT r = window_rect(popups().at(0));
      seen = screen_pixel(r.left + 3, p.y);
      PnvInputKeyPress(VK_ESCAPE);
    }});
    TrackPopupMenu(m_menu, TPM_LEFTBUTTON, 100, 100, 0, m_owner, nullptr);
    EXPECT_EQ(seen, cases[i].at_mark) << "case " << i;
  }
  SetMenuItemBitmaps(m_menu, 1004, MF_BYCOMMAND, 0, 0);
  DeleteObject(mark);
}

class SystemMenu : public MenuTest {};

TEST_F(SystemMenu, EachWindowHasItsCopyAndRevertGivesTheStandardOneBack) {
  const HWND w = make_window(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 30, 250, 150, 0, 0, "System");
  const HMENU menu = GetSystemMenu(w, FALSE);
  ASSERT_NE(menu, 0);
  EXPECT_EQ(GetSystemMenu(w, FALSE), menu);
  const UINT ids[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
  ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(std::size(ids)));
  for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(GetMenuItemID(menu, static_cast<int>(i)), ids[i]) << i;
  char text[32];
  GetMenuString(menu, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Close\tAlt+F4");
  // A program's change stays with the window's copy until it reverts.
  DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
  EXPECT_EQ(GetSystemMenu(w, TRUE), 0);
  EXPECT_EQ(GetMenuItemCount(menu), -1);
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(w, FALSE)), static_cast<int>(std::size(ids)));
  // A dialog frame has no Size, Minimize or Maximize.
  const HWND dialog = make_window(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 10, 10, 100, 80);
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(dialog, FALSE)), 4);
  EXPECT_EQ(GetSystemMenu(0x1235, FALSE), 0);
  DestroyWindow(dialog);
  DestroyWindow(w);
}

TEST_F(SystemMenu, AltSpaceOpensItAndItsCommandsComeAsSysCommands) {
  const HWND w = make_window(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 30, 250, 150, 0, 0, "System");
  const HMENU menu = GetSystemMenu(w, FALSE);
  script({
      [&] {
        ASSERT_EQ(popups().size(), 1u);
        const RECT p = window_rect(popups()[0]);
        POINT client{0, 0};
        ClientToScreen(w, &client);
        EXPECT_EQ(p.top, client.y);  // under the caption's system box
        EXPECT_EQ(GetMenuState(menu, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED, UINT{MF_GRAYED});
        screenshot("system_menu", RECT{20, 20, 300, 200});
        PnvInputKeyPress('N');  // Mi&nimize
      },
  });
  PnvSpyStart();
  PnvInputKey(VK_MENU, TRUE);
  PnvInputKeyPress(VK_SPACE);
  PnvInputKey(VK_MENU, FALSE);
  pump();
  EXPECT_EQ(steps_left(), 0u);
  const std::vector<MenuMessage> got = menu_messages(w);
  const std::vector<MenuMessage> expected = {
      {WM_SYSCOMMAND, SC_KEYMENU, ' '},
      {WM_INITMENU, menu, 0},
      {WM_INITMENUPOPUP, menu, MAKELPARAM(0, 1)},  // the system menu's flag
      // Opened by the keyboard, the first item is selected, greyed or not.
      {WM_MENUSELECT, SC_RESTORE, MAKELPARAM(MF_GRAYED | MF_HILITE | MF_SYSMENU, menu)},
      {WM_MENUSELECT, SC_MINIMIZE, MAKELPARAM(MF_HILITE | MF_SYSMENU, menu)},
      {WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},
      {WM_SYSCOMMAND, SC_MINIMIZE, 0},
  };
  EXPECT_EQ(got, expected) << describe(got);
  EXPECT_TRUE(IsIconic(w));
  DestroyWindow(w);
}

TEST_F(SystemMenu, APressOnTheSystemBoxOpensItAndCloseClosesTheWindow) {
  const HWND w = make_window(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 30, 250, 150, 0, 0, "System");
  const RECT r = window_rect(w);
  POINT client{0, 0};
  ClientToScreen(w, &client);
  const int frame = client.x - r.left;
  const POINT box{static_cast<INT16>(r.left + frame + 5), static_cast<INT16>(r.top + frame + 5)};
  script({
      [&] { PnvInputMouseButton(box.x, box.y, PNV_BUTTON_LEFT, FALSE); },
      [&] {
        ASSERT_EQ(popups().size(), 1u);
        const RECT p = window_rect(popups()[0]);
        const int row = (p.bottom - p.top - 2) / 8;                           // 7 items, the separator half as high
        PnvInputClick(p.left + 20, p.bottom - 1 - row / 2, PNV_BUTTON_LEFT);  // Close, the last item
      },
  });
  PnvInputMouseButton(box.x, box.y, PNV_BUTTON_LEFT, TRUE);
  pump();
  EXPECT_EQ(steps_left(), 0u);
  EXPECT_FALSE(IsWindow(w));
}

}  // namespace
}  // namespace pnv::test

// A window's menu bar driven through the input driver: the frame it adds,
// the keyboard (Alt, arrows, Enter, Escape, mnemonics) and the mouse, with
// owner-drawn, checked, grey and bitmap items and a sub-menu; what the
// owner hears, as tables; and screenshots of the open menus.
#include <algorithm>

#include "fixtures/menu_fixture_ids.h"
#include "menu_test_support.h"

PNV_DECLARE_RESOURCES(menus);

namespace pnv::test {
namespace {

constexpr DWORD kFramed = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
constexpr UINT kHilite = MF_HILITE;
constexpr COLORREF kOwnerSelected = RGB(0, 0, 128);
constexpr COLORREF kOwnerFace = RGB(192, 192, 192);

LPCSTR as_item(DWORD value) { return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(value)); }

struct Drawn {
  UINT id, action, state;
  DWORD data;
  HWND menu;
};

class MenuBar : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // A bitmap in three colours, so a flipped or shifted copy shows.
    const HDC screen = GetDC(0);
    m_bitmap = CreateCompatibleBitmap(screen, 24, 12);
    const HDC dc = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(dc, m_bitmap);
    const COLORREF colours[3] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
      const HBRUSH b = CreateSolidBrush(colours[i]);
      RECT r{static_cast<INT16>(i * 8), 0, static_cast<INT16>(i * 8 + 8), 12};
      FillRect(dc, &r, b);
      DeleteObject(b);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(0, screen);
    hook([this](HWND w, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> { return owner_draw(w, m, lp); });
  }
  void TearDown() override {
    // The menus only name the bitmap; it is the test's to delete.
    DeleteObject(m_bitmap);
    MenuTest::TearDown();
  }

  // Owner-drawn items are 90 x 20: grey, dark blue while selected.
  std::optional<LRESULT> owner_draw(HWND, UINT m, LPARAM lp) {
    if (m == WM_MEASUREITEM) {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      m_measured.push_back(mis->itemID);
      mis->itemWidth = 90;
      mis->itemHeight = 20;
      return TRUE;
    }
    if (m == WM_DRAWITEM) {
      const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      if (dis->CtlType != ODT_MENU) return std::nullopt;
      m_drawn.push_back(Drawn{dis->itemID, dis->itemAction, dis->itemState, dis->itemData, dis->hwndItem});
      const bool selected = (dis->itemState & ODS_SELECTED) != 0;
      const HBRUSH b = CreateSolidBrush(selected ? kOwnerSelected : kOwnerFace);
      FillRect(dis->hDC, &dis->rcItem, b);
      DeleteObject(b);
      char text[32];
      wsprintf(text, "Owner %lX", static_cast<unsigned long>(dis->itemData));
      SetBkMode(dis->hDC, TRANSPARENT);
      SetTextColor(dis->hDC, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
      RECT r = dis->rcItem;
      r.left = static_cast<INT16>(r.left + 4);
      DrawText(dis->hDC, text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
      return TRUE;
    }
    return std::nullopt;
  }

  // "&File": a string, an owner-drawn item, a checked and a grey one, a
  // separator, a bitmap and a sub-menu; "&Edit": one item; "&Help" a
  // command on the bar itself.
  void build() {
    m_bar = CreateMenu();
    m_file = CreatePopupMenu();
    m_sub = CreatePopupMenu();
    m_edit = CreatePopupMenu();
    AppendMenu(m_sub, MF_STRING, 111, "&Deep");
    AppendMenu(m_file, MF_STRING, 101, "&Open\tCtrl+O");
    AppendMenu(m_file, MF_OWNERDRAW, 102, as_item(0xCAFE0001));
    AppendMenu(m_file, MF_STRING | MF_CHECKED, 103, "&Checked");
    AppendMenu(m_file, MF_STRING | MF_GRAYED, 104, "&Grey");
    AppendMenu(m_file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m_file, MF_BITMAP, 105, as_item(m_bitmap));
    AppendMenu(m_file, MF_POPUP, m_sub, "&Sub");
    AppendMenu(m_edit, MF_STRING, 201, "&Undo");
    AppendMenu(m_bar, MF_POPUP, m_file, "&File");
    AppendMenu(m_bar, MF_POPUP, m_edit, "&Edit");
    AppendMenu(m_bar, MF_STRING, 300, "&Help");
  }

  RECT everything() const {
    RECT r = window_rect(m_window);
    for (HWND p : popups()) {
      const RECT pr = window_rect(p);
      UnionRect(&r, &r, &pr);
    }
    InflateRect(&r, 4, 4);
    return r;
  }

  HWND m_window = 0;
  HMENU m_bar = 0, m_file = 0, m_sub = 0, m_edit = 0;
  HBITMAP m_bitmap = 0;
  std::vector<UINT> m_measured;
  std::vector<Drawn> m_drawn;
};

TEST_F(MenuBar, TheBarTakesItsLineFromTheClientAreaAndGoesWithTheWindow) {
  m_window = make_window(kFramed, 10, 10, 240, 160);
  RECT before{}, after{};
  GetClientRect(m_window, &before);
  build();
  ASSERT_TRUE(SetMenu(m_window, m_bar));
  GetClientRect(m_window, &after);
  EXPECT_EQ(before.bottom - after.bottom, GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(GetMenu(m_window), m_bar);
  // A child has no bar; a handle that is no menu is refused.
  const HWND child = make_window(WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, m_window, 5);
  EXPECT_FALSE(SetMenu(child, m_edit));
  EXPECT_FALSE(SetMenu(m_window, 0x1235));
  EXPECT_EQ(GetMenu(m_window), m_bar);
  // Taken off again, the client area is whole; put back, it is drawn.
  ASSERT_TRUE(SetMenu(m_window, 0));
  GetClientRect(m_window, &after);
  EXPECT_EQ(after.bottom, before.bottom);
  ASSERT_TRUE(SetMenu(m_window, m_bar));
  pump();
  const RECT bar = bar_rect(m_window);
  EXPECT_EQ(screen_pixel(bar.right - 3, bar.top + 2), GetSysColor(COLOR_MENU));
  EXPECT_EQ(screen_pixel(bar.right - 3, bar.bottom - 1), GetSysColor(COLOR_WINDOWFRAME));  // the line under it
  // A program may highlight a bar item itself.
  const POINT edit = bar_item_point(m_window, {"File", "Edit", "Help"}, 1);
  ASSERT_TRUE(HiliteMenuItem(m_window, m_bar, 1, MF_BYPOSITION | MF_HILITE));
  EXPECT_EQ(GetMenuState(m_bar, 1, MF_BYPOSITION) & MF_HILITE, UINT{MF_HILITE});
  EXPECT_EQ(screen_pixel(edit.x, bar.top + 1), GetSysColor(COLOR_HIGHLIGHT));
  ASSERT_TRUE(HiliteMenuItem(m_window, m_bar, 1, MF_BYPOSITION | MF_UNHILITE));
  EXPECT_EQ(screen_pixel(edit.x, bar.top + 1), GetSysColor(COLOR_MENU));
  EXPECT_FALSE(HiliteMenuItem(m_window, m_bar, 9, MF_BYPOSITION | MF_HILITE));
  DestroyWindow(m_window);
  EXPECT_EQ(GetMenuItemCount(m_bar), -1);  // destroyed with its window
  EXPECT_EQ(GetMenuItemCount(m_sub), -1);
}

TEST_F(MenuBar, TheKeyboardWalksTheBarAndItsPopUpsAndEnterChooses) {
  m_window = make_window(kFramed, 20, 20, 300, 200, 0, 0, "Keyboard");
  build();
  SetMenu(m_window, m_bar);
  pump();
  int open_height = 0;  // of the first item, measured on the screen
  script({
      [&] { PnvInputKeyPress(VK_DOWN); },  // File opens, Open selected
      [&] {
        ASSERT_EQ(popups().size(), 1u);
        const RECT p = window_rect(popups()[0]);
        const RECT bar = bar_rect(m_window);
        EXPECT_EQ(p.left, bar.left);                           // under its bar item
        EXPECT_EQ(screen_pixel(p.left, p.top), RGB(0, 0, 0));  // the black frame
        while (screen_pixel(p.left + 2, p.top + 1 + open_height) == GetSysColor(COLOR_HIGHLIGHT)) ++open_height;
        PnvInputKeyPress(VK_DOWN);  // the owner-drawn item
      },
      [&] {
        const RECT p = window_rect(popups()[0]);
        EXPECT_EQ(screen_pixel(p.left + 2, p.top + 2), GetSysColor(COLOR_MENU));
        EXPECT_EQ(screen_pixel(p.left + 2, p.top + 1 + open_height + 2), kOwnerSelected);
        PnvInputKeyPress(VK_DOWN);
      },
      [&] { PnvInputKeyPress(VK_DOWN); },  // Grey: it can be selected, not chosen
      [&] {
        PnvInputKeyPress(VK_RETURN);  // nothing on a grey item
      },
      [&] { PnvInputKeyPress(VK_DOWN); },  // over the separator to the bitmap
      [&] {
        screenshot("bar_keyboard_bitmap_selected", everything());
        PnvInputKeyPress(VK_DOWN);
      },
      [&] { PnvInputKeyPress(VK_RIGHT); },  // into the sub-menu
      [&] {
        EXPECT_EQ(popups().size(), 2u);
        screenshot("bar_keyboard_submenu_open", everything());
        PnvInputKeyPress(VK_LEFT);  // back out of it
      },
      [&] {
        EXPECT_EQ(popups().size(), 1u);
        PnvInputKeyPress(VK_UP);
      },
      [&] { PnvInputKeyPress(VK_RETURN); },  // the bitmap item
  });
  PnvSpyStart();
  PnvInputKeyPress(VK_MENU);
  pump();
  EXPECT_EQ(steps_left(), 0u);
  const std::vector<MenuMessage> expected = {
      {WM_SYSCOMMAND, SC_KEYMENU, 0},
      {WM_INITMENU, m_bar, 0},
      {WM_MENUSELECT, m_file, MAKELPARAM(MF_POPUP | kHilite, m_bar)},
      {WM_INITMENUPOPUP, m_file, MAKELPARAM(0, 0)},
      {WM_MENUSELECT, 101, MAKELPARAM(kHilite, m_file)},
      {WM_MENUSELECT, 102, MAKELPARAM(MF_OWNERDRAW | kHilite, m_file)},
      {WM_MENUSELECT, 103, MAKELPARAM(MF_CHECKED | kHilite, m_file)},
      {WM_MENUSELECT, 104, MAKELPARAM(MF_GRAYED | kHilite, m_file)},
      {WM_MENUSELECT, 105, MAKELPARAM(MF_BITMAP | kHilite, m_file)},
      {WM_MENUSELECT, m_sub, MAKELPARAM(MF_POPUP | kHilite, m_file)},
      {WM_INITMENUPOPUP, m_sub, MAKELPARAM(6, 0)},  // its index in File
      {WM_MENUSELECT, 111, MAKELPARAM(kHilite, m_sub)},
      {WM_MENUSELECT, 105, MAKELPARAM(MF_BITMAP | kHilite, m_file)},
      {WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},
      {WM_COMMAND, 105, 0},
  };
  const std::vector<MenuMessage> got = menu_messages(m_window);
  EXPECT_EQ(got, expected) << describe(got);
  // The owner-drawn item was measured once and drawn whole, then for each
  // change of its selection, with its menu and its 32-bit data.
  EXPECT_EQ(m_measured, std::vector<UINT>{102});
  ASSERT_GE(m_drawn.size(), 3u);
  EXPECT_EQ(m_drawn[0].action, UINT{ODA_DRAWENTIRE});
  EXPECT_EQ(m_drawn[0].data, 0xCAFE0001u);
  EXPECT_EQ(m_drawn[0].menu, static_cast<HWND>(m_file));
  EXPECT_EQ(m_drawn[1].action, UINT{ODA_SELECT});
  EXPECT_EQ(m_drawn[1].state, UINT{ODS_SELECTED});
  EXPECT_EQ(m_drawn[2].action, UINT{ODA_SELECT});
  EXPECT_EQ(m_drawn[2].state, 0u);
  // Everything is put back: no pop-up, no capture, no item highlighted.
  EXPECT_TRUE(popups().empty());
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(GetMenuState(m_bar, 0, MF_BYPOSITION), (7u << 8) | MF_POPUP);
  EXPECT_EQ(GetMenuState(m_file, 105, MF_BYCOMMAND), UINT{MF_BITMAP});
  DestroyWindow(m_window);
}

TEST_F(MenuBar, MnemonicsOpenAPopUpOrChooseAndEscapeStepsBack) {
  m_window = make_window(kFramed, 20, 20, 300, 200, 0, 0, "Mnemonics");
  build();
  SetMenu(m_window, m_bar);
  pump();
  // Alt+E opens Edit; Escape closes it, leaving the bar selected; Escape
  // again leaves the menu. Then Alt, F (File), C (Checked) chooses.
  script({
      [&] {
        EXPECT_EQ(popups().size(), 1u);
        PnvInputKeyPress(VK_ESCAPE);
      },
      [&] {
        EXPECT_TRUE(popups().empty());
        EXPECT_EQ(GetMenuState(m_bar, 1, MF_BYPOSITION) & MF_HILITE, UINT{MF_HILITE});
        PnvInputKeyPress(VK_ESCAPE);
      },
  });
  PnvSpyStart();
  PnvInputKey(VK_MENU, TRUE);
  PnvInputKeyPress('E');
  PnvInputKey(VK_MENU, FALSE);
  pump();
  EXPECT_EQ(steps_left(), 0u);
  std::vector<MenuMessage> got = menu_messages(m_window);
  std::vector<MenuMessage> expected = {
      {WM_SYSCOMMAND, SC_KEYMENU, 'e'},
      {WM_INITMENU, m_bar, 0},
      {WM_MENUSELECT, m_edit, MAKELPARAM(MF_POPUP | kHilite, m_bar)},
      {WM_INITMENUPOPUP, m_edit, MAKELPARAM(1, 0)},
      {WM_MENUSELECT, 201, MAKELPARAM(kHilite, m_edit)},
      {WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},
  };
  EXPECT_EQ(got, expected) << describe(got);

  script({[&] { PnvInputKeyPress('F'); }, [&] { PnvInputKeyPress('C'); }});
  PnvSpyClear();
  PnvInputKeyPress(VK_F10);
  pump();
  got = menu_messages(m_window);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), (MenuMessage{WM_COMMAND, 103, 0})) << describe(got);
  EXPECT_EQ(got.front(), (MenuMessage{WM_SYSCOMMAND, SC_KEYMENU, 0})) << describe(got);

  // A mnemonic of a command on the bar chooses it at once; one that no item
  // has opens nothing.
  PnvSpyClear();
  PnvInputKey(VK_MENU, TRUE);
  PnvInputKeyPress('H');
  PnvInputKeyPress('Q');
  PnvInputKey(VK_MENU, FALSE);
  pump();
  got = menu_messages(m_window);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(std::count(got.begin(), got.end(), MenuMessage{WM_COMMAND, 300, 0}), 1) << describe(got);
  EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const MenuMessage& m) { return m.message == WM_INITMENU; }), 1);

  // On the bar, reached with F10, the command's mnemonic chooses it too.
  script({[&] { PnvInputKeyPress('H'); }});
  PnvSpyClear();
  PnvInputKeyPress(VK_F10);
  pump();
  EXPECT_EQ(steps_left(), 0u);
  got = menu_messages(m_window);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), (MenuMessage{WM_COMMAND, 300, 0})) << describe(got);
  DestroyWindow(m_window);
}

TEST_F(MenuBar, TheMouseOpensFromTheBarFollowsThePointerAndAClickChooses) {
  // A pop-up of owner-drawn items only (the kit's kind): rows of 20 pixels.
  m_window = make_window(kFramed, 30, 30, 320, 220, 0, 0, "Mouse");
  m_bar = CreateMenu();
  m_file = CreatePopupMenu();
  m_sub = CreatePopupMenu();
  m_edit = CreatePopupMenu();
  AppendMenu(m_sub, MF_OWNERDRAW, 111, as_item(0x00110000));
  AppendMenu(m_file, MF_OWNERDRAW, 101, as_item(0x00010000));
  AppendMenu(m_file, MF_OWNERDRAW | MF_CHECKED, 102, as_item(0x00020000));
  AppendMenu(m_file, MF_OWNERDRAW | MF_GRAYED, 103, as_item(0x00030000));
  AppendMenu(m_file, MF_OWNERDRAW | MF_POPUP, m_sub, as_item(0x00040000));
  AppendMenu(m_edit, MF_STRING, 201, "&Undo");
  AppendMenu(m_bar, MF_POPUP, m_file, "&File");
  AppendMenu(m_bar, MF_POPUP, m_edit, "&Edit");
  SetMenu(m_window, m_bar);
  pump();
  const std::vector<std::string> labels = {"File", "Edit"};
  const POINT file = bar_item_point(m_window, labels, 0);
  const POINT edit = bar_item_point(m_window, labels, 1);
  auto row = [&](HWND popup, int i) {
    const RECT r = window_rect(popup);
    return POINT{static_cast<INT16>(r.left + 30), static_cast<INT16>(r.top + 1 + 20 * i + 10)};
  };
  script({
      [&] { PnvInputMouseButton(edit.x, edit.y, PNV_BUTTON_LEFT, FALSE); },  // let go on the bar: stays open
      [&] {
        EXPECT_EQ(popups().size(), 1u);
        PnvInputMouseMove(file.x, file.y);  // Edit closes, File opens
      },
      [&] {
        ASSERT_EQ(popups().size(), 1u);
        const RECT p = window_rect(popups()[0]);
        EXPECT_EQ(p.right - p.left, 90 + 2);
        EXPECT_EQ(p.bottom - p.top, 4 * 20 + 2);
        const POINT grey = row(popups()[0], 2);
        PnvInputClick(grey.x, grey.y, PNV_BUTTON_LEFT);  // grey: nothing
      },
      [&] {
        EXPECT_EQ(popups().size(), 1u);
        const POINT sub = row(popups()[0], 3);
        PnvInputMouseMove(sub.x, sub.y);  // the sub-menu opens beside it
      },
      [&] {
        ASSERT_EQ(popups().size(), 2u);
        const RECT outer = window_rect(popups()[1]);
        const RECT inner = window_rect(popups()[0]);
        EXPECT_EQ(inner.left, outer.right - 1);
        screenshot("bar_mouse_owner_drawn", everything());
        const POINT deep = row(popups()[0], 0);
        PnvInputMouseMove(deep.x, deep.y);
      },
      [&] {
        const POINT deep = row(popups()[0], 0);
        PnvInputClick(deep.x, deep.y, PNV_BUTTON_LEFT);
      },
  });
  PnvSpyStart();
  PnvInputMouseButton(edit.x, edit.y, PNV_BUTTON_LEFT, TRUE);
  pump();
  EXPECT_EQ(steps_left(), 0u);
  constexpr UINT kMouse = MF_MOUSESELECT | MF_HILITE;
  const std::vector<MenuMessage> expected = {
      {WM_SYSCOMMAND, SC_MOUSEMENU | HTMENU, MAKELPARAM(edit.x, edit.y)},
      {WM_INITMENU, m_bar, 0},
      {WM_MENUSELECT, m_edit, MAKELPARAM(MF_POPUP | kMouse, m_bar)},
      {WM_INITMENUPOPUP, m_edit, MAKELPARAM(1, 0)},
      {WM_MENUSELECT, m_file, MAKELPARAM(MF_POPUP | kMouse, m_bar)},
      {WM_INITMENUPOPUP, m_file, MAKELPARAM(0, 0)},
      {WM_MENUSELECT, 103, MAKELPARAM(MF_OWNERDRAW | MF_GRAYED | kMouse, m_file)},
      {WM_MENUSELECT, m_sub, MAKELPARAM(MF_OWNERDRAW | MF_POPUP | kMouse, m_file)},
      {WM_INITMENUPOPUP, m_sub, MAKELPARAM(3, 0)},
      {WM_MENUSELECT, 111, MAKELPARAM(MF_OWNERDRAW | kMouse, m_sub)},
      {WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},
      {WM_COMMAND, 111, 0},
  };
  const std::vector<MenuMessage> got = menu_messages(m_window);
  EXPECT_EQ(got, expected) << describe(got);
  EXPECT_TRUE(popups().empty());
  DestroyWindow(m_window);
}

TEST_F(MenuBar, APopUpWindowCarriesABarAndAClickOutsideCancels) {
  // The quick picker's kind of window: a bordered pop-up with a bar and no
  // caption.
  m_window = make_window(WS_POPUP | WS_BORDER | WS_VISIBLE, 100, 100, 160, 120);
  build();
  SetMenu(m_window, m_bar);
  pump();
  const RECT w = window_rect(m_window);
  POINT client{0, 0};
  ClientToScreen(m_window, &client);
  EXPECT_EQ(client.y - w.top, 1 + GetSystemMetrics(SM_CYMENU));
  const POINT edit = bar_item_point(m_window, {"File", "Edit", "Help"}, 1);
  script({
      [&] { PnvInputMouseButton(edit.x, edit.y, PNV_BUTTON_LEFT, FALSE); },
      [&] {
        screenshot("popup_window_bar", everything());
        PnvInputClick(5, 5, PNV_BUTTON_LEFT);  // on the desktop
      },
  });
  PnvSpyStart();
  PnvInputMouseButton(edit.x, edit.y, PNV_BUTTON_LEFT, TRUE);
  pump();
  const std::vector<MenuMessage> got = menu_messages(m_window);
  ASSERT_GE(got.size(), 4u);
  EXPECT_EQ(got[3], (MenuMessage{WM_INITMENUPOPUP, m_edit, MAKELPARAM(1, 0)})) << describe(got);
  EXPECT_EQ(got.back(), (MenuMessage{WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)})) << describe(got);
  EXPECT_TRUE(popups().empty());
  const RECT bar = bar_rect(m_window);
  EXPECT_EQ(screen_pixel(bar.left + 1, bar.top + 1), GetSysColor(COLOR_MENU));  // the bar drawn, not highlighted
  DestroyWindow(m_window);
}

TEST_F(MenuBar, ATemplatesBarKeepsItsHelpItemAtTheRightAndItsColumns) {
  const HINSTANCE instance = PNV_RESOURCE_HOOK(menus)("MENUBAR");
  ASSERT_NE(instance, 0);
  m_window = make_window(kFramed, 20, 20, 320, 200, 0, 0, "Template");
  m_bar = LoadMenu(instance, MAKEINTRESOURCE(IDM_EDITOR));
  ASSERT_NE(m_bar, 0);
  SetMenu(m_window, m_bar);
  pump();
  // A click on the bar's right end reaches the help item, a command: the
  // release over it chooses it.
  const RECT bar = bar_rect(m_window);
  const POINT help{static_cast<INT16>(bar.right - 8), static_cast<INT16>((bar.top + bar.bottom) / 2)};
  script({[&] { PnvInputMouseButton(help.x, help.y, PNV_BUTTON_LEFT, FALSE); }});
  PnvSpyStart();
  PnvInputMouseButton(help.x, help.y, PNV_BUTTON_LEFT, TRUE);
  pump();
  std::vector<MenuMessage> got = menu_messages(m_window);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), (MenuMessage{WM_COMMAND, IDM_HELP, 0})) << describe(got);

  // Zoom's second item starts a column (MENUBARBREAK): the pop-up is one
  // row high. Enter chooses the item the keyboard reached.
  int row = 0, zoom_height = 0;
  script({
      [&] { PnvInputKeyPress(VK_RIGHT); },  // Edit
      [&] { PnvInputKeyPress(VK_DOWN); },   // opens it on Undo
      [&] {
        const RECT edit = window_rect(popups().at(0));
        row = (edit.bottom - edit.top - 2) / 3;
        PnvInputKeyPress(VK_UP);  // round to Zoom, the last
      },
      [&] { PnvInputKeyPress(VK_RIGHT); },  // opens Zoom on In
      [&] {
        ASSERT_EQ(popups().size(), 2u);
        const RECT zoom = window_rect(popups()[0]);
        zoom_height = zoom.bottom - zoom.top;
        RECT area = window_rect(m_window);
        UnionRect(&area, &area, &zoom);
        screenshot("template_bar_columns", area);
        PnvInputKeyPress(VK_RIGHT);  // no sub-menu here: on to the next bar item
      },
      [&] {
        EXPECT_EQ(popups().size(), 0u);  // Help is a command: nothing drops down
        EXPECT_EQ(GetMenuState(m_bar, 2, MF_BYPOSITION) & MF_HILITE, UINT{MF_HILITE});
        PnvInputKeyPress(VK_RETURN);
      },
  });
  PnvSpyClear();
  PnvInputKeyPress(VK_F10);
  pump();
  EXPECT_EQ(steps_left(), 0u);
  EXPECT_GT(row, 0);
  EXPECT_EQ(zoom_height, row + 2);
  got = menu_messages(m_window);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), (MenuMessage{WM_COMMAND, IDM_HELP, 0})) << describe(got);
  DestroyWindow(m_window);
  PnvUnregisterModule(instance);
}

}  // namespace
}  // namespace pnv::test

// Owner-drawn menus: the copy of a menu with its item data, how its items
// measure, and the copy tracked as a pop-up and drawn in the kit's look.
#include <string>
#include <vector>

#include "ctlclass_fixture.h"
#include "kit/ui_init_steps.h"
#include "kit_look.h"
#include "ondrmenu.h"
#include "testsupport_menus.h"

namespace pnv::test {
namespace {

constexpr UINT kNoItem = static_cast<UINT>(-1);

std::vector<DWORD> g_measured;  // item data of every WM_MEASUREITEM
std::vector<UINT> g_draw_actions;
WNDPROC g_kit_parent = nullptr;

LRESULT CALLBACK menu_owner(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MEASUREITEM) {
    // The record is packed: read the field by value, never by reference.
    const DWORD data = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemData;
    g_measured.push_back(data);
    return ONDPROCESSMESSAGES(w, message, wparam, lparam);
  }
  if (message == WM_DRAWITEM && reinterpret_cast<DRAWITEMSTRUCT*>(lparam)->CtlType == ODT_MENU) {
    g_draw_actions.push_back(reinterpret_cast<DRAWITEMSTRUCT*>(lparam)->itemAction);
    return ONDPROCESSMESSAGES(w, message, wparam, lparam);
  }
  return CallWindowProc(g_kit_parent, w, message, wparam, lparam);
}

class OwnerDrawMenuTest : public CtlClassTest {
 protected:
  void SetUp() override {
    CtlClassTest::SetUp();
    if (HasFatalFailure()) return;
    m_menus_before = PnvMenuCount();
    g_measured.clear();
    g_draw_actions.clear();
    g_kit_parent = reinterpret_cast<WNDPROC>(
        static_cast<uintptr_t>(SetWindowLong(parent(), GWL_WNDPROC, PNV_PROC_LONG(menu_owner))));
    m_inner = CreatePopupMenu();
    AppendMenu(m_inner, MF_STRING, 20, "Inner");
    AppendMenu(m_inner, MF_STRING | MF_CHECKED, 21, "Inner checked");
    m_source = CreatePopupMenu();
    AppendMenu(m_source, MF_STRING, 0, "Tools");  // a title
    AppendMenu(m_source, MF_STRING, 10, "&Open");
    AppendMenu(m_source, MF_STRING | MF_CHECKED, 11, "Grid");
    AppendMenu(m_source, MF_STRING | MF_GRAYED, 12, "Print");
    AppendMenu(m_source, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m_source, MF_POPUP, m_inner, "More");
  }
  void TearDown() override {
    PnvSetModalIdleHook(nullptr, nullptr);
    if (m_copy != 0) DestroyMenu(m_copy);
    DestroyMenu(m_source);
    EXPECT_EQ(PnvMenuCount(), m_menus_before) << "menus left behind";
    CtlClassTest::TearDown();
  }
  static MEASUREITEMSTRUCT measured(HMENU menu, UINT position) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_MENU;
    mis.itemData = MAKELONG(menu, position);
    ONDPROCESSMESSAGES(0, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    return mis;
  }
  static HWND open_popup() {
    for (HWND w = GetTopWindow(0); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
      char name[16] = "";
      GetClassName(w, name, sizeof name);
      if (std::string(name) == "#32768" && IsWindowVisible(w)) return w;
    }
    return 0;
  }
  DWORD m_menus_before = 0;
  HMENU m_source = 0;
  HMENU m_inner = 0;
  HMENU m_copy = 0;
};

TEST_F(OwnerDrawMenuTest, TheCopyMirrorsTheMenuWithOwnerDrawnItems) {
  m_copy = ONDCREATEOWNERDRAWMENU(m_source);
  ASSERT_NE(m_copy, 0);
  struct Expected {
    UINT id;
    UINT flags;  // besides MF_OWNERDRAW
  };
  const Expected items[] = {{0, 0}, {10, 0}, {11, MF_CHECKED}, {12, MF_GRAYED}, {0, 0}, {kNoItem, MF_POPUP}};
  ASSERT_EQ(GetMenuItemCount(m_copy), static_cast<int>(std::size(items)));
  for (UINT i = 0; i < std::size(items); ++i) {
    EXPECT_EQ(GetMenuItemID(m_copy, static_cast<int>(i)), items[i].id) << "position " << i;
    const UINT state = GetMenuState(m_copy, i, MF_BYPOSITION) & 0xFF;
    EXPECT_EQ(state & ~static_cast<UINT>(MF_OWNERDRAW & 0xFF), items[i].flags) << "position " << i;
  }
  const HMENU inner_copy = GetSubMenu(m_copy, 5);
  ASSERT_NE(inner_copy, 0);
  EXPECT_NE(inner_copy, m_inner);
  EXPECT_EQ(GetMenuItemCount(inner_copy), 2);
  EXPECT_EQ(GetMenuItemID(inner_copy, 1), 21U);
  EXPECT_EQ(ONDCREATEOWNERDRAWMENU(0), 0);
}

TEST_F(OwnerDrawMenuTest, ItemsMeasureFromTheirSourceInTheDialogFont) {
  const auto& marks = pnv::utl::kit::menu_bitmaps();
  ASSERT_GT(marks.width, 0);
  HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, CTLCLASS_GETDIALOGFONT());
  const DWORD open = GetTextExtent(dc, "&Open", 5);
  const DWORD tools = GetTextExtent(dc, "Tools", 5);
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  const int line = std::max<int>(HIWORD(open), marks.height) + 4;
  struct Case {
    UINT position;
    UINT width, height;
  };
  const Case cases[] = {
      {0, static_cast<UINT>(LOWORD(tools) + 4), static_cast<UINT>(line)},                   // title
      {1, static_cast<UINT>(LOWORD(open) + 2 * marks.width + 8), static_cast<UINT>(line)},  // entry
      {4, 9, 9},                                                                            // separator
  };
  for (const Case& c : cases) {
    const MEASUREITEMSTRUCT mis = measured(m_source, c.position);
    EXPECT_EQ(mis.itemWidth, c.width) << "position " << c.position;
    EXPECT_EQ(mis.itemHeight, c.height) << "position " << c.position;
  }
  // A position the source does not have measures nothing.
  EXPECT_EQ(measured(m_source, 40).itemWidth, 0U);
}

TEST_F(OwnerDrawMenuTest, ItemsOfOtherKindsAreLeftAlone) {
  MemoryCanvas canvas(40, 20, RGB(10, 20, 30));
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_LISTBOX;
  dis.itemAction = ODA_DRAWENTIRE;
  dis.hDC = canvas.dc();
  dis.rcItem = RECT{0, 0, 40, 20};
  dis.itemData = MAKELONG(m_source, 1);
  EXPECT_EQ(ONDPROCESSMESSAGES(0, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis)), 0);
  EXPECT_EQ(canvas.at(5, 5), RGB(10, 20, 30));
  dis.CtlType = ODT_MENU;
  dis.itemAction = ODA_FOCUS;
  ONDPROCESSMESSAGES(0, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  EXPECT_EQ(canvas.at(5, 5), RGB(10, 20, 30)) << "focus changes draw nothing";
  dis.itemAction = ODA_DRAWENTIRE;
  ONDPROCESSMESSAGES(0, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  EXPECT_EQ(canvas.at(5, 5), RGB(192, 192, 192)) << "a menu item drawn on the face";
}

TEST_F(OwnerDrawMenuTest, TheTrackedCopyIsDrawnInTheKitsLookAndChoosesByTheSourcesIds) {
  m_copy = ONDCREATEOWNERDRAWMENU(m_source);
  ASSERT_NE(m_copy, 0);
  POINT at{30, 30};
  ClientToScreen(parent(), &at);
  struct Script {
    int step = 0;
    RECT area{};
  } script;
  PnvSetModalIdleHook(
      [](void* context, HWND) -> BOOL {
        auto* s = static_cast<Script*>(context);
        const HWND popup = open_popup();
        if (popup == 0) return TRUE;
        GetWindowRect(popup, &s->area);
        switch (s->step++) {
          case 0:
            expect_screen_look("ondrmenu_popup", s->area);
            PnvInputKeyPress(VK_DOWN);  // the title, then Open
            PnvInputKeyPress(VK_DOWN);
            return TRUE;
          case 1:
            expect_screen_look("ondrmenu_popup_open_selected", s->area);
            PnvInputKeyPress(VK_RETURN);
            return FALSE;
          default:
            return FALSE;
        }
      },
      &script);
  EXPECT_TRUE(TrackPopupMenu(m_copy, TPM_LEFTALIGN, at.x, at.y, 0, parent(), nullptr));
  pump();
  EXPECT_EQ(script.step, 2);
  // Each item was measured once with its (source, position) data.
  std::vector<DWORD> expected;
  for (UINT i = 0; i < 6; ++i) expected.push_back(MAKELONG(m_source, i));
  EXPECT_EQ(g_measured, expected);
  EXPECT_FALSE(g_draw_actions.empty());
  ASSERT_FALSE(commands().empty());
  EXPECT_EQ(commands().back().id, 10);
}

}  // namespace
}  // namespace pnv::test

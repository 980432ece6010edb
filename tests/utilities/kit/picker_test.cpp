// The quick picker driven through the input driver while its modal loop
// waits: picking with the mouse and the keys, scrolling, "More...", the
// menu bar's commands, cancelling by a click outside, and its look.
#include <functional>
#include <vector>

#include "ctlclass_fixture.h"
#include "foundation/library_instance.h"
#include "kit/picker_record.h"
#include "kit_look.h"
#include "quickpicker.h"

namespace pnv::test {
namespace {

using pnv::utl::kit::picker_first_visible;
using pnv::utl::kit::picker_index_at_release;
using pnv::utl::kit::picker_scroll_max;
using pnv::utl::kit::PickerRecord;

TEST(PickerRecordTest, TheSelectionsRowIsTheLastVisibleRow) {
  struct Case {
    int selection, columns, rows;
    int16_t first;
  };
  const Case cases[] = {{17, 4, 4, 4}, {3, 4, 4, 0}, {12, 4, 4, 0}, {13, 4, 4, 0}, {16, 4, 4, 4}, {39, 5, 2, 30}};
  for (const Case& c : cases)
    EXPECT_EQ(picker_first_visible(c.selection, c.columns, c.rows), c.first) << "selection " << c.selection;
  PickerRecord r;
  r.count = 20;
  EXPECT_EQ(picker_scroll_max(r), 2);
  r.count = 8;
  EXPECT_EQ(picker_scroll_max(r), 0);
}

TEST(PickerRecordTest, AReleaseOutsideTheGridPicksNothing) {
  PickerRecord r;
  r.grid_width = 120;
  r.grid_height = 80;
  r.first_visible = 8;
  EXPECT_EQ(picker_index_at_release(r, POINT{0, 0}), 8);
  EXPECT_EQ(picker_index_at_release(r, POINT{119, 79}), 8 + 15);
  EXPECT_EQ(picker_index_at_release(r, POINT{-3, 10}), -1);
  EXPECT_EQ(picker_index_at_release(r, POINT{120, 10}), -1);
  EXPECT_EQ(picker_index_at_release(r, POINT{10, 80}), -1);
  EXPECT_EQ(picker_index_at_release(r, POINT{10, -1}), -1);
}

COLORREF item_colour(int index) { return RGB(index * 6, 250 - index * 6, (index % 3) * 100); }

constexpr DWORD kUser = 0x12345678;
std::vector<int> g_drawn;  // items drawn with the caller's value

void CALLBACK draw_item(HDC dc, RECT FAR* rect, INT16 index, DWORD user) {
  const HBRUSH brush = CreateSolidBrush(item_colour(index));
  FillRect(dc, rect, brush);
  DeleteObject(brush);
  if (user == kUser) g_drawn.push_back(index);
}

WNDPROC g_kit_parent = nullptr;
std::vector<Note> g_dropping;

LRESULT CALLBACK owner_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == QUICKPICKER_MENU_DROPPING) g_dropping.push_back({message, wparam, LOWORD(lparam), HIWORD(lparam)});
  return CallWindowProc(g_kit_parent, w, message, wparam, lparam);
}

struct Options {
  int count = 20;
  int selection = 0;
  int columns = 4;
  int rows = 4;
  bool live = false;
  bool more = false;
  HMENU menu = 0;
};

class PickerTest : public CtlClassTest {
 protected:
  // The dialog manager keeps a dialog template loaded once it has used it;
  // loading it before the first test keeps that out of the leak count.
  static void SetUpTestSuite() {
    const HINSTANCE library = pnv::utl::library_instance();
    LoadResource(library, FindResource(library, MAKEINTRESOURCE(3300), RT_DIALOG));
  }
  void SetUp() override {
    CtlClassTest::SetUp();
    if (HasFatalFailure()) return;
    g_dropping.clear();
    g_drawn.clear();
    g_kit_parent = reinterpret_cast<WNDPROC>(
        static_cast<uintptr_t>(SetWindowLong(parent(), GWL_WNDPROC, PNV_PROC_LONG(owner_proc))));
    m_button = make("Button", "Fill", BS_PUSHBUTTON, 20, 20, 60, 24, 300);
    m_preview = make("Static", "", SS_LEFT, 200, 20, 40, 40, 301);
    pump();
  }
  void TearDown() override {
    PnvSetModalIdleHook(nullptr, nullptr);
    CtlClassTest::TearDown();
  }
  // Runs the picker; each step runs once the picker's loop is idle, with
  // the picker's window.
  int run(const Options& o, std::vector<std::function<void(HWND)>> steps) {
    m_steps = std::move(steps);
    m_next = 0;
    PnvSetModalIdleHook(
        [](void* context, HWND modal) -> BOOL {
          auto* self = static_cast<PickerTest*>(context);
          if (self->m_next >= self->m_steps.size()) {
            // A picker still open after the script is a failure; end it.
            ADD_FAILURE() << "the picker is still open";
            PnvInputKeyPress(VK_ESCAPE);
            return FALSE;
          }
          self->m_picker = modal;
          self->m_steps[self->m_next++](modal);
          return TRUE;
        },
        this);
    RECT anchor;
    GetWindowRect(m_button, &anchor);
    POINT tl{anchor.left, anchor.top};
    POINT br{anchor.right, anchor.bottom};
    ScreenToClient(parent(), &tl);
    ScreenToClient(parent(), &br);
    const RECT a{tl.x, tl.y, br.x, br.y};
    const int result = UI_QUICKPICKER(parent(), m_preview, &a, 120, 120, static_cast<INT16>(o.columns),
                                      static_cast<INT16>(o.rows), draw_item, kUser, static_cast<INT16>(o.count),
                                      static_cast<INT16>(o.selection), o.live, o.more, o.menu, 0, 0, 1);
    PnvSetModalIdleHook(nullptr, nullptr);
    pump();
    return result;
  }
  // The centre of visible cell (row, column) on the screen.
  static POINT cell(HWND picker, int row, int column) {
    const HWND grid = GetDlgItem(picker, 3302);
    RECT r;
    GetClientRect(grid, &r);
    POINT p{static_cast<INT16>(column * (r.right / 4) + r.right / 8),
            static_cast<INT16>(row * (r.bottom / 4) + r.bottom / 8)};
    ClientToScreen(grid, &p);
    return p;
  }
  static void click_at(POINT p) {
    PnvInputMouseButton(p.x, p.y, PNV_BUTTON_LEFT, TRUE);
    PnvInputMouseButton(p.x, p.y, PNV_BUTTON_LEFT, FALSE);
    PnvClockAdvance(1000);
  }
  static void look_at(HWND picker, const char* name) {
    UpdateWindow(picker);
    RECT r;
    GetWindowRect(picker, &r);
    expect_screen_look(name, r);
  }
  HWND m_button = 0;
  HWND m_preview = 0;
  HWND m_picker = 0;
  std::vector<std::function<void(HWND)>> m_steps;
  size_t m_next = 0;
};

TEST_F(PickerTest, AClickPicksTheItemAndThePopUpDropsBelowTheAnchor) {
  RECT placed{};
  const int result = run({}, {[&](HWND p) {
                           GetWindowRect(p, &placed);
                           look_at(p, "picker_plain");
                           click_at(cell(p, 1, 2));
                         }});
  EXPECT_EQ(result, 6);
  RECT anchor;
  GetWindowRect(m_button, &anchor);
  EXPECT_EQ(placed.left, (anchor.left + anchor.right) / 2);
  EXPECT_EQ(placed.top, anchor.bottom);
  EXPECT_FALSE(IsWindow(m_picker)) << "the pop-up is gone";
  // Every visible item was drawn by the callback.
  for (int i = 0; i < 16; ++i) EXPECT_NE(std::find(g_drawn.begin(), g_drawn.end(), i), g_drawn.end()) << i;
}

TEST_F(PickerTest, AReleaseOverAnEmptyCellKeepsThePickerOpen) {
  bool open_after = false;
  const int result = run({.count = 6}, {[&](HWND p) { click_at(cell(p, 2, 1)); },
                                        [&](HWND p) {
                                          open_after = IsWindowVisible(p) != 0;
                                          look_at(p, "picker_six_items");
                                          PnvInputKeyPress(VK_ESCAPE);
                                        }});
  EXPECT_TRUE(open_after);
  EXPECT_EQ(result, -1);
}

TEST_F(PickerTest, LivePreviewDrawsTheItemUnderThePointerIntoThePreviewWindow) {
  COLORREF shown = 0;
  const int result = run({.live = true}, {[&](HWND p) {
                                            const POINT at = cell(p, 0, 3);
                                            PnvInputMouseButton(at.x, at.y, PNV_BUTTON_LEFT, TRUE);
                                          },
                                          [&](HWND p) {
                                            const POINT at = cell(p, 2, 0);
                                            PnvInputMouseMove(at.x, at.y);
                                          },
                                          [&](HWND p) {
                                            HDC dc = GetDC(m_preview);
                                            shown = GetPixel(dc, 5, 5);
                                            ReleaseDC(m_preview, dc);
                                            look_at(p, "picker_dragged_to_8");
                                            const POINT at = cell(p, 2, 0);
                                            PnvInputMouseButton(at.x, at.y, PNV_BUTTON_LEFT, FALSE);
                                          }});
  EXPECT_EQ(result, 8);
  EXPECT_EQ(shown, item_colour(8)) << "the preview moved to (3, 3) of the preview window";
}

TEST_F(PickerTest, WithAMenuAClickOnlySelectsAndEnterOrADoubleClickPicks) {
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_STRING, 500, "Edit");
  const int by_enter = run({.menu = bar}, {[&](HWND p) { click_at(cell(p, 0, 1)); },
                                           [&](HWND p) {
                                             look_at(p, "picker_menu_bar");
                                             PnvInputKeyPress(VK_RETURN);
                                           }});
  EXPECT_EQ(by_enter, 1);
  const int by_double = run({.menu = bar}, {[&](HWND p) {
                              const POINT at = cell(p, 3, 3);
                              PnvInputClick(at.x, at.y, PNV_BUTTON_LEFT);
                              PnvInputClick(at.x, at.y, PNV_BUTTON_LEFT);
                            }});
  EXPECT_EQ(by_double, 15);
  EXPECT_EQ(GetMenu(parent()), 0);
  EXPECT_EQ(GetMenuItemCount(bar), 1) << "the caller's menu outlives the pop-up";
  DestroyMenu(bar);
}

TEST_F(PickerTest, AMenuCommandGoesToTheOwnerWithTheSelection) {
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_STRING, 500, "Edit");
  notes().clear();
  const int result = run({.selection = 5, .menu = bar}, {[&](HWND p) { PostMessage(p, WM_COMMAND, 500, 0); }});
  EXPECT_EQ(result, -1);
  const std::vector<Note> expected{{WM_COMMAND, 500, 5, 0}};
  EXPECT_EQ(notes(), expected);
  DestroyMenu(bar);
}

TEST_F(PickerTest, TheMenuBarTellsTheOwnerBeforeDroppingAndItsCommandsGoToTheOwner) {
  HMENU bar = CreateMenu();
  HMENU edit = CreatePopupMenu();
  AppendMenu(edit, MF_STRING, 501, "Swap");
  AppendMenu(bar, MF_POPUP, edit, "Edit");
  notes().clear();
  const int result = run({.selection = 7, .menu = bar},
                         {[&](HWND p) {
                            RECT w;
                            GetWindowRect(p, &w);
                            POINT client{0, 0};
                            ClientToScreen(p, &client);
                            // The middle of "Edit" on the bar, just above the client area.
                            click_at(POINT{static_cast<INT16>(w.left + 12),
                                           static_cast<INT16>(client.y - GetSystemMetrics(SM_CYMENU) / 2)});
                          },
                          [&](HWND) {
                            PnvInputKeyPress(VK_DOWN);
                            PnvInputKeyPress(VK_RETURN);
                          }});
  EXPECT_EQ(result, -1);
  const std::vector<Note> dropping{{QUICKPICKER_MENU_DROPPING, 0, 7, 0}};
  EXPECT_EQ(g_dropping, dropping);
  const std::vector<Note> commands{{WM_COMMAND, 501, 7, 0}};
  EXPECT_EQ(notes(), commands);
  DestroyMenu(bar);
}

TEST_F(PickerTest, MoreAnswersMinusTheSelectionMinusThree) {
  const int result =
      run({.selection = 5, .more = true}, {[&](HWND p) {
            look_at(p, "picker_more");
            RECT r;
            GetWindowRect(GetDlgItem(p, 3303), &r);
            click_at(POINT{static_cast<INT16>((r.left + r.right) / 2), static_cast<INT16>((r.top + r.bottom) / 2)});
          }});
  EXPECT_EQ(result, -8);
}

TEST_F(PickerTest, DraggingBelowTheGridScrollsALineAndTheScrollBarPages) {
  int first_after_drag = -1;
  const int result = run({.count = 40}, {[&](HWND p) {
                                           const POINT at = cell(p, 3, 0);
                                           PnvInputMouseButton(at.x, at.y, PNV_BUTTON_LEFT, TRUE);
                                           RECT g;
                                           GetWindowRect(GetDlgItem(p, 3302), &g);
                                           PnvInputMouseMove(at.x, g.bottom + 5);
                                         },
                                         [&](HWND p) {
                                           first_after_drag = GetScrollPos(GetDlgItem(p, 3301), SB_CTL);
                                           look_at(p, "picker_scrolled_a_row");
                                           const POINT at = cell(p, 3, 1);
                                           PnvInputMouseMove(at.x, at.y);
                                           PnvInputMouseButton(at.x, at.y, PNV_BUTTON_LEFT, FALSE);
                                         }});
  EXPECT_EQ(first_after_drag, 1);
  EXPECT_EQ(result, 4 + 12 + 1);
}

TEST_F(PickerTest, TheScrollBarsArrowScrollsAndTheRangeStopsAtTheLastRow) {
  std::vector<int> positions;
  const int result =
      run({.count = 20, .selection = 17}, {[&](HWND p) {
            const HWND bar = GetDlgItem(p, 3301);
            positions.push_back(GetScrollPos(bar, SB_CTL));
            RECT r;
            GetWindowRect(bar, &r);
            const POINT down{static_cast<INT16>((r.left + r.right) / 2), static_cast<INT16>(r.bottom - 3)};
            const POINT up{static_cast<INT16>((r.left + r.right) / 2), static_cast<INT16>(r.top + 3)};
            click_at(down);  // already at the last row
            PnvPumpMessages(100);
            positions.push_back(GetScrollPos(bar, SB_CTL));
            click_at(up);
            PnvPumpMessages(100);
            positions.push_back(GetScrollPos(bar, SB_CTL));
            click_at(cell(p, 0, 0));
          }});
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(result, 4);
}

TEST_F(PickerTest, AClickOutsideThePopUpCancelsIt) {
  const HWND other = CreateWindow("KitTestParent", "Other", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 400, 300, 200, 120,
                                  0, 0, 0, nullptr);
  ASSERT_NE(other, 0);
  const int result = run({}, {[&](HWND) {
                           POINT p{50, 50};
                           ClientToScreen(other, &p);
                           click_at(p);
                         }});
  EXPECT_EQ(result, -1);
  DestroyWindow(other);
}

TEST_F(PickerTest, APickerWhoseRecordCannotBeMadeEndsAsCancelled) {
  PnvFaultArm(PNV_FAULT_ALLOC, 1, TRUE);
  const int result = run({}, {});
  PnvFaultDisarm();
  EXPECT_EQ(result, -1);
}

TEST_F(PickerTest, ZeroColumnsAndRowsMeanFourByFour) {
  const int result = run({.count = 20, .columns = 0, .rows = 0}, {[&](HWND p) { click_at(cell(p, 3, 3)); }});
  EXPECT_EQ(result, 15);
}

}  // namespace
}  // namespace pnv::test

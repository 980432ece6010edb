// Roll-up windows through the display driver: rolling up and down one step
// a tick, the columns, the menu box, dragging one out of its column, and
// what the host's main window is told.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "display_input.h"
#include "kit_fixture.h"
#include "picture_hashes.h"
#include "rollup_dialog_ids.h"
#include "rollups.h"
#include "test_output.h"
#include "testsupport.h"
#include "uikit.h"

PNV_DECLARE_RESOURCES(rollup_dialogs);

namespace pnv::test {
namespace {

ROLLUPSET* g_set = nullptr;
std::vector<int>* g_heights = nullptr;

BOOL CALLBACK tool_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SIZE && g_heights != nullptr) {
    RECT r;
    GetWindowRect(dialog, &r);
    g_heights->push_back(r.bottom - r.top);
  }
  return ROLDEFROLLUPPROC(g_set, dialog, message, wparam, lparam);
}

struct HostMessage {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  bool operator==(const HostMessage&) const = default;
};

class RollupTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_EQ(UI_INIT(), 1);
    m_instance = PNV_RESOURCE_HOOK(rollup_dialogs)("ROLLTEST");
    ASSERT_NE(m_instance, 0);
    for (int i = 0; i < 5; ++i) {
      m_entries[i] = ROLLUPENTRY{};
      m_entries[i].id = IDD_ROLLUP_TOOL;
    }
    m_set = ROLLUPSET{};
    m_set.manager = 1;
    m_set.count = 1;
    m_set.main_window = parent();
    // The main window keeps to the top-left corner, clear of the roll-ups:
    // activating it brings it above them on this display.
    SetWindowPos(parent(), 0, 0, 0, 100, 80, SWP_NOZORDER);
    m_set.area[0] = 150;
    m_set.area[1] = 100;
    m_set.area[2] = 600;
    m_set.area[3] = 400;
    m_set.entries = m_entries;
    g_set = &m_set;
    ASSERT_EQ(ROLINITROLLUPARRAY(&m_set), 1);
  }
  void TearDown() override {
    PnvClockSetStep(0);
    ROLSHUTDOWNROLLUPMANAGER(&m_set);
    g_heights = nullptr;
    g_set = nullptr;
    UI_SHUTDOWN();
    KitTest::TearDown();
  }

  // Opens entry index as a tool window of the given full height whose
  // title bar is 18 pixels high (a title height of 20).
  HWND open(int index, int height, DWORD help = 0) {
    HWND w = ROLCREATEROLLUP(&m_set, m_instance, parent(), tool_proc, m_entries[index].id, help);
    EXPECT_NE(w, 0);
    if (w == 0) return 0;
    for (int id : {ROL_ID_MENUBOX, ROL_ID_ROLL}) {
      RECT c;
      GetWindowRect(GetDlgItem(w, id), &c);
      SetWindowPos(GetDlgItem(w, id), 0, 0, 0, c.right - c.left, 18, SWP_NOMOVE | SWP_NOZORDER);
    }
    RECT r;
    GetWindowRect(w, &r);
    if (!ROLISROLLUPMINIMIZED(&m_set, m_entries[index].id))
      SetWindowPos(w, 0, 200, 200, r.right - r.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
    pump();
    return w;
  }

  static POINT centre_of(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return POINT{static_cast<INT16>((r.left + r.right) / 2), static_cast<INT16>((r.top + r.bottom) / 2)};
  }
  void click(HWND window) {
    const POINT p = centre_of(window);
    PnvInputClick(p.x, p.y, 0);
    pump();
  }

  std::vector<HostMessage> host_messages() {
    PNVSPYRECORD records[2000];
    const DWORD n = std::min<DWORD>(PnvSpyRead(records, 2000), 2000);
    std::vector<HostMessage> out;
    for (DWORD i = 0; i < n; ++i) {
      const PNVSPYRECORD& r = records[i];
      const bool ours = r.message >= 0x5000 && r.message <= 0x50FF && r.message != ROL_MSG_POINTER;
      const bool delivered = r.kind == PNV_SPY_SENT || r.kind == PNV_SPY_POSTED;
      if (r.hwnd == parent() && (ours || r.message == WM_KEYDOWN) && delivered)
        out.push_back({r.message, r.wParam, r.lParam});
    }
    return out;
  }

  void expect_picture(const char* name, HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    const std::filesystem::path picture = test_output_dir("kit") / (std::string(name) + ".png");
    PnvDisplayScreenshotRect(picture.string().c_str(), &r);
    expect_listed_hash(PNV_ROLLUP_HASHES, name, screen_pixels_hash(r), picture);
  }

  HINSTANCE m_instance = 0;
  ROLLUPENTRY m_entries[5]{};
  ROLLUPSET m_set{};
};

TEST_F(RollupTest, TheRecordsHaveTheHostsLayout) {
  EXPECT_EQ(sizeof(ROLLUPENTRY), 28u);
  EXPECT_EQ(offsetof(ROLLUPENTRY, last_rect), 12u);
  EXPECT_EQ(offsetof(ROLLUPENTRY, help_context), 22u);
  EXPECT_EQ(offsetof(ROLLUPENTRY, flags), 26u);
  EXPECT_EQ(offsetof(ROLLUPSET, entries), 18u);
  EXPECT_EQ(m_entries[0].last_rect[0], -1);
  EXPECT_EQ(m_entries[0].last_rect[2], -1);
}

TEST_F(RollupTest, ANullSetOrNoneOpenAnswersNothing) {
  EXPECT_EQ(ROLINITROLLUPARRAY(nullptr), 0);
  EXPECT_EQ(ROLCREATEROLLUP(nullptr, m_instance, parent(), tool_proc, IDD_ROLLUP_TOOL, 0), 0);
  EXPECT_EQ(ROLDESTROYROLLUP(&m_set, IDD_ROLLUP_TOOL), 0);
  EXPECT_EQ(ROLGETROLLUPID(&m_set, parent()), -1);
  EXPECT_EQ(ROLISANYROLLUPON(&m_set), 0);
  RECT r{};
  EXPECT_EQ(ROLGETLASTRECT(&m_set, IDD_ROLLUP_TOOL, &r), 0);
  PnvSpyStart();
  EXPECT_EQ(ROLSENDROLLUPMESSAGE(&m_set, 0, WM_USER, 1, 2), 0);
  PNVSPYRECORD records[4];
  EXPECT_EQ(PnvSpyRead(records, 4), 0u);
  PnvSpyStop();
}

TEST_F(RollupTest, RollsUpAndDownOneStepATickFromTheRollButton) {
  HWND w = open(0, 200);
  ASSERT_NE(w, 0);
  ASSERT_EQ(GetSystemMetrics(SM_CYBORDER), 1);
  PnvClockSetStep(1);  // every read of the tick count is a new tick
  std::vector<int> heights;
  g_heights = &heights;
  click(GetDlgItem(w, ROL_ID_ROLL));
  EXPECT_EQ(heights, (std::vector<int>{200, 149, 85, 20}));
  EXPECT_TRUE(ROLISROLLUPMINIMIZED(&m_set, IDD_ROLLUP_TOOL));
  expect_picture("rollup_rolled_up", w);
  heights.clear();
  click(GetDlgItem(w, ROL_ID_ROLL));
  EXPECT_EQ(heights, (std::vector<int>{20, 26, 45, 77, 122, 180, 200}));
  EXPECT_FALSE(ROLISROLLUPMINIMIZED(&m_set, IDD_ROLLUP_TOOL));
  expect_picture("rollup_full_size", w);
}

TEST_F(RollupTest, OpeningAndPointingTellTheHost) {
  PnvSpyStart();
  HWND w = ROLCREATEROLLUP(&m_set, m_instance, parent(), tool_proc, IDD_ROLLUP_TOOL, 0x12345);
  ASSERT_NE(w, 0);
  pump();
  EXPECT_EQ(host_messages(), (std::vector<HostMessage>{{ROL_MSG_FOCUS, w, 0x12345}}));
  EXPECT_EQ(ROLGETROLLUPID(&m_set, w), IDD_ROLLUP_TOOL);
  EXPECT_EQ(ROLGETROLLUPHELPID(&m_set, w), 0x12345u);
  EXPECT_EQ(m_set.open_count, 1);
  // Opening it again gives the same window.
  EXPECT_EQ(ROLCREATEROLLUP(&m_set, m_instance, parent(), tool_proc, IDD_ROLLUP_TOOL, 0x12345), w);
  EXPECT_EQ(m_set.open_count, 1);
  PnvSpyClear();
  RECT r;
  GetWindowRect(w, &r);
  PnvInputMouseMove(r.left + 20, r.bottom - 5);
  pump();
  PNVSPYRECORD records[200];
  const DWORD n = std::min<DWORD>(PnvSpyRead(records, 200), 200);
  int pointer = 0;
  for (DWORD i = 0; i < n; ++i)
    if (records[i].hwnd == parent() && records[i].message == ROL_MSG_POINTER && records[i].kind == PNV_SPY_SENT)
      ++pointer;
  PnvSpyStop();
  EXPECT_EQ(pointer, 1);
}

TEST_F(RollupTest, TheLastRectangleKeepsTheFullHeightAndSurvivesARestart) {
  HWND w = open(0, 120);
  ASSERT_NE(w, 0);
  SetWindowPos(w, 0, 300, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PnvClockSetStep(1);
  ROLMINIMIZEROLLUP(&m_set, IDD_ROLLUP_TOOL);
  RECT last{};
  ASSERT_EQ(ROLGETLASTRECT(&m_set, IDD_ROLLUP_TOOL, &last), 1);
  RECT now;
  GetWindowRect(w, &now);
  EXPECT_EQ(last.top, now.top);
  EXPECT_EQ(last.bottom - last.top, 120);
  EXPECT_EQ(now.bottom - now.top, 20);
  // The host keeps the rectangle and gives it back in its next run.
  ASSERT_EQ(ROLDESTROYROLLUP(&m_set, IDD_ROLLUP_TOOL), 1);
  ROLINITROLLUPARRAY(&m_set);
  RECT stored = RECT{240, 60, 400, 150};
  ROLSTORELASTRECT(&m_set, IDD_ROLLUP_TOOL, &stored);
  POINT origin{0, 0};
  ClientToScreen(parent(), &origin);
  EXPECT_EQ(stored.left, 240 - origin.x);
  w = ROLCREATEROLLUP(&m_set, m_instance, parent(), tool_proc, IDD_ROLLUP_TOOL, 0);
  ASSERT_NE(w, 0);
  GetWindowRect(w, &now);
  EXPECT_EQ(now.left, 240);
  EXPECT_EQ(now.top, 60);
  EXPECT_EQ(now.bottom - now.top, 90);
}

// Five tool windows: three in the left column (orders 3, 1, 2 in array
// order), one at the right edge and one in the centre.
class RollupColumnsTest : public RollupTest {
 protected:
  void SetUp() override {
    RollupTest::SetUp();
    const BYTE columns[5] = {1, 1, 1, 2, 3};
    const BYTE orders[5] = {3, 1, 2, 1, 1};
    for (int i = 0; i < 5; ++i) {
      m_entries[i].id = static_cast<WORD>(IDD_ROLLUP_TOOL + i);
      m_entries[i].column = columns[i];
      m_entries[i].order = orders[i];
    }
    m_set.count = 5;
    ROLINITROLLUPARRAY(&m_set);
    PnvClockSetStep(1);
    for (int i = 0; i < 5; ++i) m_windows[i] = open(i, 100 + 10 * i, 0x100 + i);
    ROLARRANGEALLROLLUPS(&m_set);
    pump();
  }
  RECT rect_of(int index) {
    RECT r;
    GetWindowRect(m_windows[index], &r);
    return r;
  }
  HWND m_windows[5]{};
};

TEST_F(RollupColumnsTest, ArrangesFiveRollupsInColumnsByOrder) {
  POINT area{m_set.area[0], m_set.area[1]};
  ClientToScreen(parent(), &area);
  POINT area_end{m_set.area[2], m_set.area[3]};
  ClientToScreen(parent(), &area_end);
  const int width = rect_of(0).right - rect_of(0).left;
  struct Case {
    int id;
    int x, y;
  };
  // Title height 20, border 1: each one 19 below the one above.
  const Case cases[] = {
      {IDD_ROLLUP_TOOL + 1, area.x - 1, area.y - 1},
      {IDD_ROLLUP_TOOL + 2, area.x - 1, area.y - 1 + 19},
      {IDD_ROLLUP_TOOL + 0, area.x - 1, area.y - 1 + 38},
      {IDD_ROLLUP_TOOL + 3, area_end.x + 1 - width, area.y - 1},
      {IDD_ROLLUP_TOOL + 4, (area.x + area_end.x - width) / 2, area.y - 1},
  };
  for (const Case& c : cases) {
    RECT r;
    GetWindowRect(ROLGETROLLUPHANDLE(&m_set, c.id), &r);
    EXPECT_EQ(r.left, c.x) << c.id;
    EXPECT_EQ(r.top, c.y) << c.id;
    EXPECT_EQ(r.bottom - r.top, 20) << c.id;
    EXPECT_TRUE(ROLISROLLUPMINIMIZED(&m_set, c.id)) << c.id;
  }
  // The array is sorted by order, equal orders keeping their places.
  const WORD ids[5] = {m_entries[0].id, m_entries[1].id, m_entries[2].id, m_entries[3].id, m_entries[4].id};
  EXPECT_EQ(std::vector<WORD>(ids, ids + 5), (std::vector<WORD>{601, 603, 604, 602, 600}));
  RECT all{static_cast<INT16>(area.x - 1), static_cast<INT16>(area.y - 1), static_cast<INT16>(area_end.x + 1),
           static_cast<INT16>(area.y + 60)};
  const std::filesystem::path picture = test_output_dir("kit") / "rollup_columns.png";
  PnvDisplayScreenshotRect(picture.string().c_str(), &all);
  expect_listed_hash(PNV_ROLLUP_HASHES, "rollup_columns", screen_pixels_hash(all), picture);
}

BOOL CALLBACK drag_title(void* context, HWND) {
  auto* step = static_cast<int*>(context);
  POINT* to = reinterpret_cast<POINT*>(step + 1);
  if ((*step)++ == 0) {
    PnvInputMouseMove(to->x, to->y);
    return TRUE;
  }
  PnvInputMouseButton(to->x, to->y, 0, FALSE);
  return FALSE;
}

TEST_F(RollupColumnsTest, DraggingOneByItsTitleTakesItOutOfItsColumn) {
  HWND top = ROLGETROLLUPHANDLE(&m_set, IDD_ROLLUP_TOOL + 1);
  HWND second = ROLGETROLLUPHANDLE(&m_set, IDD_ROLLUP_TOOL + 2);
  const RECT second_before = rect_of(2);
  const POINT grab = centre_of(GetDlgItem(top, ROL_ID_TITLE));
  struct {
    int step = 0;
    POINT to;
  } drag{0, {static_cast<INT16>(grab.x + 40), static_cast<INT16>(grab.y + 200)}};
  PnvSetModalIdleHook(drag_title, &drag);
  PnvInputMouseButton(grab.x, grab.y, 0, TRUE);
  pump();
  PnvSetModalIdleHook(nullptr, nullptr);
  RECT moved;
  GetWindowRect(top, &moved);
  RECT second_after;
  GetWindowRect(second, &second_after);
  EXPECT_GT(moved.top, second_before.top + 100);
  EXPECT_EQ(second_after.top, second_before.top - 19);
  EXPECT_EQ(ROLISROLLUPMINIMIZED(&m_set, IDD_ROLLUP_TOOL + 1), 1);
  EXPECT_EQ(m_entries[0].id, IDD_ROLLUP_TOOL + 1);
  EXPECT_EQ(m_entries[0].arranged, 0);
  EXPECT_EQ(GetActiveWindow(), parent());
}

BOOL CALLBACK choose_roll_down(void* context, HWND) {
  auto* calls = static_cast<int*>(context);
  if ((*calls)++ > 0) return FALSE;
  PnvInputKeyPress('D');
  return FALSE;
}

TEST_F(RollupColumnsTest, TheMenuBoxRollsDownAndTellsTheHost) {
  HWND top = ROLGETROLLUPHANDLE(&m_set, IDD_ROLLUP_TOOL + 1);
  int calls = 0;
  PnvSetModalIdleHook(choose_roll_down, &calls);
  PnvSpyStart();
  click(GetDlgItem(top, ROL_ID_MENUBOX));
  PnvSetModalIdleHook(nullptr, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ROLISROLLUPMINIMIZED(&m_set, IDD_ROLLUP_TOOL + 1));
  // Roll down left it in its column: it stayed on the screen.
  RECT r;
  GetWindowRect(top, &r);
  EXPECT_EQ(r.bottom - r.top, 110);
  // Close from the menu box, help, and a key typed into the roll-up.
  PnvSpyClear();
  SendMessage(top, WM_COMMAND, ROL_CMD_HELP, 0);
  SendMessage(top, WM_COMMAND, ROL_CMD_CLOSE, 0);
  SendMessage(top, WM_KEYDOWN, 'A', 0x1E0001);
  pump();
  const std::vector<HostMessage> expected = {
      {ROL_MSG_HELP, 1, 0x101},
      {ROL_MSG_CLOSE, IDD_ROLLUP_TOOL + 1, 0},
      {WM_KEYDOWN, 'A', 0x1E0001},
  };
  EXPECT_EQ(host_messages(), expected);
  PnvSpyClear();
  ASSERT_EQ(ROLDESTROYROLLUP(&m_set, IDD_ROLLUP_TOOL + 1), 1);
  EXPECT_EQ(host_messages(), (std::vector<HostMessage>{{ROL_MSG_FOCUS, top, 0}}));
  PnvSpyStop();
  EXPECT_EQ(m_set.open_count, 4);
  EXPECT_EQ(ROLGETROLLUPHANDLE(&m_set, IDD_ROLLUP_TOOL + 1), 0);
}

}  // namespace
}  // namespace pnv::test

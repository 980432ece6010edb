// The kit's way with the standard controls: the class procedure read with
// GetClassInfo before any subclassing, a window's procedure replaced with
// SetWindowLong, and every message it leaves passed on with CallWindowProc.
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace pnv::test {
namespace {

using SubclassTest = ControlTest;

WNDPROC g_button_proc = nullptr;
int g_check_requests = 0;
UINT g_state = 0;

// Keeps the check state itself, as the kit's check boxes do, and passes the
// rest on.
LRESULT CALLBACK own_check_state(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == BM_SETCHECK) {
    ++g_check_requests;
    g_state = wp;
    return 0;
  }
  if (m == BM_GETCHECK) return g_state;
  return CallWindowProc(g_button_proc, w, m, wp, lp);
}

TEST_F(SubclassTest, ASubclassedButtonAnswersTheDialogHelpersAndStillWorks) {
  WNDCLASS wc{};
  ASSERT_TRUE(GetClassInfo(0, "Button", &wc));
  g_button_proc = wc.lpfnWndProc;
  HWND b = make("Button", "Kit", BS_AUTOCHECKBOX, 10, 10, 100, 20, 90);
  const LONG before = GetWindowLong(b, GWL_WNDPROC);
  EXPECT_EQ(before, static_cast<LONG>(reinterpret_cast<intptr_t>(g_button_proc))) << "the class procedure's value";
  const LONG mine = PnvProcToken(reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(own_check_state)));
  EXPECT_EQ(SetWindowLong(b, GWL_WNDPROC, mine), before);

  g_check_requests = 0;
  CheckDlgButton(parent(), 90, 1);
  EXPECT_EQ(g_check_requests, 1) << "CheckDlgButton sends BM_SETCHECK";
  EXPECT_EQ(IsDlgButtonChecked(parent(), 90), 1u);
  // The old procedure still handles the mouse, and notifies.
  notes().clear();
  click(b, 10, 10);
  EXPECT_EQ(notes(), (std::vector<Notification>{{WM_COMMAND, 90, b, BN_CLICKED}}));
  // The class procedure is still the system's own.
  WNDCLASS again{};
  ASSERT_TRUE(GetClassInfo(0, "Button", &again));
  EXPECT_EQ(again.lpfnWndProc, g_button_proc);
  SetWindowLong(b, GWL_WNDPROC, before);
}

}  // namespace
}  // namespace pnv::test

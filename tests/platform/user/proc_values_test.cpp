// Procedure values on a 64-bit host: what GetWindowLong(GWL_WNDPROC) and
// GetClassInfo give fits a LONG, can be stored back and is called through
// CallWindowProc; a plain pointer works wherever a procedure is passed.
#include "user_fixture.h"

extern "C" int pnv_proc_values_from_c(void);  // proc_values_c.c

namespace pnv::test {
namespace {

int g_subclass_calls = 0;
LONG g_previous = 0;

LRESULT CALLBACK subclass_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  ++g_subclass_calls;
  if (m == WM_USER + 5) return 55;
  return CallWindowProc(reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(static_cast<DWORD>(g_previous))), w, m, wp,
                        lp);
}

class ProcValues : public UserTest {};

TEST_F(ProcValues, ASubclassReachesTheOldProcedureAndCanBeUndone) {
  const HWND w = make_window(WS_POPUP, 0, 0, 10, 10, 0, 0, "title");
  g_subclass_calls = 0;
  const LONG original = GetWindowLong(w, GWL_WNDPROC);
  EXPECT_GE(original, PNV_PROC_TOKEN_FIRST);
  EXPECT_LE(original, PNV_PROC_TOKEN_LAST);
  g_previous = SetWindowLong(w, GWL_WNDPROC, PNV_PROC_LONG(subclass_proc));
  EXPECT_EQ(g_previous, original);
  EXPECT_EQ(SendMessage(w, WM_USER + 5, 0, 0), 55);
  char text[16];
  EXPECT_EQ(GetWindowText(w, text, sizeof text), 5);  // through to the old one
  EXPECT_STREQ(text, "title");
  EXPECT_EQ(g_subclass_calls, 2);
  // Storing the old value back undoes the subclass.
  EXPECT_EQ(SetWindowLong(w, GWL_WNDPROC, original), PNV_PROC_LONG(subclass_proc));
  EXPECT_EQ(SendMessage(w, WM_USER + 5, 0, 0), 0);
  EXPECT_EQ(g_subclass_calls, 2);
  DestroyWindow(w);
}

TEST_F(ProcValues, TheClassProcedureFromGetClassInfoIsATokenThatCanBeCalledAndStored) {
  WNDCLASS wc{};
  ASSERT_TRUE(GetClassInfo(0, kClass, &wc));
  const auto bits = reinterpret_cast<uintptr_t>(wc.lpfnWndProc);
  EXPECT_LE(bits, 0xFFFFu);  // fits the LONG of SetWindowLong
  const HWND w = make_window(WS_POPUP, 0, 0, 10, 10, 0, 0, "abc");
  EXPECT_EQ(CallWindowProc(wc.lpfnWndProc, w, WM_GETTEXTLENGTH, 0, 0), 3);
  EXPECT_EQ(static_cast<uintptr_t>(GetWindowLong(w, GWL_WNDPROC)), bits);
  EXPECT_EQ(static_cast<uintptr_t>(GetClassLong(w, GCL_WNDPROC)), bits);
  // The dialog class's procedure is DefDlgProc, the same function a
  // program can pass as a plain pointer.
  ASSERT_TRUE(GetClassInfo(0, "#32770", &wc));
  EXPECT_EQ(PNV_PROC_LONG(DefDlgProc), static_cast<LONG>(reinterpret_cast<uintptr_t>(wc.lpfnWndProc)));
  DestroyWindow(w);
}

TEST_F(ProcValues, PlainPointersAreTakenWhereAProcedureIsPassedButNotTruncatedIntoALong) {
  const HWND w = make_window(WS_POPUP, 0, 0, 10, 10, 0, 0, "abcd");
  EXPECT_EQ(CallWindowProc(DefWindowProc, w, WM_GETTEXTLENGTH, 0, 0), 4);
  const auto truncated = static_cast<LONG>(reinterpret_cast<uintptr_t>(&subclass_proc));
  const LONG before = GetWindowLong(w, GWL_WNDPROC);
  if (!(truncated >= PNV_PROC_TOKEN_FIRST && truncated <= PNV_PROC_TOKEN_LAST)) {
    EXPECT_EQ(SetWindowLong(w, GWL_WNDPROC, truncated), 0);
    EXPECT_EQ(GetWindowLong(w, GWL_WNDPROC), before);
  }
  // A token that was never given out stands for nothing and is not called.
  EXPECT_EQ(CallWindowProc(reinterpret_cast<WNDPROC>(uintptr_t{PNV_PROC_TOKEN_LAST}), w, WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_EQ(SetWindowLong(w, GWL_WNDPROC, PNV_PROC_TOKEN_LAST), 0);
  DestroyWindow(w);
}

TEST_F(ProcValues, TheSameFromC) { EXPECT_EQ(pnv_proc_values_from_c(), 0); }

}  // namespace
}  // namespace pnv::test

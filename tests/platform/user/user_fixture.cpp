#include "user_fixture.h"

#include <cstdio>
#include <map>

namespace pnv::test {

ProcHook UserTest::s_hook;

namespace {

LRESULT CALLBACK test_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (UserTest::s_hook) {
    if (auto answer = UserTest::s_hook(w, m, wp, lp)) return *answer;
  }
  return DefWindowProc(w, m, wp, lp);
}

void register_once() {
  WNDCLASS wc{};
  if (GetClassInfo(0, UserTest::kClass, &wc)) return;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = test_proc;
  wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = UserTest::kClass;
  wc.style |= CS_GLOBALCLASS;
  ASSERT_NE(RegisterClass(&wc), 0);
}

}  // namespace

void UserTest::SetUp() {
  ASSERT_TRUE(PnvDisplayConfigure(640, 480, 24));
  PnvClockSetVirtual(100000);
  s_hook = nullptr;
  // Brushes and fonts the layer keeps for the process are made before the
  // leak check starts counting.
  GetSysColor(COLOR_WINDOW);
  register_once();
  m_windows_before = PnvWindowCount();
  LeakCheckedTest::SetUp();
}

void UserTest::TearDown() {
  PnvSpyStop();
  PnvSetModalIdleHook(nullptr, nullptr);
  s_hook = nullptr;
  // Whatever a failed test left behind goes, so the next starts clean.
  while (HWND top = GetTopWindow(0)) {
    if (!DestroyWindow(top)) break;
  }
  pump();
  EXPECT_EQ(PnvWindowCount(), m_windows_before) << "the test left windows behind";
  EXPECT_EQ(PnvTimerCount(), 0u) << "the test left timers running";
  LeakCheckedTest::TearDown();
  PnvClockSetReal();
}

HWND UserTest::make_window(DWORD style, int x, int y, int cx, int cy, HWND parent, int id, const char* text) {
  return CreateWindow(kClass, text, style, x, y, cx, cy, parent, static_cast<HMENU>(id), 0, nullptr);
}

std::string message_name(UINT m) {
  static const std::map<UINT, const char*> names = {
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_GETTEXT, "WM_GETTEXT"},
      {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_CTLCOLOR, "WM_CTLCOLOR"},
      {WM_CANCELMODE, "WM_CANCELMODE"},
      {WM_SETCURSOR, "WM_SETCURSOR"},
      {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
      {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
      {WM_SETFONT, "WM_SETFONT"},
      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_NCCREATE, "WM_NCCREATE"},
      {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
      {WM_NCHITTEST, "WM_NCHITTEST"},
      {WM_NCPAINT, "WM_NCPAINT"},
      {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_GETDLGCODE, "WM_GETDLGCODE"},
      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
      {WM_SYSCHAR, "WM_SYSCHAR"},
      {WM_INITDIALOG, "WM_INITDIALOG"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
      {WM_TIMER, "WM_TIMER"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
      {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
      {WM_USER, "WM_USER"},
  };
  auto it = names.find(m);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%04X", m);
  return it != names.end() ? it->second : buffer;
}

std::string UserTest::describe(const PNVSPYRECORD& r) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s to %04X (kind %u, wParam 0x%X, lParam 0x%lX)",
                message_name(r.message).c_str(), r.hwnd, r.kind, r.wParam, static_cast<unsigned long>(r.lParam));
  return buffer;
}

std::string UserTest::differences(const std::vector<Expect>& expected, const std::set<HWND>& windows,
                                  const std::set<UINT>& ignored) const {
  std::vector<PNVSPYRECORD> all(PnvSpyRead(nullptr, 0));
  PnvSpyRead(all.data(), static_cast<DWORD>(all.size()));
  std::vector<PNVSPYRECORD> got;
  for (const PNVSPYRECORD& r : all) {
    if (windows.count(r.hwnd) == 0 || ignored.count(r.message) != 0) continue;
    if (r.kind != PNV_SPY_SENT && r.kind != PNV_SPY_DISPATCH && r.kind != PNV_SPY_POSTED) continue;
    got.push_back(r);
  }
  // Posted records appear only when a table asks for them.
  bool wants_posted = false;
  for (const Expect& e : expected) wants_posted = wants_posted || e.kind == PNV_SPY_POSTED;
  if (!wants_posted) std::erase_if(got, [](const PNVSPYRECORD& r) { return r.kind == PNV_SPY_POSTED; });
  std::string report;
  const size_t n = std::max(expected.size(), got.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= got.size()) return "missing #" + std::to_string(i) + ": " + message_name(expected[i].message);
    if (i >= expected.size()) return "extra #" + std::to_string(i) + ": " + describe(got[i]);
    const Expect& e = expected[i];
    const PNVSPYRECORD& r = got[i];
    const bool same = e.hwnd == r.hwnd && e.message == r.message && (!e.wparam || *e.wparam == r.wParam) &&
                      (!e.lparam || *e.lparam == r.lParam) && (e.kind == 0 || e.kind == r.kind);
    if (!same) {
      char want[64];
      std::snprintf(want, sizeof want, "%s to %04X", message_name(e.message).c_str(), e.hwnd);
      return "#" + std::to_string(i) + ": expected " + want + ", got " + describe(r);
    }
  }
  return report;
}

}  // namespace pnv::test

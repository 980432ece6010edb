#include "menu_test_support.h"

#include <cstdio>

#include "test_output.h"

namespace pnv::test {

void MenuTest::SetUp() {
  UserTest::SetUp();
  m_menus_before = PnvMenuCount();
}

void MenuTest::TearDown() {
  PnvSetModalIdleHook(nullptr, nullptr);
  UserTest::TearDown();
  EXPECT_EQ(PnvMenuCount(), m_menus_before) << "the test left menus behind";
}

BOOL MenuTest::idle(void* context, HWND) {
  auto* self = static_cast<MenuTest*>(context);
  if (self->m_next >= self->m_steps.size()) return FALSE;
  const auto step = self->m_steps[self->m_next++];
  step();
  return self->m_next < self->m_steps.size() ? TRUE : FALSE;
}

void MenuTest::script(std::vector<std::function<void()>> steps) {
  m_steps = std::move(steps);
  m_next = 0;
  PnvSetModalIdleHook(&MenuTest::idle, this);
}

std::vector<MenuMessage> MenuTest::menu_messages(const std::set<HWND>& windows) {
  std::vector<PNVSPYRECORD> all(PnvSpyRead(nullptr, 0));
  PnvSpyRead(all.data(), static_cast<DWORD>(all.size()));
  std::vector<MenuMessage> out;
  for (const PNVSPYRECORD& r : all) {
    if (windows.count(r.hwnd) == 0 || (r.kind != PNV_SPY_SENT && r.kind != PNV_SPY_DISPATCH)) continue;
    switch (r.message) {
      case WM_INITMENU:
      case WM_INITMENUPOPUP:
      case WM_MENUSELECT:
      case WM_MENUCHAR:
      case WM_COMMAND:
      case WM_SYSCOMMAND:
      case WM_CANCELMODE:
        out.push_back(MenuMessage{r.message, r.wParam, r.lParam});
        break;
      default:
        break;
    }
  }
  return out;
}

std::string menu_message_name(UINT message) {
  switch (message) {
    case WM_INITMENU:
      return "WM_INITMENU";
    case WM_INITMENUPOPUP:
      return "WM_INITMENUPOPUP";
    case WM_MENUSELECT:
      return "WM_MENUSELECT";
    case WM_MENUCHAR:
      return "WM_MENUCHAR";
    default:
      return message_name(message);
  }
}

std::string MenuTest::describe(const std::vector<MenuMessage>& messages) {
  std::string out;
  for (const MenuMessage& m : messages) {
    char line[96];
    std::snprintf(line, sizeof line, "  %s 0x%04X 0x%08lX\n", menu_message_name(m.message).c_str(), m.wparam,
                  static_cast<unsigned long>(m.lparam));
    out += line;
  }
  return out;
}

std::vector<HWND> MenuTest::popups() {
  std::vector<HWND> out;
  for (HWND w = GetTopWindow(0); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
    char name[16] = "";
    GetClassName(w, name, sizeof name);
    if (std::string(name) == "#32768" && IsWindowVisible(w)) out.push_back(w);
  }
  return out;
}

RECT MenuTest::window_rect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

COLORREF MenuTest::screen_pixel(int x, int y) {
  const HDC dc = GetDC(0);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(0, dc);
  return c;
}

void MenuTest::screenshot(const std::string& name, const RECT& area) {
  const std::string path = (test_output_dir("menus") / (name + ".png")).string();
  EXPECT_TRUE(PnvDisplayScreenshotRect(path.c_str(), &area)) << path;
}

RECT MenuTest::bar_rect(HWND window) {
  RECT w = window_rect(window);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  const int frame = client.x - w.left;
  return RECT{static_cast<INT16>(w.left + frame), static_cast<INT16>(client.y - GetSystemMetrics(SM_CYMENU)),
              static_cast<INT16>(w.right - frame), static_cast<INT16>(client.y)};
}

POINT MenuTest::bar_item_point(HWND window, const std::vector<std::string>& labels, size_t index) {
  const HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  const RECT bar = bar_rect(window);
  int x = bar.left;
  int width = 0;
  for (size_t i = 0; i <= index; ++i) {
    x += width;
    width = LOWORD(GetTextExtent(dc, labels[i].c_str(), static_cast<int>(labels[i].size()))) + 2 * tm.tmAveCharWidth;
  }
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  return POINT{static_cast<INT16>(x + width / 2), static_cast<INT16>((bar.top + bar.bottom) / 2)};
}

}  // namespace pnv::test

#include "popup_window.h"

#include <algorithm>
#include <map>

#include "class_registry.h"
#include "menu_draw.h"
#include "menu_layout.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

struct Shown {
  HMENU menu = 0;
  HWND owner = 0;
};

std::map<HWND, Shown>& shown() {
  static std::map<HWND, Shown> s;
  return s;
}

LRESULT CALLBACK popup_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT draws every pixel
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(window, &ps);
      auto it = shown().find(window);
      if (dc != 0 && it != shown().end()) draw_popup(dc, it->second.menu, it->second.owner);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_NCDESTROY:
      shown().erase(window);
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

// The system's pop-up menu class.
const SystemClass g_popup_menu_class(WNDCLASS{CS_SAVEBITS, popup_proc, 0, 0, 0, 0, 0, 0, nullptr, "#32768"});

}  // namespace

HWND open_popup_window(HMENU menu, HWND owner, int x, int y) {
  Menu* m = find_menu(menu);
  if (m == nullptr) return 0;
  layout_popup(*m, owner);
  m = find_menu(menu);  // WM_MEASUREITEM may have destroyed it
  if (m == nullptr) return 0;
  const int width = m->width, height = m->height;
  x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - width));
  y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - height));
  const HWND popup = CreateWindowEx(0, "#32768", "", WS_POPUP | WS_CLIPSIBLINGS, x, y, width, height,
                                    owner != 0 ? top_level_of(owner) : 0, 0, 0, nullptr);
  if (popup == 0) return 0;
  shown()[popup] = Shown{menu, owner};
  SetWindowPos(popup, 0, x, y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  UpdateWindow(popup);
  return popup;
}

void close_popup_window(HWND popup) {
  if (find_window(popup) != nullptr) DestroyWindow(popup);
}

void redraw_popup_item(HWND popup, size_t index) {
  auto it = shown().find(popup);
  if (it == shown().end() || !is_shown(popup)) return;
  const Shown s = it->second;
  const HDC dc = GetDC(popup);
  if (dc == 0) return;
  draw_menu_item(dc, s.menu, index, s.owner, false, false);
  ReleaseDC(popup, dc);
}

}  // namespace pnv::user

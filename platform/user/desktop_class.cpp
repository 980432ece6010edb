// The desktop's class: the screen's own window, behind every top-level
// window, painted in the desktop colour.
#include "class_registry.h"
#include "system_brushes.h"

namespace pnv::user {
namespace {

LRESULT CALLBACK desktop_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(window, &r);
    FillRect(static_cast<HDC>(wparam), &r, sys_brush(COLOR_BACKGROUND));
    return 1;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

const SystemClass g_desktop_class(WNDCLASS{0, desktop_proc, 0, 0, 0, 0, 0, 0, nullptr, "#32769"});

}  // namespace
}  // namespace pnv::user

// SetMenu, GetMenu and DrawMenuBar.
#include "guard.h"
#include "menu_bar.h"
#include "window_internal.h"

using namespace pnv::user;

extern "C" {

BOOL SetMenu(HWND window, HMENU menu) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    Window* w = find_window(window);
    if (w == nullptr || w->is_child() || (menu != 0 && find_menu(menu) == nullptr)) return FALSE;
    w->menu = menu;
    SetWindowPos(window, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
  });
}

HMENU GetMenu(HWND window) noexcept {
  return guarded<HMENU>(0, [&]() -> HMENU {
    const Window* w = find_window(window);
    return w != nullptr && !w->is_child() ? w->menu : 0;
  });
}

void DrawMenuBar(HWND window) noexcept {
  guarded_void([&] { redraw_menu_bar(window); });
}

}  // extern "C"

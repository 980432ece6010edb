// GetSystemMenu: the window's own copy of the system menu.
#include "guard.h"
#include "system_menu.h"
#include "window_internal.h"

extern "C" HMENU GetSystemMenu(HWND window, BOOL revert) noexcept {
  return pnv::user::guarded<HMENU>(0, [&]() -> HMENU {
    if (pnv::user::find_window(window) == nullptr) return 0;
    if (revert) {
      pnv::user::drop_system_menu(window);
      return 0;
    }
    return pnv::user::system_menu_of(window);
  });
}

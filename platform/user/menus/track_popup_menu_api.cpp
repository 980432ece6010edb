// TrackPopupMenu: a pop-up shown where the program asks, tracked modally.
#include "guard.h"
#include "menu_tracker.h"
#include "window_internal.h"

extern "C" BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT FAR*) noexcept {
  using namespace pnv::user;
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    if (find_menu(menu) == nullptr || find_window(owner) == nullptr) return FALSE;
    TrackRequest r;
    r.owner = owner;
    r.popup = menu;
    r.at = POINT{static_cast<INT16>(x), static_cast<INT16>(y)};
    r.align = flags & (TPM_CENTERALIGN | TPM_RIGHTALIGN);
    r.right_button = (flags & TPM_RIGHTBUTTON) != 0;
    // Started from a press (a pressed button, a right click): the pointer
    // leads; else nothing is selected until the keyboard or pointer moves.
    r.by_mouse = GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0;
    track_menu(r);
    return TRUE;
  });
}

// The system menu: the standard commands of a window's frame, one copy per
// window once GetSystemMenu asks for it or the menu is first shown.
#pragma once

#include "menu.h"

namespace pnv::user {

// The window's copy, made on first use; 0 for no window.
HMENU system_menu_of(HWND window);
// Greys what the window's state does not allow (Restore unless minimised or
// maximised, Move and Size while maximised, ...).
void update_system_menu(HWND window, HMENU menu);
// The window is going away: its copy goes with it.
void drop_system_menu(HWND window);

}  // namespace pnv::user

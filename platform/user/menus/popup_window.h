// The window a pop-up menu shows in while it is tracked: an owned pop-up
// window of the system's menu class, shown above the others without taking
// the activation, painted from its menu.
#pragma once

#include "menu.h"

namespace pnv::user {

// Lays the menu out, then shows it with its top-left corner at (x, y) on
// the screen, moved to stay on the screen, and paints it at once. 0 when
// it cannot.
HWND open_popup_window(HMENU menu, HWND owner, int x, int y);
void close_popup_window(HWND popup);
// Draws one item again (after its MF_HILITE changed).
void redraw_popup_item(HWND popup, size_t index);

}  // namespace pnv::user

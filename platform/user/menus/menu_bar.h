// A window's menu bar: where it lies and how it is drawn again.
#pragma once

#include "menu.h"

namespace pnv::user {

// The bar's rectangle in window coordinates; false when the window shows
// no bar.
bool menu_bar_rect(HWND window, raster::Rect& out);
// Draws the bar (or one item of it) now.
void redraw_menu_bar(HWND window);
void redraw_menu_bar_item(HWND window, size_t index);

}  // namespace pnv::user

// Drawing menus in the Windows 3.1 look: the menu colour behind black text,
// the highlight colour behind the selected item, grey text for MF_GRAYED,
// check marks on the left, arrows for pop-ups on the right, a black line as
// separator, and a black frame round a pop-up. Owner-drawn items are drawn
// by their owner (WM_DRAWITEM, ODT_MENU). An item is drawn selected while
// it has MF_HILITE.
#pragma once

#include "menu.h"

namespace pnv::user {

// One item, in the coordinates of the menu's last layout.
void draw_menu_item(HDC dc, HMENU menu, size_t index, HWND owner, bool bar, bool entire);
// A whole pop-up in its window's context.
void draw_popup(HDC dc, HMENU menu, HWND owner);
// A menu bar across bar (window coordinates of the window's context).
void draw_bar(HDC dc, HMENU menu, HWND owner, const raster::Rect& bar);

}  // namespace pnv::user

/* Menus in the kit's look: a copy of an ordinary menu whose items are all
 * owner-drawn, and the measuring and drawing of those items on the kit's
 * face with a blue check mark, a submenu arrow and black title items (items
 * with id 0). The owner of the copied menu passes its WM_MEASUREITEM and
 * WM_DRAWITEM messages to ONDPROCESSMESSAGES. */
#ifndef PNV_ONDRMENU_H
#define PNV_ONDRMENU_H

#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* A new pop-up menu mirroring menu with owner-drawn items, submenus copied
 * the same way. Each copied item's data is MAKELONG(source menu, position):
 * its text and state are read from the source whenever it is measured or
 * drawn, so the source must live as long as the copy. 0 for a null menu. */
PNV_API HMENU ONDCREATEOWNERDRAWMENU(HMENU menu) PNV_NOEXCEPT;
/* Measures (WM_MEASUREITEM) and draws (WM_DRAWITEM) items of menus made by
 * ONDCREATEOWNERDRAWMENU; other messages are ignored. Always 0. */
PNV_API LRESULT ONDPROCESSMESSAGES(HWND window, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* The quick picker: a small modal pop-up grid of items that the caller
 * draws (fill patterns, colours), dropped below a control. The user picks
 * one with the mouse, scrolls the rows, and may see the item under the
 * pointer previewed live in a window of the caller's; the pop-up can carry
 * the caller's menu bar and a "More..." button. A click outside it cancels. */
#ifndef PNV_QUICKPICKER_H
#define PNV_QUICKPICKER_H

#include "gdi.h"
#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Draws item index into rect of dc; user is the caller's value. */
typedef void(CALLBACK* QUICKPICKERDRAWPROC)(HDC dc, RECT FAR* rect, INT16 index, DWORD user);

/* Sent to the owner before a menu of the picker's menu bar drops down:
 * wParam the menu's index, lParam the item under the pointer. */
#define QUICKPICKER_MENU_DROPPING 0x5092

/* Runs the picker below anchor (a rectangle in owner's client coordinates,
 * also where previews are drawn in preview). grid_width and grid_height
 * size the grid in pixels (0: the template's); columns and rows default to
 * 4 when <= 0. Answers the chosen index, -1 when cancelled (or ended by a
 * menu command, which is posted to the owner with the selection as lParam),
 * or -(selection) - 3 when "More..." was pressed. reserved1 and reserved2
 * are not read; scheme is the kit's colour flag for the picker's controls. */
PNV_API INT16 UI_QUICKPICKER(HWND owner, HWND preview, const RECT FAR* anchor, INT16 grid_width, INT16 grid_height,
                             INT16 columns, INT16 rows, QUICKPICKERDRAWPROC draw, DWORD user, INT16 count,
                             INT16 selection, BOOL live_preview, BOOL more_button, HMENU menu, WORD reserved1,
                             WORD reserved2, WORD scheme) PNV_NOEXCEPT;
/* The picker's dialog procedure (dialog 3300 of the library). */
PNV_API BOOL CALLBACK UI_QUICKPICKERBOXPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* The kit's dialog helpers: a private data block per dialog, list boxes
 * whose items the user reorders by dragging, the test that tells when a
 * combo box's selection change is worth acting on, and the flyout marker
 * in a button's corner. */
#ifndef PNV_UIDLG_H
#define PNV_UIDLG_H

#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Dialog data: one memory block per dialog, its handle in DWL_USER. -- */

/* A new zero-filled block of size bytes, locked for writing; NULL when it
 * cannot be had. */
PNV_API void FAR* UI_NEWDLGDATA(HWND dialog, WORD size) PNV_NOEXCEPT;
/* The dialog's block locked for writing; NULL when it has none. */
PNV_API void FAR* UI_LOCKDLGDATA(HWND dialog) PNV_NOEXCEPT;
/* Ends one lock; 0 when there is no block or it is not locked. */
PNV_API WORD UI_UNLOCKDLGDATA(HWND dialog) PNV_NOEXCEPT;
/* Frees the block and clears DWL_USER; answers what DWL_USER held. */
PNV_API LONG UI_FREEDLGDATA(HWND dialog) PNV_NOEXCEPT;

/* ---- List boxes the user reorders by dragging -----------------------------
 * The list box's parent hears WM_COMMAND with the list box's id and, in the
 * high word of lParam, these codes. */
#define UI_LBN_DRAGSTART 998
#define UI_LBN_ITEMMOVED 999

/* Single selection: items are known by their item data (an owner-drawn
 * list box without strings). 1 when subclassed. */
PNV_API BOOL UI_USERSORTSINGLESELLBOXINIT(HWND list) PNV_NOEXCEPT;
PNV_API LRESULT CALLBACK UI_USERSORTSINGLESELLBOXDEFPROC(HWND list, UINT message, WPARAM wparam,
                                                         LPARAM lparam) PNV_NOEXCEPT;
/* Releases the drag cursor; the subclassing stays. */
PNV_API BOOL UI_USERSORTSINGLESELLBOXDESTROY(HWND list) PNV_NOEXCEPT;
/* Multiple selection (items with text and item data): a drag starts only
 * when exactly one item is selected. */
PNV_API BOOL UI_USERSORTMULTISELLBOXINIT(HWND list) PNV_NOEXCEPT;
PNV_API LRESULT CALLBACK UI_USERSORTMULTISELLBOXDEFPROC(HWND list, UINT message, WPARAM wparam,
                                                        LPARAM lparam) PNV_NOEXCEPT;
PNV_API BOOL UI_USERSORTMULTISELLBOXDESTROY(HWND list) PNV_NOEXCEPT;

/* ---- Combo boxes and buttons ------------------------------------------- */

/* 1 for a close-up, and for a selection change while the list is closed;
 * 0 otherwise. lparam is the WM_COMMAND's. */
PNV_API BOOL UI_PROCESSCOMBOBOXSELCHANGE(HWND dialog, WORD id, LPARAM lparam) PNV_NOEXCEPT;
/* The small flyout marker 2 pixels inside the rectangle's bottom-right
 * corner; answers the background colour it restored. */
PNV_API COLORREF UI_DRAWFLYOUTMARKER(HDC dc, const RECT FAR* rect) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

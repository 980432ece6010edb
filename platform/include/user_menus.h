/* Menus: menu bars, pop-up menus, the system menu and tracking. */
#ifndef PNV_USER_MENUS_H
#define PNV_USER_MENUS_H

#include "gdi.h"
#include "user_windows.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

#define MF_INSERT 0x0000
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000

#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400

#define MF_SEPARATOR 0x0800

#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002

#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_USECHECKBITMAPS 0x0200

#define MF_STRING 0x0000
#define MF_BITMAP 0x0004
#define MF_OWNERDRAW 0x0100

#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040

#define MF_UNHILITE 0x0000
#define MF_HILITE 0x0080

#define MF_SYSMENU 0x2000
#define MF_HELP 0x4000
#define MF_MOUSESELECT 0x8000

/* Marks the last item of a level in a compiled menu template. */
#define MF_END 0x0080

#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008

/* A resource of type RT_MENU, or a compiled template in memory. */
PNV_API HMENU LoadMenu(HINSTANCE instance, LPCSTR name) PNV_NOEXCEPT;
PNV_API HMENU LoadMenuIndirect(const void FAR* menu_template) PNV_NOEXCEPT;
PNV_API HMENU CreateMenu(void) PNV_NOEXCEPT;
PNV_API HMENU CreatePopupMenu(void) PNV_NOEXCEPT;
/* Destroys the menu and its pop-ups. */
PNV_API BOOL DestroyMenu(HMENU menu) PNV_NOEXCEPT;

/* For MF_POPUP items id is the pop-up's HMENU; for MF_BITMAP, item is the
 * HBITMAP in its low word; for MF_OWNERDRAW, item is the 32-bit item data
 * given back in WM_MEASUREITEM and WM_DRAWITEM. */
PNV_API BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR item) PNV_NOEXCEPT;
PNV_API BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR item) PNV_NOEXCEPT;
PNV_API BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR item) PNV_NOEXCEPT;
/* DeleteMenu destroys a pop-up it removes; RemoveMenu keeps it. */
PNV_API BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) PNV_NOEXCEPT;
PNV_API BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) PNV_NOEXCEPT;

/* The MF_ state bits of an item; for a pop-up, its item count in the high
 * byte; (UINT)-1 when there is no such item. */
PNV_API UINT GetMenuState(HMENU menu, UINT id, UINT flags) PNV_NOEXCEPT;
/* (UINT)-1 for a pop-up or past the last item. */
PNV_API UINT GetMenuItemID(HMENU menu, int position) PNV_NOEXCEPT;
PNV_API int GetMenuItemCount(HMENU menu) PNV_NOEXCEPT;
PNV_API int GetMenuString(HMENU menu, UINT id, LPSTR buffer, int buffer_size, UINT flags) PNV_NOEXCEPT;
PNV_API HMENU GetSubMenu(HMENU menu, int position) PNV_NOEXCEPT;
/* Both answer the previous state (MF_CHECKED or MF_ENABLED/GRAYED/DISABLED
 * bits), or -1 when there is no such item. */
PNV_API BOOL CheckMenuItem(HMENU menu, UINT id, UINT check) PNV_NOEXCEPT;
PNV_API BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable) PNV_NOEXCEPT;
PNV_API BOOL HiliteMenuItem(HWND window, HMENU menu, UINT id, UINT hilite) PNV_NOEXCEPT;
PNV_API BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked) PNV_NOEXCEPT;
PNV_API DWORD GetMenuCheckMarkDimensions(void) PNV_NOEXCEPT;

/* A top-level window's menu bar; the non-client area grows by SM_CYMENU.
 * The bar is destroyed with its window unless SetMenu(window, 0) took it
 * off first. The bar's items stand in one row. */
PNV_API BOOL SetMenu(HWND window, HMENU menu) PNV_NOEXCEPT;
PNV_API HMENU GetMenu(HWND window) PNV_NOEXCEPT;
PNV_API void DrawMenuBar(HWND window) PNV_NOEXCEPT;
/* With revert set, goes back to the standard system menu and answers 0. */
PNV_API HMENU GetSystemMenu(HWND window, BOOL revert) PNV_NOEXCEPT;

/* Shows the pop-up at (x, y) on the screen and tracks it modally until an
 * item is chosen (WM_COMMAND to owner, lParam 0) or it is cancelled (Escape,
 * a press outside it). It takes the mouse: the window holding the capture
 * (a pressed button) gets WM_CANCELMODE first. TPM_RIGHTBUTTON lets the
 * right button choose as well. Answers TRUE once it ended either way, FALSE
 * for a menu or owner that is none. */
PNV_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                            const RECT FAR* reserved_rect) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

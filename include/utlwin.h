/* The utilities library's window, drawing and palette helpers: placing
 * windows on the screen, list-item backgrounds and texts in the system
 * colours, the roll-up close box, bitmap-resource sizes, the standard
 * palette and the position of the last message. */
#ifndef PNV_UTLWIN_H
#define PNV_UTLWIN_H

#include "gdi.h"
#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Window placement: never further off the screen than a border. ---- */

PNV_API void UTLCENTERWINDOWONSCREEN(HWND window) PNV_NOEXCEPT;
/* Centres on reference (the screen when it is 0 or iconic), then keeps the
 * window on the screen. */
PNV_API void UTLCENTERWINDOWONWINDOW(HWND window, HWND reference) PNV_NOEXCEPT;
PNV_API void UTLCENTERWINDOWONPARENT(HWND window) PNV_NOEXCEPT;
/* 1 when the window had to be moved back on the screen. */
PNV_API BOOL UTLENSUREWINDOWONSCREEN(HWND window) PNV_NOEXCEPT;
/* The control's window rectangle in the dialog's client coordinates;
 * answers its bottom (0 and an empty rectangle for no such control). */
PNV_API INT16 UTLGETCTLRECT(HWND dialog, WORD id, RECT FAR* rect) PNV_NOEXCEPT;

/* ---- List items --------------------------------------------------------- */

/* COLOR_HIGHLIGHT when selected, else COLOR_WINDOW. */
PNV_API void UTLDRAWBACKGROUNDRECT(HDC dc, const RECT FAR* rect, WORD selected) PNV_NOEXCEPT;
/* The background, then the text at the rectangle's top-left corner in the
 * colour its state gives (colour, when not NULL, for a plain item); answers
 * the text colour it restored. */
PNV_API COLORREF UTLDRAWCOLOREDWINDOWTEXT(HDC dc, const RECT FAR* rect, LPCSTR text, WORD selected, WORD disabled,
                                          const COLORREF FAR* colour) PNV_NOEXCEPT;
PNV_API COLORREF UTLDRAWWINDOWTEXT(HDC dc, const RECT FAR* rect, LPCSTR text, WORD selected,
                                   WORD disabled) PNV_NOEXCEPT;
/* The close-box glyph of the kit's tool windows, sunken when pressed. */
PNV_API void UTLDRAWCLOSEBOX(HDC dc, const RECT FAR* rect, WORD pressed) PNV_NOEXCEPT;

/* ---- Resources, palettes, messages --------------------------------------- */

/* The size of bitmap resource id (either pointer may be NULL); 0 when there
 * is no such bitmap (nothing is stored then). */
PNV_API BOOL UTLGETBITMAPRESOURCEDIMS(HINSTANCE instance, WORD id, WORD FAR* width, WORD FAR* height) PNV_NOEXCEPT;
/* A colour cube and a grey ramp for count colours, 20 held back for the
 * static colours; 0 when none are left or the palette cannot be made. */
PNV_API HPALETTE UTLCREATESTANDARDPALETTE(WORD count) PNV_NOEXCEPT;
/* Stores (when position is not NULL) and answers GetMessagePos. */
PNV_API DWORD VRNGETMESSAGEPOS(DWORD FAR* position) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

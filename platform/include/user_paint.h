/* Painting windows, window device contexts and the rectangle helpers. */
#ifndef PNV_USER_PAINT_H
#define PNV_USER_PAINT_H

#include "gdi.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[16];
} PAINTSTRUCT;
typedef PAINTSTRUCT FAR* LPPAINTSTRUCT;

/* Adds to the update region (null rect: the whole client area); with erase
 * set, the next BeginPaint sends WM_ERASEBKGND first. */
PNV_API void InvalidateRect(HWND window, const RECT FAR* rect, BOOL erase) PNV_NOEXCEPT;
PNV_API void InvalidateRgn(HWND window, HRGN region, BOOL erase) PNV_NOEXCEPT;
PNV_API void ValidateRect(HWND window, const RECT FAR* rect) PNV_NOEXCEPT;
PNV_API void ValidateRgn(HWND window, HRGN region) PNV_NOEXCEPT;
/* Sends WM_PAINT now to the window when its update region is not empty,
 * then to its children the same way. */
PNV_API void UpdateWindow(HWND window) PNV_NOEXCEPT;
/* The bounds of the update region (client coordinates); with erase set,
 * the background is erased now. FALSE when the region is empty. */
PNV_API BOOL GetUpdateRect(HWND window, RECT FAR* rect, BOOL erase) PNV_NOEXCEPT;
PNV_API int GetUpdateRgn(HWND window, HRGN region, BOOL erase) PNV_NOEXCEPT;

/* A context on the client area clipped to the update region and to the
 * window's visible region (children and siblings above cut out as the
 * WS_CLIPCHILDREN/WS_CLIPSIBLINGS styles say); the update region is
 * validated, the caret hidden until EndPaint. */
PNV_API HDC BeginPaint(HWND window, PAINTSTRUCT FAR* paint) PNV_NOEXCEPT;
PNV_API void EndPaint(HWND window, const PAINTSTRUCT FAR* paint) PNV_NOEXCEPT;
/* A context on the client area (window 0: the whole screen) clipped to the
 * visible region; GetWindowDC's covers the whole window, frame included. */
PNV_API HDC GetDC(HWND window) PNV_NOEXCEPT;
PNV_API HDC GetWindowDC(HWND window) PNV_NOEXCEPT;
/* 1 when the context was one of the window's, else 0. */
PNV_API int ReleaseDC(HWND window, HDC dc) PNV_NOEXCEPT;

/* Moves the client area's pixels (or those of scroll, clipped to clip) by
 * (dx, dy), invalidates what was uncovered and, with a null scroll rect,
 * moves the children along. */
PNV_API void ScrollWindow(HWND window, int dx, int dy, const RECT FAR* scroll, const RECT FAR* clip) PNV_NOEXCEPT;
PNV_API BOOL ScrollDC(HDC dc, int dx, int dy, const RECT FAR* scroll, const RECT FAR* clip, HRGN update,
                      RECT FAR* update_rect) PNV_NOEXCEPT;
/* Inverts the dotted frame of a focus rectangle; drawing it twice restores
 * the pixels. */
PNV_API void DrawFocusRect(HDC dc, const RECT FAR* rect) PNV_NOEXCEPT;

/* ---- Rectangles ---------------------------------------------------------- */

PNV_API void SetRect(RECT FAR* rect, int left, int top, int right, int bottom) PNV_NOEXCEPT;
PNV_API void SetRectEmpty(RECT FAR* rect) PNV_NOEXCEPT;
PNV_API void CopyRect(RECT FAR* destination, const RECT FAR* source) PNV_NOEXCEPT;
PNV_API void OffsetRect(RECT FAR* rect, int dx, int dy) PNV_NOEXCEPT;
PNV_API void InflateRect(RECT FAR* rect, int dx, int dy) PNV_NOEXCEPT;
/* FALSE (and an empty destination) when they do not overlap. */
PNV_API BOOL IntersectRect(RECT FAR* destination, const RECT FAR* a, const RECT FAR* b) PNV_NOEXCEPT;
/* An empty rectangle takes no part; FALSE when both are empty. */
PNV_API BOOL UnionRect(RECT FAR* destination, const RECT FAR* a, const RECT FAR* b) PNV_NOEXCEPT;
PNV_API BOOL SubtractRect(RECT FAR* destination, const RECT FAR* a, const RECT FAR* b) PNV_NOEXCEPT;
/* Right and bottom edges are outside. */
PNV_API BOOL PtInRect(const RECT FAR* rect, POINT point) PNV_NOEXCEPT;
PNV_API BOOL IsRectEmpty(const RECT FAR* rect) PNV_NOEXCEPT;
PNV_API BOOL EqualRect(const RECT FAR* a, const RECT FAR* b) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* Focus, activation, capture, the keyboard and mouse state, timers, carets
 * and the pointer. */
#ifndef PNV_USER_INPUT_H
#define PNV_USER_INPUT_H

#include "gdi.h"
#include "user_windows.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Focus, activation, capture -------------------------------------------- */

/* Sends WM_KILLFOCUS to the old focus (wParam: the new one) and
 * WM_SETFOCUS to the new (wParam: the old one), activating the new one's
 * top-level window first. Answers the old focus; 0 for a window that is
 * not there or disabled. SetFocus(0) leaves no window with the focus. */
PNV_API HWND SetFocus(HWND window) PNV_NOEXCEPT;
PNV_API HWND GetFocus(void) PNV_NOEXCEPT;
/* Top-level windows only: the old one gets WM_NCACTIVATE FALSE and
 * WM_ACTIVATE WA_INACTIVE, the new one WM_NCACTIVATE TRUE and WM_ACTIVATE
 * WA_ACTIVE (and the focus when no window of its own has it). */
PNV_API HWND SetActiveWindow(HWND window) PNV_NOEXCEPT;
PNV_API HWND GetActiveWindow(void) PNV_NOEXCEPT;
/* While a window has the capture, every mouse message goes to it in its
 * client coordinates, even when it is hidden or the pointer is elsewhere.
 * When another window takes the capture, the window that held it gets
 * WM_CANCELMODE, so that whatever mode it was in (a pressed button, an open
 * list) ends. SetCapture answers the window that held it. */
PNV_API HWND SetCapture(HWND window) PNV_NOEXCEPT;
PNV_API void ReleaseCapture(void) PNV_NOEXCEPT;
PNV_API HWND GetCapture(void) PNV_NOEXCEPT;

/* ---- Keys ---------------------------------------------------------------- */

#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
/* 0x30-0x39 are the digits '0'-'9', 0x41-0x5A the letters 'A'-'Z'. */
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91

/* Bit 15 set while the key is down (as of the last message taken from the
 * queue); bit 0 toggles with every press. */
PNV_API int GetKeyState(int virtual_key) PNV_NOEXCEPT;
/* Bit 15 set while the key is down now; bit 0 when it was pressed since the
 * last call. */
PNV_API int GetAsyncKeyState(int virtual_key) PNV_NOEXCEPT;

/* ---- The pointer --------------------------------------------------------- */

PNV_API void GetCursorPos(POINT FAR* point) PNV_NOEXCEPT;
/* Moves the pointer (a mouse move through the input driver). */
PNV_API void SetCursorPos(int x, int y) PNV_NOEXCEPT;
PNV_API int ShowCursor(BOOL show) PNV_NOEXCEPT;
PNV_API void ClipCursor(const RECT FAR* rect) PNV_NOEXCEPT;
PNV_API UINT GetDoubleClickTime(void) PNV_NOEXCEPT;
PNV_API void SetDoubleClickTime(UINT milliseconds) PNV_NOEXCEPT;
PNV_API BOOL SwapMouseButton(BOOL swap) PNV_NOEXCEPT;

/* ---- Timers --------------------------------------------------------------
 * On the platform's clock (virtual in tests). A timer is due once elapse ms
 * passed since it was set or last reported; WM_TIMER for it is made when
 * the queue has nothing else and is not repeated for missed intervals. */

/* With a window: answers id (setting an id again re-arms it with the new
 * interval and callback). Without one: answers a new id. 0 on failure. */
PNV_API UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC callback) PNV_NOEXCEPT;
PNV_API BOOL KillTimer(HWND window, UINT id) PNV_NOEXCEPT;

/* ---- Carets -------------------------------------------------------------- */

/* One caret per thread, owned by a window; bitmap 0 makes a solid caret,
 * (HBITMAP)1 a grey one. It starts hidden. */
PNV_API void CreateCaret(HWND window, HBITMAP bitmap, int width, int height) PNV_NOEXCEPT;
PNV_API void DestroyCaret(void) PNV_NOEXCEPT;
/* Hides nest: each HideCaret needs a ShowCaret. Window 0 means the owner. */
PNV_API void ShowCaret(HWND window) PNV_NOEXCEPT;
PNV_API void HideCaret(HWND window) PNV_NOEXCEPT;
/* In the owner's client coordinates. */
PNV_API void SetCaretPos(int x, int y) PNV_NOEXCEPT;
PNV_API void GetCaretPos(POINT FAR* point) PNV_NOEXCEPT;
PNV_API void SetCaretBlinkTime(UINT milliseconds) PNV_NOEXCEPT;
PNV_API UINT GetCaretBlinkTime(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

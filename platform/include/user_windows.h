/* Windows and window classes: creation, styles, geometry, the window tree,
 * window data, properties and text, and the window-procedure values. */
#ifndef PNV_USER_WINDOWS_H
#define PNV_USER_WINDOWS_H

#include "gdi.h"
#include "kernel_local.h" /* FARPROC */
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Procedures -----------------------------------------------------------
 *
 * Procedure values. On this host a procedure's address does not fit the
 * 32-bit LONG of GetWindowLong/SetWindowLong, yet programs subclass windows
 * by reading the old procedure as a LONG, storing a new one and handing the
 * old value to CallWindowProc. So every procedure the windowing layer hands
 * out as a value is a procedure token: a 32-bit number from 0x1000 to
 * 0xFFFF (no code ever lives in the lowest 64 KB of the address space) that
 * stands for one procedure for the life of the process. Tokens are what
 * GetWindowLong(GWL_WNDPROC), GetWindowLong(DWL_DLGPROC), SetWindowLong's
 * answer for those slots, GetClassLong(GCL_WNDPROC) and GetClassInfo's
 * lpfnWndProc give.
 *
 * - A token, cast to WNDPROC or DLGPROC, is accepted wherever a procedure
 *   is taken: CallWindowProc, RegisterClass, SetWindowLong, CreateDialog,
 *   DialogBox, SetTimer. So is a plain function pointer; the platform tells
 *   them apart by value.
 * - SetWindowLong(GWL_WNDPROC or DWL_DLGPROC) takes a token (a plain
 *   pointer does not fit its LONG); a value that is no token is refused
 *   (answer 0, nothing changed). PnvProcToken gives the token of a plain
 *   function pointer: SetWindowLong(w, GWL_WNDPROC, PNV_PROC_LONG(MyProc)).
 * - A token must never be called directly: call it with CallWindowProc.
 *   PnvProcFromToken gives back the plain pointer when one is needed. */
typedef LRESULT(CALLBACK* WNDPROC)(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
typedef BOOL(CALLBACK* DLGPROC)(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND window, LPARAM data);
typedef void(CALLBACK* TIMERPROC)(HWND window, UINT message, UINT id, DWORD time);

#define PNV_PROC_TOKEN_FIRST 0x1000L
#define PNV_PROC_TOKEN_LAST 0xFFFFL
/* The token of a procedure (a token answers itself); 0 for null or when the
 * token range is used up. */
PNV_API LONG PnvProcToken(FARPROC procedure) PNV_NOEXCEPT;
/* The plain pointer a token stands for; null for a value that is no token
 * given out. */
PNV_API FARPROC PnvProcFromToken(LONG token_or_pointer_bits) PNV_NOEXCEPT;
#define PNV_PROC_LONG(procedure) PnvProcToken((FARPROC)(uintptr_t)(procedure))

/* Calls a procedure value (token or plain pointer); 0 when it is neither. */
PNV_API LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
PNV_API LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;

/* ---- Window styles -------------------------------------------------------- */

#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L

/* ---- Classes ------------------------------------------------------------- */

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_KEYCVTWINDOW 0x0004
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOKEYCVT 0x0100
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000

typedef struct tagWNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground; /* a brush, or a COLOR_ index + 1 */
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASS;
typedef WNDCLASS FAR* LPWNDCLASS;

/* Class names are matched without regard to case. A program's class is
 * found for its own instance first, then among the global and system
 * classes. The system classes ("Button", "Static", "Edit", "ListBox",
 * "ComboBox", "ScrollBar", and the dialog class "#32770") are registered
 * before any program's. */
PNV_API ATOM RegisterClass(const WNDCLASS FAR* window_class) PNV_NOEXCEPT;
PNV_API BOOL UnregisterClass(LPCSTR class_name, HINSTANCE instance) PNV_NOEXCEPT;
/* Fills the record as registered; lpfnWndProc is the class procedure's
 * token (a system class answers its own procedure even after a program
 * subclassed one of its windows). */
PNV_API BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, WNDCLASS FAR* out) PNV_NOEXCEPT;
PNV_API int GetClassName(HWND window, LPSTR buffer, int buffer_size) PNV_NOEXCEPT;

#define GCL_MENUNAME (-8)
#define GCW_HBRBACKGROUND (-10)
#define GCW_HCURSOR (-12)
#define GCW_HICON (-14)
#define GCW_HMODULE (-16)
#define GCW_CBWNDEXTRA (-18)
#define GCW_CBCLSEXTRA (-20)
#define GCL_WNDPROC (-24)
#define GCW_STYLE (-26)
#define GCW_ATOM (-32)
PNV_API WORD GetClassWord(HWND window, int index) PNV_NOEXCEPT;
PNV_API WORD SetClassWord(HWND window, int index, WORD value) PNV_NOEXCEPT;
PNV_API LONG GetClassLong(HWND window, int index) PNV_NOEXCEPT;
PNV_API LONG SetClassLong(HWND window, int index, LONG value) PNV_NOEXCEPT;

/* ---- Creation and destruction ------------------------------------------- */

typedef struct tagCREATESTRUCT {
  void FAR* lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  INT16 cy;
  INT16 cx;
  INT16 y;
  INT16 x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCT;
typedef CREATESTRUCT FAR* LPCREATESTRUCT;

#define CW_USEDEFAULT ((int)(INT16)0x8000)

/* For a child window, menu is its control id. Sends WM_GETMINMAXINFO (top
 * level), WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE (-1 destroys the window and
 * answers 0), WM_SIZE and WM_MOVE; WS_VISIBLE then shows it. */
PNV_API HWND CreateWindow(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width, int height,
                          HWND parent, HMENU menu, HINSTANCE instance, void FAR* param) PNV_NOEXCEPT;
PNV_API HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, void FAR* param) PNV_NOEXCEPT;
/* Hides the window, sends WM_DESTROY to it and then to its children, then
 * WM_NCDESTROY to the children and last to itself; owned windows go first. */
PNV_API BOOL DestroyWindow(HWND window) PNV_NOEXCEPT;

/* ---- State ---------------------------------------------------------------- */

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

/* WM_SIZE types */
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4
#define SIZENORMAL SIZE_RESTORED
#define SIZEICONIC SIZE_MINIMIZED
#define SIZEFULLSCREEN SIZE_MAXIMIZED

PNV_API BOOL IsWindow(HWND window) PNV_NOEXCEPT;
PNV_API BOOL IsWindowVisible(HWND window) PNV_NOEXCEPT;
PNV_API BOOL IsWindowEnabled(HWND window) PNV_NOEXCEPT;
PNV_API BOOL IsIconic(HWND window) PNV_NOEXCEPT;
PNV_API BOOL IsZoomed(HWND window) PNV_NOEXCEPT;
PNV_API BOOL IsChild(HWND parent, HWND window) PNV_NOEXCEPT;
/* Answers whether the window was visible before. */
PNV_API BOOL ShowWindow(HWND window, int command) PNV_NOEXCEPT;
/* Answers whether the window was disabled before. */
PNV_API BOOL EnableWindow(HWND window, BOOL enable) PNV_NOEXCEPT;

/* ---- Geometry ------------------------------------------------------------- */

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOREPOSITION SWP_NOOWNERZORDER

#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
#define HWND_DESKTOP ((HWND)0)

typedef struct tagWINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  INT16 x;
  INT16 y;
  INT16 cx;
  INT16 cy;
  UINT flags;
} WINDOWPOS;

typedef struct tagMINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
} MINMAXINFO;

typedef struct tagNCCALCSIZE_PARAMS {
  RECT rgrc[3];
  WINDOWPOS FAR* lppos;
} NCCALCSIZE_PARAMS;

/* Positions are in the parent's client coordinates (the screen's for top-
 * level windows). With repaint set, the window and what it uncovered are
 * painted before MoveWindow returns. */
PNV_API void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) PNV_NOEXCEPT;
PNV_API BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags) PNV_NOEXCEPT;
PNV_API BOOL BringWindowToTop(HWND window) PNV_NOEXCEPT;
PNV_API void GetWindowRect(HWND window, RECT FAR* rect) PNV_NOEXCEPT;
PNV_API void GetClientRect(HWND window, RECT FAR* rect) PNV_NOEXCEPT;
PNV_API void AdjustWindowRect(RECT FAR* rect, DWORD style, BOOL menu) PNV_NOEXCEPT;
PNV_API void AdjustWindowRectEx(RECT FAR* rect, DWORD style, BOOL menu, DWORD ex_style) PNV_NOEXCEPT;
PNV_API void ClientToScreen(HWND window, POINT FAR* point) PNV_NOEXCEPT;
PNV_API void ScreenToClient(HWND window, POINT FAR* point) PNV_NOEXCEPT;
/* Window 0 means the screen. */
PNV_API void MapWindowPoints(HWND from, HWND to, POINT FAR* points, UINT count) PNV_NOEXCEPT;
/* The deepest shown window under the point, as mouse input finds it: a
 * window answering WM_NCHITTEST with HTTRANSPARENT lets the point through
 * to what lies below; a disabled child gives way to its parent. */
PNV_API HWND WindowFromPoint(POINT point) PNV_NOEXCEPT;
/* The first child of parent in z-order (hidden, disabled and transparent
 * ones included) whose rectangle holds the point, given in parent's client
 * coordinates; parent itself when no child does; 0 when the point is
 * outside parent's client area. */
PNV_API HWND ChildWindowFromPoint(HWND parent, POINT point) PNV_NOEXCEPT;

/* ---- The window tree -------------------------------------------------------- */

#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

/* A child's parent, or a top-level window's owner. */
PNV_API HWND GetParent(HWND window) PNV_NOEXCEPT;
PNV_API HWND SetParent(HWND window, HWND new_parent) PNV_NOEXCEPT;
PNV_API HWND GetWindow(HWND window, UINT relation) PNV_NOEXCEPT;
PNV_API HWND GetNextWindow(HWND window, UINT relation) PNV_NOEXCEPT;
PNV_API HWND GetTopWindow(HWND parent) PNV_NOEXCEPT;
/* The screen's own window, parent of every top-level window. */
PNV_API HWND GetDesktopWindow(void) PNV_NOEXCEPT;
/* Every descendant, parents before their children; stops when the callback
 * answers FALSE. */
PNV_API BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data) PNV_NOEXCEPT;
PNV_API BOOL EnumWindows(WNDENUMPROC callback, LPARAM data) PNV_NOEXCEPT;
PNV_API HWND FindWindow(LPCSTR class_name, LPCSTR window_name) PNV_NOEXCEPT;
PNV_API int GetDlgCtrlID(HWND window) PNV_NOEXCEPT;

/* ---- Window data ------------------------------------------------------------- */

#define GWL_WNDPROC (-4)
#define GWW_HINSTANCE (-6)
#define GWW_HWNDPARENT (-8)
#define GWW_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)

/* Offsets in a dialog's extra bytes (DLGWINDOWEXTRA of them). */
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8
#define DLGWINDOWEXTRA 30

/* Non-negative indices address the window's extra bytes; an index out of
 * range answers 0 and changes nothing. */
PNV_API LONG GetWindowLong(HWND window, int index) PNV_NOEXCEPT;
PNV_API LONG SetWindowLong(HWND window, int index, LONG value) PNV_NOEXCEPT;
PNV_API WORD GetWindowWord(HWND window, int index) PNV_NOEXCEPT;
PNV_API WORD SetWindowWord(HWND window, int index, WORD value) PNV_NOEXCEPT;

/* Properties by name (an atom made with MAKEINTATOM works too). */
PNV_API BOOL SetProp(HWND window, LPCSTR name, HANDLE data) PNV_NOEXCEPT;
PNV_API HANDLE GetProp(HWND window, LPCSTR name) PNV_NOEXCEPT;
PNV_API HANDLE RemoveProp(HWND window, LPCSTR name) PNV_NOEXCEPT;

/* Through WM_GETTEXT, WM_SETTEXT and WM_GETTEXTLENGTH. */
PNV_API int GetWindowText(HWND window, LPSTR buffer, int buffer_size) PNV_NOEXCEPT;
PNV_API void SetWindowText(HWND window, LPCSTR text) PNV_NOEXCEPT;
PNV_API int GetWindowTextLength(HWND window) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* Messages: their numbers, the queue, sending, posting and dispatch. */
#ifndef PNV_USER_MESSAGES_H
#define PNV_USER_MESSAGES_H

#include "gdi.h"
#include "user_windows.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Window messages -------------------------------------------------------
 * Parameters are packed as on the 16-bit system: for example WM_COMMAND
 * carries the id in wParam and MAKELPARAM(control window, notification) in
 * lParam (0 for menu commands); WM_HSCROLL/WM_VSCROLL the code in wParam and
 * MAKELPARAM(position, scroll-bar window); WM_CTLCOLOR the device context in
 * wParam and MAKELPARAM(control window, CTLCOLOR_ type). Messages at and
 * above WM_USER are the program's own and pass through unchanged. */

#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019
#define WM_WININICHANGE 0x001A
#define WM_DEVMODECHANGE 0x001B
#define WM_ACTIVATEAPP 0x001C
#define WM_FONTCHANGE 0x001D
#define WM_TIMECHANGE 0x001E
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_QUEUESYNC 0x0023
#define WM_GETMINMAXINFO 0x0024
#define WM_PAINTICON 0x0026
#define WM_ICONERASEBKGND 0x0027
#define WM_NEXTDLGCTL 0x0028
#define WM_SPOOLERSTATUS 0x002A
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
#define WM_COMPACTING 0x0041
#define WM_COMMNOTIFY 0x0044
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_POWER 0x0048

#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9

#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0108

#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_SYSTIMER 0x0118
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121

#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209

#define WM_PARENTNOTIFY 0x0210
#define WM_DROPFILES 0x0233

#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_QUERYNEWPALETTE 0x030F
#define WM_PALETTEISCHANGING 0x0310
#define WM_PALETTECHANGED 0x0311

#define WM_USER 0x0400

/* WM_ACTIVATE states (wParam) */
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

/* WM_MOUSEACTIVATE answers */
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3

/* WM_NCHITTEST answers */
#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTGROWBOX 4
#define HTSIZE HTGROWBOX
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTMINBUTTON 8
#define HTREDUCE HTMINBUTTON
#define HTMAXBUTTON 9
#define HTZOOM HTMAXBUTTON
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18
#define HTSIZEFIRST HTLEFT
#define HTSIZELAST HTBOTTOMRIGHT

/* WM_SYSCOMMAND commands (wParam). The low four bits are the system's own:
 * SC_MOVE with a hit-test code there (SC_MOVE | HTCAPTION) is a move by the
 * mouse that follows the pointer until the button is released; plain
 * SC_MOVE moves with the arrow keys. */
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_ARRANGE 0xF110
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130
#define SC_SCREENSAVE 0xF140
#define SC_HOTKEY 0xF150
#define SC_ICON SC_MINIMIZE
#define SC_ZOOM SC_MAXIMIZE

/* WM_SHOWWINDOW status (lParam) */
#define SW_PARENTCLOSING 1
#define SW_OTHERZOOM 2
#define SW_PARENTOPENING 3
#define SW_OTHERUNZOOM 4

/* Key and button state in mouse messages (wParam) */
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

/* ---- The queue ---------------------------------------------------------- */

typedef struct tagMSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG;
typedef MSG FAR* LPMSG;

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

#define HWND_BROADCAST ((HWND)0xFFFF)

/* Calls the window's procedure at once and answers its result; 0 for a
 * window that is not there. */
PNV_API LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
/* Queues the message on this thread's queue; window 0 posts a message with
 * no window (it is returned but not dispatched to anyone). FALSE when the
 * window is not there or the queue is full. */
PNV_API BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
/* Looks in this order: posted and input messages (in the order they came),
 * then WM_PAINT for a window with an update region, then WM_TIMER for a
 * timer that is due. Window 0 takes any window of the thread; first and
 * last (both 0: all) filter message numbers. PeekMessage answers FALSE
 * when nothing is pending; GetMessage waits (skipping a virtual clock ahead
 * to the next timer, or sleeping on a real one) and answers FALSE for
 * WM_QUIT. A WM_PAINT is made again as long as the window is not
 * validated; PM_NOREMOVE leaves posted messages in the queue. */
PNV_API BOOL GetMessage(MSG FAR* msg, HWND window, UINT first, UINT last) PNV_NOEXCEPT;
PNV_API BOOL PeekMessage(MSG FAR* msg, HWND window, UINT first, UINT last, UINT remove) PNV_NOEXCEPT;
/* Posts WM_CHAR (WM_SYSCHAR with Alt) for a key message that makes a
 * character; TRUE when it did. */
PNV_API BOOL TranslateMessage(const MSG FAR* msg) PNV_NOEXCEPT;
/* Calls the procedure of msg->hwnd; a WM_TIMER with a callback in lParam
 * calls that callback instead. */
PNV_API LRESULT DispatchMessage(const MSG FAR* msg) PNV_NOEXCEPT;
/* Posts WM_QUIT with the exit code in wParam. */
PNV_API void PostQuitMessage(int exit_code) PNV_NOEXCEPT;
/* Returns when a message is pending (see GetMessage for the clock). */
PNV_API void WaitMessage(void) PNV_NOEXCEPT;
/* The screen position (x low word, y high word) and the time of the last
 * message GetMessage or PeekMessage returned. */
PNV_API DWORD GetMessagePos(void) PNV_NOEXCEPT;
PNV_API LONG GetMessageTime(void) PNV_NOEXCEPT;
PNV_API BOOL InSendMessage(void) PNV_NOEXCEPT;
PNV_API void ReplyMessage(LRESULT result) PNV_NOEXCEPT;

/* A message number shared by every program that registers the same name
 * (compared without regard to case), in the range 0xC000 to 0xFFFF; 0 when
 * the name cannot be registered. */
PNV_API UINT RegisterWindowMessage(LPCSTR name) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

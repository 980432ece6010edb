/* Roll-up windows: floating modeless tool dialogs with a small title bar of
 * their own, a roll button that shrinks them to the title (and back, with a
 * short animation) and a menu box. Rolled-up windows stack in up to three
 * columns of an area of the host's main window. The host describes the
 * roll-ups it offers in a ROLLUPSET and its array of ROLLUPENTRY records and
 * passes the set to every call; a null set makes each call return 0.
 *
 * Every roll-up dialog template provides the controls ROL_ID_TITLE (title
 * bar), ROL_ID_ROLL (owner-drawn roll button), ROL_ID_MENUBOX (owner-drawn
 * menu box) and ROL_ID_SEPARATOR (line under the title). Its dialog
 * procedure passes what it does not handle to ROLDEFROLLUPPROC.
 *
 * The host's main window receives ROL_MSG_FOCUS (wParam the roll-up, lParam
 * its help context; 0 when it goes), ROL_MSG_POINTER when the pointer moves
 * over a roll-up, and, posted, ROL_MSG_CLOSE (wParam the identifier; the
 * host answers with ROLDESTROYROLLUP) and ROL_MSG_HELP (wParam 1, lParam the
 * help context). */
#ifndef PNV_ROLLUPS_H
#define PNV_ROLLUPS_H

#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

#define ROL_ID_TITLE 1000
#define ROL_ID_ROLL 1001
#define ROL_ID_MENUBOX 1002
#define ROL_CMD_CLOSE 1003
#define ROL_CMD_ROLLDOWN 1004
#define ROL_CMD_ROLLUP 1005
#define ROL_CMD_ARRANGE 1006
#define ROL_CMD_ARRANGEALL 1007
#define ROL_CMD_HELP 1008
#define ROL_ID_SEPARATOR 1009
#define ROL_MENU 3200

#define ROL_MSG_HELP 0x5000
#define ROL_MSG_CLOSE 0x5020
#define ROL_MSG_FOCUS 0x5090
#define ROL_MSG_POINTER 0x5091

/* Columns of the arrangement area. */
#define ROL_COLUMN_LEFT 1
#define ROL_COLUMN_RIGHT 2
#define ROL_COLUMN_CENTRE 3

/* Placement flag: place by moving only (keep the size, do not activate). */
#define ROL_PLACE_MOVE_ONLY 0x01

#pragma pack(push, 1)
/* One roll-up the host offers, 28 bytes. The host fills id, column, order,
 * help_context and flags; the calls here keep the rest. last_rect is in the
 * main window's client coordinates; left = right = -1 means none. */
typedef struct ROLLUPENTRY {
  WORD id;
  WORD window;
  WORD arranged;
  WORD on;
  WORD rolled_up;
  WORD had_frame;
  INT16 last_rect[4];
  BYTE column;
  BYTE order;
  DWORD help_context;
  BYTE flags;
  BYTE spare;
} ROLLUPENTRY;

/* The host's roll-up set. */
typedef struct ROLLUPSET {
  WORD manager;
  WORD count;
  WORD open_count;
  WORD kit_look;
  WORD main_window;
  INT16 area[4]; /* left, top, right, bottom in the main window's client */
  ROLLUPENTRY FAR* entries;
} ROLLUPSET;
#pragma pack(pop)

typedef ROLLUPSET FAR* LPROLLUPSET;

PNV_API int ROLINITROLLUPARRAY(LPROLLUPSET set) PNV_NOEXCEPT;
PNV_API HWND ROLCREATEROLLUP(LPROLLUPSET set, HINSTANCE instance, HWND main_window, DLGPROC procedure, int id,
                             DWORD help_context) PNV_NOEXCEPT;
PNV_API BOOL ROLDESTROYROLLUP(LPROLLUPSET set, int id) PNV_NOEXCEPT;
PNV_API void ROLSHUTDOWNROLLUPMANAGER(LPROLLUPSET set) PNV_NOEXCEPT;
PNV_API void ROLSHUTDOWNROLLUPS(LPROLLUPSET set) PNV_NOEXCEPT;
PNV_API HWND ROLGETROLLUPHANDLE(LPROLLUPSET set, int id) PNV_NOEXCEPT;
/* -1 when the window is not an open roll-up. */
PNV_API int ROLGETROLLUPID(LPROLLUPSET set, HWND window) PNV_NOEXCEPT;
PNV_API DWORD ROLGETROLLUPHELPID(LPROLLUPSET set, HWND window) PNV_NOEXCEPT;
PNV_API BOOL ROLISROLLUPON(LPROLLUPSET set, int id) PNV_NOEXCEPT;
PNV_API BOOL ROLISROLLUPMINIMIZED(LPROLLUPSET set, int id) PNV_NOEXCEPT;
PNV_API BOOL ROLISANYROLLUPON(LPROLLUPSET set) PNV_NOEXCEPT;
PNV_API BOOL ROLROLLUPISACTIVEWINDOW(LPROLLUPSET set) PNV_NOEXCEPT;
/* 1 when an open roll-up took the message as a dialog message. */
PNV_API BOOL ROLISROLLUPMESSAGE(LPROLLUPSET set, MSG FAR* message) PNV_NOEXCEPT;
/* id > 0: to that roll-up; 0: to every open one, the last answer; < 0: 0. */
PNV_API LRESULT ROLSENDROLLUPMESSAGE(LPROLLUPSET set, int id, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
/* These four do nothing while the set's manager flag is 0. */
PNV_API void ROLDISABLEROLLUPS(LPROLLUPSET set) PNV_NOEXCEPT;
PNV_API void ROLREENABLEROLLUPS(LPROLLUPSET set) PNV_NOEXCEPT;
PNV_API void ROLUPDATEROLLUPWINDOWS(LPROLLUPSET set) PNV_NOEXCEPT;
PNV_API void ROLSHOWROLLUPWINDOWS(LPROLLUPSET set, int show) PNV_NOEXCEPT;
/* Roll up and roll down, animated one step a system tick. */
PNV_API void ROLMINIMIZEROLLUP(LPROLLUPSET set, int id) PNV_NOEXCEPT;
PNV_API void ROLRESTOREROLLUP(LPROLLUPSET set, int id) PNV_NOEXCEPT;
PNV_API void ROLARRANGEALLROLLUPS(LPROLLUPSET set) PNV_NOEXCEPT;
/* window 0: the full arrangement; else closes the gap the window leaves in
 * its column (leave non-zero: it also leaves the column). */
PNV_API void ROLREARRANGEROLLUPS(LPROLLUPSET set, HWND window, BOOL leave) PNV_NOEXCEPT;
PNV_API void ROLRELOCATEROLLUPS(LPROLLUPSET set) PNV_NOEXCEPT;
/* The last rectangle in screen coordinates; 0 when there is none. */
PNV_API BOOL ROLGETLASTRECT(LPROLLUPSET set, int id, RECT FAR* rect) PNV_NOEXCEPT;
/* Converts rect, in place, from the screen to the main window's client and
 * stores it. */
PNV_API void ROLSTORELASTRECT(LPROLLUPSET set, int id, RECT FAR* rect) PNV_NOEXCEPT;
PNV_API BOOL ROLDEFROLLUPPROC(LPROLLUPSET set, HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* User interface services of the platform: windows and classes, messages,
 * painting, input, dialogs, the standard controls and menus (one header
 * each, all included here), and message boxes, cursors and icons, beeps. */
#ifndef PNV_USER_H
#define PNV_USER_H

#include "display.h"
#include "kernel_resources.h"
#include "user_controls.h"
#include "user_dialogs.h"
#include "user_input.h"
#include "user_menus.h"
#include "user_messages.h"
#include "user_paint.h"
#include "user_windows.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Message boxes ---------------------------------------------------- */

/* Buttons */
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_TYPEMASK 0x000F

/* Icons */
#define MB_ICONHAND 0x0010
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONMASK 0x00F0

/* Default button */
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_DEFMASK 0x0F00

/* Modality */
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_MODEMASK 0x3000

#define MB_NOFOCUS 0x8000
#define MB_MISCMASK 0xC000

/* Answers */
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

/* Shows a modal box and answers the id of the button chosen. A null caption
 * reads "Error"; a null text is empty. A test's responder (testsupport.h)
 * answers before anything is shown. Otherwise, while the screen has a
 * message loop to run it in (a live window is open, or a modal idle hook
 * is set), the box is a real modal dialog with the owner disabled meanwhile;
 * else, headless, it answers its default button at once. */
PNV_API INT16 MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

/* ---- Cursors and icons -------------------------------------------------
 *
 * A cursor or icon handle is the global block of its loaded image resource,
 * shared by every load of the same resource in the module and released with
 * the module. The platform's own cursors and icons (instance 0) are loaded
 * once for the life of the process. */

/* The platform's cursors, for LoadCursor with instance 0 */
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)

/* The platform's icons, for LoadIcon with instance 0 */
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)

/* Find RT_GROUP_CURSOR / RT_GROUP_ICON by name and load the image it names;
 * 0 when there is none. */
PNV_API HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
PNV_API HICON LoadIcon(HINSTANCE instance, LPCSTR name);
/* Ends one load; FALSE for the platform's own and for anything else that is
 * not a loaded cursor or icon. */
PNV_API BOOL DestroyCursor(HCURSOR cursor);
PNV_API BOOL DestroyIcon(HICON icon);
/* The cursor shown over the screen (0: none); SetCursor answers the one it
 * replaced. */
PNV_API HCURSOR SetCursor(HCURSOR cursor);
PNV_API HCURSOR GetCursor(void);
/* Draws the icon (or a cursor) at its own size with its top-left corner at
 * (x, y) in logical units: its mask with SRCAND, then its colours with
 * SRCINVERT. FALSE when the handle is no cursor or icon. */
PNV_API BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

/* ---- Sounds ------------------------------------------------------------ */

/* The sound of a message box style (MB_ICONHAND ...), or 0xFFFF for the
 * plain beep. The headless screen plays nothing; tests can record beeps
 * (testsupport.h). */
PNV_API void MessageBeep(UINT type);

PNV_EXTERN_C_END

#endif

/* User interface services of the platform. For now: message boxes. */
#ifndef PNV_USER_H
#define PNV_USER_H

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
 * reads "Error"; a null text is empty. */
PNV_API INT16 MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

PNV_EXTERN_C_END

#endif

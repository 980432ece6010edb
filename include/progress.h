/* The progress meter: a modeless "Progress..." window with a message line,
 * a percentage bar and, unless asked otherwise, a Cancel button. Up to ten
 * meters are open at once, shared by every program of the suite; a meter
 * handle is 1 to 10.
 *
 * Each update first dispatches the task's pending messages, so the program
 * stays responsive during a long operation, and tells whether the user
 * pressed Cancel. Titles and messages longer than 127 characters are cut. */
#ifndef PNV_PROGRESS_H
#define PNV_PROGRESS_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* PMET_INIT flags */
#define PMET_NOCANCEL 0x0001 /* no Cancel button; the meter takes the mouse */

/* PMET_UPDATEPERCENT positions besides minimum..maximum */
#define PMET_CURRENT (-1)
#define PMET_NEXT (-2)
#define PMET_PREVIOUS (-3)

/* Update results */
#define PMET_SHOWN 1
#define PMET_NOMETER 2
#define PMET_CANCELLED 3

/* Opens a meter over the owner; answers its handle, or 0 when ten meters
 * are open or the window cannot be made. Title and message may be null. */
PNV_API INT16 PMET_INIT(HWND owner, INT16 minimum, INT16 maximum, INT16 start, LPCSTR title, LPCSTR message,
                        WORD flags) PNV_NOEXCEPT;
/* Moves the bar to a position (clamped to the range) or to one of the
 * relative positions above. */
PNV_API INT16 PMET_UPDATEPERCENT(INT16 meter, INT16 position) PNV_NOEXCEPT;
/* Shows another message; a null text leaves the message as it is. */
PNV_API INT16 PMET_UPDATEMESSAGE(INT16 meter, LPCSTR message) PNV_NOEXCEPT;
/* Maximum - minimum, or 0 when the meter is not open. */
PNV_API INT16 PMET_GETRANGE(INT16 meter) PNV_NOEXCEPT;
/* 1 when the meter has a Cancel button and the user pressed it. */
PNV_API INT16 PMET_ISCANCELLED(INT16 meter) PNV_NOEXCEPT;
/* 1, or 0 when the meter is not open. */
PNV_API INT16 PMET_CLOSE(INT16 meter) PNV_NOEXCEPT;

/* The meter window's dialog procedure. */
PNV_API BOOL CALLBACK PMDIALOGFUNCTION(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

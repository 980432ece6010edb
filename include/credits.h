/* The credits screen of a program's About window. The program passes every
 * message of its About window to CREDLGPROC first and handles the message
 * itself only when the answer is 0. Double-clicking the window's picture
 * (the first child that answers WM_USER + 1 with something other than 0)
 * turns the window into a full-height scroller of the credits. */
#ifndef PNV_CREDITS_H
#define PNV_CREDITS_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* 1 when the message was handled. */
PNV_API INT16 CREDLGPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
/* The animation's timer callback. */
PNV_API void CALLBACK CRETIMERPROC(HWND window, UINT message, UINT id, DWORD time) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* A horizontal slider for dialogs: a sunken track with a raised thumb that
 * the user drags with the mouse or moves with the keyboard. Register the
 * class once under a name of your choice, use that name in dialog
 * templates, and set and read the range, step and position by dialog and
 * control id. When the mouse button or a key is released the slider sends
 * its parent WM_COMMAND (wParam the control id, LOWORD(lParam) the slider,
 * HIWORD(lParam) 0); the parent then reads SLDGETPOS. */
#ifndef PNV_SLIDER_H
#define PNV_SLIDER_H

#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* The slider's window words (16-bit signed), 10 extra bytes in all. */
#define SLD_WORD_MIN 0
#define SLD_WORD_MAX 2
#define SLD_WORD_POS 4
#define SLD_WORD_STEP 6
#define SLD_WORD_FOCUS 8
#define SLD_EXTRA_BYTES 10

/* Registers the slider's class under class_name for instance; the class
 * atom, 0 on failure. */
PNV_API ATOM SLDREGISTER(LPCSTR class_name, HINSTANCE instance) PNV_NOEXCEPT;
/* The class procedure: 0 for what it handles, 1 (the arrow keys) for
 * WM_GETDLGCODE. */
PNV_API LRESULT CALLBACK SLDWNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
/* Range, step (0 becomes 1) and position (clamped to the range); redraw
 * non-zero repaints at once. 0 when the control does not exist. */
PNV_API INT16 SLDSETVALUES(HWND dialog, int id, INT16 minimum, INT16 maximum, INT16 step, INT16 position,
                           BOOL redraw) PNV_NOEXCEPT;
/* The position clamped to the range; redraw non-zero repaints at once with
 * erasing. 0 when the control does not exist. */
PNV_API INT16 SLDSETPOS(HWND dialog, int id, INT16 position, BOOL redraw) PNV_NOEXCEPT;
/* The position clamped to the range; 0 when the control does not exist. */
PNV_API INT16 SLDGETPOS(HWND dialog, int id) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

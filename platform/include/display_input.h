/* The input driver: a person's mouse and keyboard, as the screen reports
 * them, turned into the messages such input makes. Tests, scripts and the
 * live window all drive the system through it. Positions are in screen
 * pixels. Each call queues its messages on the calling thread's queue (the
 * platform runs one message loop on one thread); run the loop to have them
 * delivered. */
#ifndef PNV_DISPLAY_INPUT_H
#define PNV_DISPLAY_INPUT_H

#include "gdi.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

#define PNV_BUTTON_LEFT 0
#define PNV_BUTTON_RIGHT 1
#define PNV_BUTTON_MIDDLE 2

/* Moves the pointer (WM_MOUSEMOVE to the window under it, or to the capture
 * window); a move to where it already is makes no message. */
PNV_API void PnvInputMouseMove(int x, int y) PNV_NOEXCEPT;
/* Moves there, then presses or releases a button. A press within the
 * double-click time and distance (GetDoubleClickTime, SM_CXDOUBLECLK and
 * SM_CYDOUBLECLK) of the previous press of the same button, on a window
 * whose class has CS_DBLCLKS, makes a ...BUTTONDBLCLK instead. */
PNV_API void PnvInputMouseButton(int x, int y, int button, BOOL down) PNV_NOEXCEPT;
/* A press and a release at one place. */
PNV_API void PnvInputClick(int x, int y, int button) PNV_NOEXCEPT;
/* A key going down (auto-repeat: down again without an up) or up, by
 * virtual-key code; Alt (VK_MENU) held makes WM_SYSKEYDOWN/WM_SYSKEYUP.
 * TranslateMessage makes the characters of the US keyboard layout. */
PNV_API void PnvInputKey(UINT virtual_key, BOOL down) PNV_NOEXCEPT;
/* Down and up of one key. */
PNV_API void PnvInputKeyPress(UINT virtual_key) PNV_NOEXCEPT;
/* Types the text as key presses (with Shift where the character needs it);
 * characters the layout has no key for arrive as WM_CHAR alone. */
PNV_API void PnvInputText(LPCSTR text) PNV_NOEXCEPT;

/* Writes one window (frame included, as it shows on the screen) as a
 * 24-bit PNG file at a host path. */
PNV_API BOOL PnvDisplayScreenshotWindow(const char* host_path, HANDLE window) PNV_NOEXCEPT;

/* ---- The live window -------------------------------------------------------
 * Shows the screen in a window of the host's desktop and feeds the person's
 * mouse and keyboard through the driver above. Only when the platform was
 * built with SDL2. */

/* TRUE when this build can show a live window. */
PNV_API BOOL PnvLiveAvailable(void) PNV_NOEXCEPT;
/* Opens the window (scale 1 or more: pixels per screen pixel); FALSE when
 * it cannot (no SDL2 in this build, no video device). */
PNV_API BOOL PnvLiveOpen(const char* title, int scale) PNV_NOEXCEPT;
/* Takes the host's pending events into the input driver and shows the
 * screen as it is now. FALSE once the person has closed the window. Message
 * loops call it while they wait when a live window is open. */
PNV_API BOOL PnvLivePoll(void) PNV_NOEXCEPT;
PNV_API void PnvLiveClose(void) PNV_NOEXCEPT;
/* TRUE while the live window is open. */
PNV_API BOOL PnvLiveIsOpen(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* Test support of the windowing layer: the message spy and message pumps. */
#ifndef PNV_TESTSUPPORT_USER_H
#define PNV_TESTSUPPORT_USER_H

#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Message spy -----------------------------------------------------------
 * While the spy runs on a thread it records, in order, every message a
 * window procedure receives on that thread (sent by SendMessage, or
 * dispatched from the queue), every message posted, and every message that
 * reaches DefWindowProc or the dialog manager's default handling. */

#define PNV_SPY_SENT 1     /* a procedure received it through SendMessage */
#define PNV_SPY_POSTED 2   /* put on the queue (PostMessage or input) */
#define PNV_SPY_DISPATCH 3 /* a procedure received it from DispatchMessage */
#define PNV_SPY_DEFAULT 4  /* it reached DefWindowProc */
#define PNV_SPY_DEFDLG 5   /* it reached DefDlgProc */

typedef struct tagPNVSPYRECORD {
  UINT kind;
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
} PNVSPYRECORD;

/* Starts an empty record (dropping one that runs). */
PNV_API void PnvSpyStart(void) PNV_NOEXCEPT;
/* Copies up to max records, oldest first; answers how many there are. */
PNV_API DWORD PnvSpyRead(PNVSPYRECORD* out, DWORD max) PNV_NOEXCEPT;
/* Drops what was recorded so far and goes on recording. */
PNV_API void PnvSpyClear(void) PNV_NOEXCEPT;
PNV_API void PnvSpyStop(void) PNV_NOEXCEPT;

/* Runs this thread's loop (PeekMessage, IsDialogMessage for the modeless
 * dialogs registered with PnvPumpAddDialog, TranslateMessage,
 * DispatchMessage) until the queue reports nothing pending; answers the
 * messages it took, or stops at max. */
PNV_API DWORD PnvPumpMessages(DWORD max) PNV_NOEXCEPT;
PNV_API void PnvPumpAddDialog(HWND dialog) PNV_NOEXCEPT;
PNV_API void PnvPumpRemoveDialog(HWND dialog) PNV_NOEXCEPT;

/* While a modal loop (dialog, message box, menu, move) runs on this thread,
 * it calls the hook each time its queue is empty, before it waits: a test
 * gives its input there. The hook answers FALSE to be removed. */
typedef BOOL (*PNVMODALHOOK)(void* context, HWND modal_window);
PNV_API void PnvSetModalIdleHook(PNVMODALHOOK hook, void* context) PNV_NOEXCEPT;
/* TRUE while this thread has an idle hook (a message box then runs as a
 * real dialog that the hook's input answers). */
PNV_API BOOL PnvModalIdleHookSet(void) PNV_NOEXCEPT;

/* Windows, timers and window contexts alive now (any thread). */
PNV_API DWORD PnvWindowCount(void) PNV_NOEXCEPT;
PNV_API DWORD PnvTimerCount(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

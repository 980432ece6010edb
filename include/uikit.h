/* Start-up and shut-down of the dialog and control kit. Calls are counted:
 * the first UI_INIT makes the kit's shared drawing objects, cursors and
 * texts, and the UI_SHUTDOWN that balances it releases them. */
#ifndef PNV_UIKIT_H
#define PNV_UIKIT_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* 1 when the kit is started (the count goes up), 0 when it cannot start
 * (the count stays as it was and nothing is left behind). */
PNV_API WORD UI_INIT(void) PNV_NOEXCEPT;
/* Ends one UI_INIT; the last one releases everything. A call with the kit
 * not started does nothing. */
PNV_API void UI_SHUTDOWN(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* Kernel services: the tick count.
 *
 * Milliseconds since the platform started, wrapping at 2^32. Tests can put
 * the clock under their own control (testsupport.h); timers follow the same
 * clock. */
#ifndef PNV_KERNEL_TIME_H
#define PNV_KERNEL_TIME_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

PNV_API DWORD GetTickCount(void) PNV_NOEXCEPT;
/* The same count under its older name. */
PNV_API DWORD GetCurrentTime(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

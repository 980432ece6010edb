/* Test support of the menus: how many menus exist, so that tests can see
 * that what they built or loaded was destroyed. */
#ifndef PNV_TESTSUPPORT_MENUS_H
#define PNV_TESTSUPPORT_MENUS_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Menus alive now, pop-ups and system-menu copies included. */
PNV_API DWORD PnvMenuCount(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

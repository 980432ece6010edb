/* Kernel services: strings. */
#ifndef PNV_KERNEL_STRINGS_H
#define PNV_KERNEL_STRINGS_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

PNV_EXTERN_C_END

#endif

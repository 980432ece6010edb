/* Kernel services: time. */
#ifndef PNV_KERNEL_TIME_H
#define PNV_KERNEL_TIME_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

PNV_EXTERN_C_END

#endif

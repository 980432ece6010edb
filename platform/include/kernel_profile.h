/* Kernel services: profile. */
#ifndef PNV_KERNEL_PROFILE_H
#define PNV_KERNEL_PROFILE_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

PNV_EXTERN_C_END

#endif

/* Kernel services: resources. */
#ifndef PNV_KERNEL_RESOURCES_H
#define PNV_KERNEL_RESOURCES_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

PNV_EXTERN_C_END

#endif

/* Kernel services: files. */
#ifndef PNV_KERNEL_FILES_H
#define PNV_KERNEL_FILES_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

PNV_EXTERN_C_END

#endif

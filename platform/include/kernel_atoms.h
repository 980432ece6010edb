/* Kernel services: atoms. */
#ifndef PNV_KERNEL_ATOMS_H
#define PNV_KERNEL_ATOMS_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

PNV_EXTERN_C_END

#endif

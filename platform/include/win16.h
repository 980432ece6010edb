/* Umbrella header of the platform layer. */
#ifndef PNV_WIN16_H
#define PNV_WIN16_H

#include "wintypes.h"
#include "kernel.h"
#include "dibtypes.h"

#endif

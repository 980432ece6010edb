/* Umbrella header of the platform layer: everything a host program or one of
 * the libraries may call. Test support (testsupport.h) is not included. */
#ifndef PNV_WIN16_H
#define PNV_WIN16_H

#include "wintypes.h"
#include "kernel.h"
#include "dibtypes.h"
#include "user.h"
#include "gdi.h"
#include "display.h"
#include "keyboard.h"
#include "mmsystem.h"
#include "dos.h"

#endif

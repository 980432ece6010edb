/* Umbrella header of the platform layer: everything a host program or one of
 * the libraries may call. Test support (testsupport.h) is not included. */
#ifndef PNV_WIN16_H
#define PNV_WIN16_H

#include "commdlg.h"
#include "dibtypes.h"
#include "display.h"
#include "display_input.h"
#include "dos.h"
#include "gdi.h"
#include "kernel.h"
#include "keyboard.h"
#include "mmsystem.h"
#include "user.h"
#include "wintypes.h"

#endif

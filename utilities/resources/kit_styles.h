/* The few window styles the library's own dialogs use, for the resource
 * script only: the platform's headers are C and stay out of it. */
#ifndef PNV_KIT_STYLES_H
#define PNV_KIT_STYLES_H

#ifdef RC_INVOKED
#ifndef WS_POPUP
#define WS_POPUP 0x80000000L
#endif
#ifndef WS_BORDER
#define WS_BORDER 0x00800000L
#endif
#ifndef SBS_VERT
#define SBS_VERT 0x0001L
#endif
#endif

#endif

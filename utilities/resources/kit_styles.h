/* The few window styles the library's own dialogs use, for the resource
 * script only: the platform's headers are C and stay out of it. */
#ifndef PNV_KIT_STYLES_H
#define PNV_KIT_STYLES_H

#ifdef RC_INVOKED
#ifndef WS_POPUP
#define WS_POPUP 0x80000000L
#endif
#endif

#endif

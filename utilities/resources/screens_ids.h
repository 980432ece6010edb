/* Resource numbers of the progress meter, the welcome window and the credits
 * screen, shared by the library's script and its code. The style names
 * below are for the script only (the code spells them out through the
 * platform's headers). */
#ifndef PNV_SCREENS_IDS_H
#define PNV_SCREENS_IDS_H

#define IDD_PROGRESS_METER 2112
#define IDC_METER_BAR 100
#define IDC_METER_MESSAGE 101

#define IDD_WELCOME 3410

#define IDB_CREDITS_FRAME_FIRST 3020 /* three animation frames, 3020-3022 */
#define IDB_CREDITS_SIDE_FIRST 3030  /* three side figures, 3030-3032 */
#define IDC_CREDITS_OPEN_HAND 3040
#define IDC_CREDITS_CLOSED_HAND 3041

#ifdef RC_INVOKED
/* Other scripts of the library may name the same styles. */
#ifndef WS_POPUP
#define WS_POPUP 0x80000000L
#endif
#ifndef WS_VISIBLE
#define WS_VISIBLE 0x10000000L
#endif
#ifndef WS_CAPTION
#define WS_CAPTION 0x00C00000L
#endif
#ifndef DS_MODALFRAME
#define DS_MODALFRAME 0x80L
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif
#endif

#endif

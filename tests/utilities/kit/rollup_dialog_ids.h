/* Identifiers of the roll-up tests' script: a tool window as a host
 * program would write one. */
#ifndef ROLLUP_DIALOG_IDS_H
#define ROLLUP_DIALOG_IDS_H

#define IDD_ROLLUP_TOOL 600
#define IDC_ROLLUP_VALUE 610

#ifdef RC_INVOKED
#define WS_POPUP 0x80000000L
#define WS_BORDER 0x00800000L
#define WS_TABSTOP 0x00010000L
#define BS_OWNERDRAW 0x0BL
#define SS_BLACKRECT 0x04L
#endif

#endif

/* The Format Definition dialog: its template, its controls and the few
 * window styles its script needs (the platform's headers are C and stay out
 * of resource scripts). */
#ifndef PNV_FORMAT_DIALOG_IDS_H
#define PNV_FORMAT_DIALOG_IDS_H

#define IDD_FORMAT_DEFINITION 1220
#define IDC_FDG_GENERAL 1201 /* the kind buttons: 1200 + kind */
#define IDC_FDG_DATETIME 1202
#define IDC_FDG_LINEAR 1203
#define IDC_FDG_NUMERIC 1204
#define IDC_FDG_CREATE 1221
#define IDC_FDG_LIST 1222
#define IDC_FDG_SAMPLE 1223
#define IDC_FDG_DELETE 1224
#define IDC_FDG_KIND_BASE 1200

#ifdef RC_INVOKED
#define FDG_IDOK 1
#define FDG_IDCANCEL 2
#define FDG_DS_MODALFRAME 0x0080L
#define FDG_WS_POPUP 0x80000000L
#define FDG_WS_CAPTION 0x00C00000L
#define FDG_WS_SYSMENU 0x00080000L
#define FDG_WS_VSCROLL 0x00200000L
#define FDG_WS_GROUP 0x00020000L
#define FDG_WS_TABSTOP 0x00010000L
#define FDG_LBS_OWNERDRAWFIXED 0x0010L
#define FDG_LBS_NOINTEGRALHEIGHT 0x0100L
#define FDG_ES_AUTOHSCROLL 0x0080L
#endif

#endif

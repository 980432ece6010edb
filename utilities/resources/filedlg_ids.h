/* Texts and the keyword search dialog of the open and save dialogs, shared
 * by the library's script and its code. The style names below are for the
 * script only (the code spells them out through the platform's headers). */
#ifndef PNV_FILEDLG_IDS_H
#define PNV_FILEDLG_IDS_H

#define IDS_OPE_TOO_MANY_FILES 12384
#define IDS_OPE_SAVE_CHANGES 12385
#define IDS_OPE_NOT_WRITTEN 12386
#define IDS_OPE_TOO_MANY_TO_SORT 12387
#define IDS_OPE_SORT_NAME 12388
#define IDS_OPE_SORT_DATE 12389
#define IDS_OPE_OPTIONS_SHOWN 12390
#define IDS_OPE_OPTIONS_HIDDEN 12391

#define IDD_KEYWORD_SEARCH 3400
#define IDC_KEYWORD_TEXT 3401
#define IDC_KEYWORD_ALL_DIRS 3402

#ifdef RC_INVOKED
#ifndef WS_POPUP
#define WS_POPUP 0x80000000L
#endif
#ifndef WS_CAPTION
#define WS_CAPTION 0x00C00000L
#endif
#ifndef WS_SYSMENU
#define WS_SYSMENU 0x00080000L
#endif
#ifndef WS_TABSTOP
#define WS_TABSTOP 0x00010000L
#endif
#ifndef WS_GROUP
#define WS_GROUP 0x00020000L
#endif
#ifndef DS_MODALFRAME
#define DS_MODALFRAME 0x80L
#endif
#ifndef ES_AUTOHSCROLL
#define ES_AUTOHSCROLL 0x0080L
#endif
#ifndef IDOK
#define IDOK 1
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif
#endif

#endif

/* Identifiers of the file dialog tests' script: the open dialog template a
 * suite program gives, with the library's optional controls, and one
 * without the library's file list. */
#ifndef OPEN_DIALOG_IDS_H
#define OPEN_DIALOG_IDS_H

#include "commdlg_ids.h"

#define IDD_HOST_OPEN 700
#define IDD_HOST_PLAIN 701
#define IDD_HOST_MULTI 702

#ifdef RC_INVOKED
#define IDOK 1
#define IDCANCEL 2
#define WS_POPUP 0x80000000L
#define WS_CAPTION 0x00C00000L
#define WS_SYSMENU 0x00080000L
#define WS_BORDER 0x00800000L
#define WS_VSCROLL 0x00200000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define DS_MODALFRAME 0x80L
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_HASSTRINGS 0x0040L
#define LBS_EXTENDEDSEL 0x0800L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_HASSTRINGS 0x0200L
#define ES_MULTILINE 0x0004L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define SS_BLACKFRAME 0x0007L
#endif

#endif

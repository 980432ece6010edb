/* Identifiers of the program's resources and commands, shared by its
 * resource script and its code. The range 2000-2999 belongs to the
 * program's dialogs folder. */
#ifndef PNVHOST_HOST_IDS_H
#define PNVHOST_HOST_IDS_H

#define IDM_MAIN 100

/* File */
#define IDM_FILE_NEW 101
#define IDM_FILE_OPEN 102
#define IDM_FILE_SAVE_AS 103
#define IDM_FILE_PAGE_SETUP 104
#define IDM_FILE_EXIT 105
/* Edit */
#define IDM_EDIT_FORMATS 111
#define IDM_EDIT_NEW_SEED 112
/* View */
#define IDM_VIEW_ZOOM_HALF 120
#define IDM_VIEW_ZOOM_1 121
#define IDM_VIEW_ZOOM_2 122
#define IDM_VIEW_ZOOM_4 123
#define IDM_VIEW_STATUS_BAR 126
/* Texture */
#define IDM_TEXTURE_ROLLUP 131
#define IDM_TEXTURE_FILL 132
#define IDM_TEXTURE_FILL_LARGE 133
/* Help */
#define IDM_HELP_ABOUT 141

/* The texture roll-up */
#define IDD_TEXTURE_ROLLUP 300
#define IDC_TEX_STYLE_LABEL 310
#define IDC_TEX_STYLES 311
#define IDC_TEX_SEED_LABEL 312
#define IDC_TEX_SEED 313
#define IDC_TEX_SEED_SPIN 314
#define IDC_TEX_COLOUR_LABEL 315
#define IDC_TEX_COLOUR1 316
#define IDC_TEX_COLOUR2 317
#define IDC_TEX_DETAIL_LABEL 318
#define IDC_TEX_DETAIL 319
#define IDC_TEX_DETAIL_VALUE 320
#define IDC_TEX_FILL 321
#define IDC_TEX_FILL_LARGE 322

/* The About box */
#define IDD_ABOUT 400
#define IDC_ABOUT_PICTURE 401
#define IDC_ABOUT_TITLE 402
#define IDC_ABOUT_VERSION 403
#define IDC_ABOUT_NOTE 404

/* The welcome screen */
#define IDB_WELCOME_256 501
#define IDB_WELCOME_16 502
#define IDB_WELCOME_2 503
#define IDB_WELCOME_LOGO 504

#define IDS_WELCOME_HEADING 600
#define IDS_WELCOME_LOGO_TEXT 601
#define IDS_WELCOME_PRODUCT 602
#define IDS_WELCOME_TEXT_FIRST 610 /* three strings */
#define IDS_WELCOME_SMALL_FIRST 620 /* two strings */

/* The program's own texts */
#define IDS_APP_TITLE 700
#define IDS_UNTITLED 701
#define IDS_FILLING 702
#define IDS_FILL_PREPARE 703
#define IDS_FILL_RENDER 704
#define IDS_FILL_ZOOM 705
#define IDS_FILL_FAILED 706
#define IDS_READY 707

#ifdef RC_INVOKED
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_SYSMENU 0x00080000L
#define WS_VSCROLL 0x00200000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define DS_MODALFRAME 0x80L
#define BS_OWNERDRAW 0x0BL
#define SS_BLACKRECT 0x04L
#define SBS_VERT 0x0001L
#define LBS_NOTIFY 0x0001L
#define ES_AUTOHSCROLL 0x0080L
#define IDOK 1
#endif

#endif

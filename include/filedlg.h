/* The suite's open and save dialogs: the platform's common dialogs run with
 * the library's hook, which adds to the host's template a file list sorted
 * by name or date, keyword search over a directory or a whole drive, the
 * keywords and notes of the file named, a preview area, a collapsible
 * options section and a button that hands over to the file browser.
 *
 * The library does not know how keywords, notes and previews are kept: it
 * asks the host by calling the host's own hook (the record's lpfnHook as the
 * host set it) directly with the messages below, never by posting or sending
 * them to a window, so their numbers may coincide with system messages. */
#ifndef PNV_FILEDLG_H
#define PNV_FILEDLG_H

#include "commdlg.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Controls of the host's template the hook looks for; each feature works
 * only when its control is there. */
#define OPEDLG_ID_LABEL 100      /* static text hidden with the directory list */
#define OPEDLG_ID_FILES 101      /* the library's file list (no sorting) */
#define OPEDLG_ID_PREVIEW 102    /* frame the host draws the preview in */
#define OPEDLG_ID_PREVIEW_ON 103 /* check box: preview on or off */
#define OPEDLG_ID_KEYWORDS 105   /* edit: keywords of the current file */
#define OPEDLG_ID_NOTES 107      /* edit: notes of the current file */
#define OPEDLG_ID_SORT 109       /* drop-down list: "Name", "Date" */
#define OPEDLG_ID_OPTIONS 110    /* push button: options section shown or not */
#define OPEDLG_ID_SEARCH 111     /* push button: keyword search */
#define OPEDLG_ID_BROWSER 112    /* push button: the file browser */

/* Messages to the host hook: (dialog, message, 0, value). A "name" below is
 * a pointer to a pointer to a zero-terminated full file name. */
#define OPEDLG_HOST_OK 150            /* name; non-zero keeps the dialog open */
#define OPEDLG_HOST_CANCEL 151        /* 0; the hook's answer to Cancel */
#define OPEDLG_HOST_PREVIEW_INIT 160  /* 0; answer: check box 103 checked */
#define OPEDLG_HOST_PREVIEW_STATE 161 /* state of 103 at OK (0 or 1) */
#define OPEDLG_HOST_PREVIEW_DRAW 162  /* OPEDLGPREVIEW FAR* */
#define OPEDLG_HOST_SHOW_FILE 170     /* name: show this file's keywords and notes */
#define OPEDLG_HOST_SAVE_FILE 171     /* name: save the edited texts; 0 = failed */
#define OPEDLG_HOST_KEYWORDS 172      /* OPEDLGKEYWORDS FAR*; 0 = skip the file */
#define OPEDLG_HOST_FILE_TYPE 180     /* pointer to a pointer to a 260-byte buffer */

/* Size of the directory buffer of OPEDLG_HOST_FILE_TYPE, and of the block
 * around it whose first 128 bytes hold the chosen file type's text. */
#define OPEDLG_FILE_TYPE_DIR_SIZE 260
#define OPEDLG_FILE_TYPE_TEXT_SIZE 128

/* The keywords buffer the host fills for OPEDLG_HOST_KEYWORDS. */
#define OPEDLG_KEYWORDS_SIZE 256

/* What the host draws in the preview frame. */
typedef struct tagOPEDLGPREVIEW {
  LPCSTR lpszFile;  /* full name; empty: nothing to preview */
  DWORD dwReserved; /* not set */
  HWND hwndPreview; /* control 102 */
  WORD wFileType;   /* selection of the file-type combo */
} OPEDLGPREVIEW;
typedef OPEDLGPREVIEW FAR* LPOPEDLGPREVIEW;

/* A keyword search asks for one candidate's keywords: the host writes them,
 * separated by commas, into lpszKeywords (OPEDLG_KEYWORDS_SIZE bytes, empty
 * on entry). */
typedef struct tagOPEDLGKEYWORDS {
  LPCSTR lpszFile;
  LPSTR lpszKeywords;
} OPEDLGKEYWORDS;
typedef OPEDLGKEYWORDS FAR* LPOPEDLGKEYWORDS;

/* The open dialog. kit_look switches the kit's three-dimensional look on for
 * the dialog's controls. Answers 2 when a file was chosen, 1 when cancelled
 * (or when the dialog could not start for want of memory), 0 when the
 * dialog's state could not be made or the browser button ended it. */
PNV_API INT16 UI_GETOPENFILENAME(OPENFILENAME FAR* record, WORD kit_look) PNV_NOEXCEPT;
/* The save dialog: the platform dialog's answer (non-zero: chosen), 0 also
 * when the dialog could not start for want of memory. */
PNV_API INT16 UI_GETSAVEFILENAME(OPENFILENAME FAR* record, WORD kit_look) PNV_NOEXCEPT;
/* The hook both dialogs run with; exported for the platform to call. */
PNV_API UINT CALLBACK OPE1OPENDLGHOOK(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
/* The keyword search dialog's procedure (template 3400); lparam of
 * WM_INITDIALOG is the open dialog's state. Ends with 1 after a search, 0
 * when cancelled. */
PNV_API BOOL CALLBACK OPE3DLGKEYWORDSEARCH(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

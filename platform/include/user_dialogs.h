/* The dialog manager: dialogs from templates, the dialog procedure, the
 * keyboard interface and the helpers that reach a dialog's controls. */
#ifndef PNV_USER_DIALOGS_H
#define PNV_USER_DIALOGS_H

#include "gdi.h"
#include "kernel_atoms.h"
#include "user_messages.h"
#include "user_windows.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Dialog styles (the low bits of a template's style) */
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L

/* WM_GETDLGCODE answers */
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

/* The default push button of a dialog */
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

/* The dialog class: "#32770", DLGWINDOWEXTRA extra bytes (DWL_ offsets in
 * user_windows.h). */
#define WC_DIALOG MAKEINTATOM(0x8002)

/* A dialog's procedure answers TRUE for a message it handled and FALSE to
 * leave it to the dialog manager (for WM_INITDIALOG: TRUE lets the manager
 * give the focus to the first tab stop, FALSE keeps the focus the procedure
 * set). It sees every message before the manager does. A window that is
 * not a dialog can use DefDlgProc as the default procedure of a class with
 * DLGWINDOWEXTRA extra bytes. */
PNV_API LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;

/* Modal dialogs run their own message loop until EndDialog; the owner is
 * disabled meanwhile and gets the activation back afterwards. They answer
 * EndDialog's result, or -1 when the dialog could not be made. name is a
 * resource name (or MAKEINTRESOURCE number) of type RT_DIALOG. */
PNV_API int DialogBox(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure) PNV_NOEXCEPT;
PNV_API int DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure, LPARAM param) PNV_NOEXCEPT;
/* The template is a global block holding a compiled dialog template. */
PNV_API int DialogBoxIndirect(HINSTANCE instance, HGLOBAL dialog_template, HWND owner, DLGPROC procedure) PNV_NOEXCEPT;
PNV_API int DialogBoxIndirectParam(HINSTANCE instance, HGLOBAL dialog_template, HWND owner, DLGPROC procedure,
                                   LPARAM param) PNV_NOEXCEPT;
/* Modeless dialogs: the program's loop hands their messages to
 * IsDialogMessage. 0 when the dialog could not be made. */
PNV_API HWND CreateDialog(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure) PNV_NOEXCEPT;
PNV_API HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure,
                               LPARAM param) PNV_NOEXCEPT;
PNV_API HWND CreateDialogIndirect(HINSTANCE instance, const void FAR* dialog_template, HWND owner,
                                  DLGPROC procedure) PNV_NOEXCEPT;
PNV_API HWND CreateDialogIndirectParam(HINSTANCE instance, const void FAR* dialog_template, HWND owner,
                                       DLGPROC procedure, LPARAM param) PNV_NOEXCEPT;
/* Sets the result (any value, negative ones too) and ends a modal dialog's
 * loop; the dialog is destroyed when the loop ends. */
PNV_API void EndDialog(HWND dialog, int result) PNV_NOEXCEPT;

/* Takes the keyboard and mouse messages meant for the dialog or its
 * controls and runs the keyboard interface on them: Tab and Shift+Tab,
 * arrows within a WS_GROUP group, Enter (the default button, else IDOK),
 * Escape (IDCANCEL), mnemonics with and without Alt. A control that
 * answers WM_GETDLGCODE with DLGC_WANT... gets those keys itself. TRUE when
 * the message was the dialog's (it has then been dispatched). */
PNV_API BOOL IsDialogMessage(HWND dialog, MSG FAR* msg) PNV_NOEXCEPT;
PNV_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) PNV_NOEXCEPT;
PNV_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) PNV_NOEXCEPT;

/* The system font's average width (low word) and height (high word). */
PNV_API LONG GetDialogBaseUnits(void) PNV_NOEXCEPT;
/* Dialog units (x in quarters, y in eighths of the dialog font's average
 * character) to pixels, in place. */
PNV_API void MapDialogRect(HWND dialog, RECT FAR* rect) PNV_NOEXCEPT;

PNV_API HWND GetDlgItem(HWND dialog, int id) PNV_NOEXCEPT;
PNV_API LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
PNV_API void SetDlgItemText(HWND dialog, int id, LPCSTR text) PNV_NOEXCEPT;
PNV_API int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int buffer_size) PNV_NOEXCEPT;
PNV_API void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) PNV_NOEXCEPT;
/* Leading and trailing blanks are allowed; *translated (when given) tells
 * whether the text was a number in range. */
PNV_API UINT GetDlgItemInt(HWND dialog, int id, BOOL FAR* translated, BOOL is_signed) PNV_NOEXCEPT;
/* These send BM_SETCHECK and BM_GETCHECK, so a subclassed button answers. */
PNV_API void CheckDlgButton(HWND dialog, int id, UINT check) PNV_NOEXCEPT;
PNV_API UINT IsDlgButtonChecked(HWND dialog, int id) PNV_NOEXCEPT;
/* Checks check and unchecks every other button with an id in first..last. */
PNV_API void CheckRadioButton(HWND dialog, int first, int last, int check) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

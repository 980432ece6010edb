/* Common dialogs: the standard open and save dialogs.
 *
 * GetOpenFileName and GetSaveFileName run a modal dialog over the drive map
 * and the process's current drive and directories. The record keeps the
 * field order of the 16-bit interface; pointers are native and the custom
 * data is pointer-sized (LPARAM), so a caller may pass a pointer there. */
#ifndef PNV_COMMDLG_H
#define PNV_COMMDLG_H

#include "commdlg_ids.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* The hook sees every message of the dialog first; a non-zero answer means
 * the dialog does not handle the message itself. At WM_INITDIALOG the 32-bit
 * parameter is the caller's OPENFILENAME. */
typedef UINT(CALLBACK* LPOFNHOOKPROC)(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

typedef struct tagOFN {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    UINT nFileOffset;
    UINT nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
} OPENFILENAME;
typedef OPENFILENAME FAR* LPOPENFILENAME;

/* Flags. */
#define OFN_READONLY 0x00000001L
#define OFN_OVERWRITEPROMPT 0x00000002L
#define OFN_HIDEREADONLY 0x00000004L
#define OFN_NOCHANGEDIR 0x00000008L
#define OFN_SHOWHELP 0x00000010L
#define OFN_ENABLEHOOK 0x00000020L
#define OFN_ENABLETEMPLATE 0x00000040L
#define OFN_ENABLETEMPLATEHANDLE 0x00000080L
#define OFN_NOVALIDATE 0x00000100L
#define OFN_ALLOWMULTISELECT 0x00000200L
#define OFN_EXTENSIONDIFFERENT 0x00000400L
#define OFN_PATHMUSTEXIST 0x00000800L
#define OFN_FILEMUSTEXIST 0x00001000L
#define OFN_CREATEPROMPT 0x00002000L
#define OFN_SHAREAWARE 0x00004000L
#define OFN_NOREADONLYRETURN 0x00008000L
#define OFN_NOTESTFILECREATE 0x00010000L

/* Answers of a hook to the share-violation message. */
#define OFN_SHAREWARN 0
#define OFN_SHARENOWARN 1
#define OFN_SHAREFALLTHROUGH 2

/* Names of the messages the dialog registers (RegisterWindowMessage) and
 * sends to the hook: the chosen name before the dialog ends (a non-zero
 * answer keeps it open), a change of selection in the file list (wParam the
 * list's id, low word of lParam the item, high word one of CD_LBSEL*), a
 * sharing violation, and the Help button. */
#define FILEOKSTRING "commdlg_FileNameOK"
#define LBSELCHSTRING "commdlg_LBSelChangedNotify"
#define SHAREVISTRING "commdlg_ShareViolation"
#define HELPMSGSTRING "commdlg_help"

#define CD_LBSELNOITEMS -1
#define CD_LBSELCHANGE 0
#define CD_LBSELSUB 1
#define CD_LBSELADD 2

/* Results of CommDlgExtendedError. */
#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_GENERALCODES 0x0000
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOTEMPLATE 0x0003
#define CDERR_NOHINSTANCE 0x0004
#define CDERR_LOADSTRFAILURE 0x0005
#define CDERR_FINDRESFAILURE 0x0006
#define CDERR_LOADRESFAILURE 0x0007
#define CDERR_LOCKRESFAILURE 0x0008
#define CDERR_MEMALLOCFAILURE 0x0009
#define CDERR_MEMLOCKFAILURE 0x000A
#define CDERR_NOHOOK 0x000B
#define FNERR_FILENAMECODES 0x3000
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

/* Run the standard open (or save) dialog. Non-zero when the user chose a
 * name: lpstrFile holds the full name (with OFN_ALLOWMULTISELECT the
 * directory followed by the chosen names, each after one space),
 * nFileOffset and nFileExtension point into it, lpstrFileTitle holds the
 * name alone. Zero when cancelled or on an error (CommDlgExtendedError). */
PNV_API BOOL GetOpenFileName(OPENFILENAME FAR* record) PNV_NOEXCEPT;
PNV_API BOOL GetSaveFileName(OPENFILENAME FAR* record) PNV_NOEXCEPT;

/* The name alone of a full name: the number of bytes needed for it
 * (including the zero) when buffer is null or too small, a negative number
 * when the name is no valid DOS file name (empty, a directory, a wildcard),
 * else 0. */
PNV_API INT16 GetFileTitle(LPCSTR file, LPSTR buffer, WORD size) PNV_NOEXCEPT;

/* The error of the last common dialog call of the process (0: none). */
PNV_API DWORD CommDlgExtendedError(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

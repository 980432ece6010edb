/* Kernel services: files, the drive map and the Windows directory.
 *
 * DOS paths ("C:\SUITE\APP.INI") live on a machine root on the host: one
 * folder per drive ("c", "d", ...), names matched without regard to case.
 * The root is the folder named by the environment variable PNV_ROOT when it
 * is set, else the folder a host program chose with PnvSetMachineRoot, else
 * "pnv/machine" under the user's data directory ($XDG_DATA_HOME or
 * ~/.local/share). Drive C always exists and holds the Windows directory
 * C:\WINDOWS (with WIN.INI), its SYSTEM folder and the temporary directory
 * C:\WINDOWS\TEMP. A path can never leave its drive's folder: ".." stops at
 * the drive's root and host paths are read as paths on the current drive. */
#ifndef PNV_KERNEL_FILES_H
#define PNV_KERNEL_FILES_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Machine root ----------------------------------------------------- */

/* The host program's choice of machine root; call it before any file work.
 * Answers FALSE when PNV_ROOT is set (which wins) or the folder cannot be
 * created. */
PNV_API BOOL PnvSetMachineRoot(const char* host_folder) PNV_NOEXCEPT;
/* Writes the host path of a DOS path (which need not exist, but its folder
 * must) into buffer; answers its length, 0 when the path cannot be mapped or
 * does not fit. */
PNV_API UINT PnvHostPathOf(LPCSTR dos_path, char* buffer, UINT size) PNV_NOEXCEPT;

/* ---- Handles and the OpenFile record ---------------------------------- */

#define HFILE_ERROR ((HFILE)-1)
#define OFS_MAXPATHNAME 128

typedef struct tagOFSTRUCT {
  BYTE cBytes;                      /* size of this record */
  BYTE fFixedDisk;                  /* non-zero: the file is on a fixed disk */
  UINT nErrCode;                    /* DOS error code of the last failure, 0 after success */
  BYTE reserved[4];                 /* the file's DOS date and time words */
  char szPathName[OFS_MAXPATHNAME]; /* full DOS path of the file */
} OFSTRUCT;
typedef OFSTRUCT FAR* LPOFSTRUCT;

#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_COMPAT 0x0000
#define OF_SHARE_EXCLUSIVE 0x0010
#define OF_SHARE_DENY_WRITE 0x0020
#define OF_SHARE_DENY_READ 0x0030
#define OF_SHARE_DENY_NONE 0x0040
#define OF_PARSE 0x0100
#define OF_DELETE 0x0200
#define OF_VERIFY 0x0400
#define OF_CANCEL 0x0800
#define OF_CREATE 0x1000
#define OF_PROMPT 0x2000
#define OF_EXIST 0x4000
#define OF_REOPEN 0x8000

/* Access words of _lopen (the low bits of the OF_ styles). */
#define READ 0
#define WRITE 1
#define READ_WRITE 2

/* DOS error codes left in OFSTRUCT.nErrCode. */
#define PNV_DOS_FILE_NOT_FOUND 2
#define PNV_DOS_PATH_NOT_FOUND 3
#define PNV_DOS_TOO_MANY_OPEN_FILES 4
#define PNV_DOS_ACCESS_DENIED 5
#define PNV_DOS_INVALID_HANDLE 6
#define PNV_DOS_INVALID_DRIVE 15
#define PNV_DOS_NO_MORE_FILES 18

/* Creates, opens, tests, parses or deletes a file. Answers the handle (for
 * OF_EXIST the handle that was used and closed again, 0 for OF_PARSE, 1 for
 * OF_DELETE), HFILE_ERROR with the DOS error in nErrCode on failure. A bare
 * file name is looked for in the current directory, then the Windows
 * directory, then the system directory. Share modes are not enforced;
 * OF_PROMPT shows nothing. */
PNV_API HFILE OpenFile(LPCSTR file_name, LPOFSTRUCT open_record, UINT style) PNV_NOEXCEPT;

/* ---- Handle-based file access ----------------------------------------- */

PNV_API HFILE _lopen(LPCSTR path, INT16 access) PNV_NOEXCEPT;
/* attribute 0 normal, 1 read-only (the handle still writes); others are
 * accepted and ignored. Creates or truncates. */
PNV_API HFILE _lcreat(LPCSTR path, INT16 attribute) PNV_NOEXCEPT;
/* Counts up to 65535 bytes; HFILE_ERROR (0xFFFF) on failure. */
PNV_API UINT _lread(HFILE file, void FAR* buffer, UINT count) PNV_NOEXCEPT;
/* A count of 0 truncates the file at the current position, as DOS does. */
PNV_API UINT _lwrite(HFILE file, const void FAR* buffer, UINT count) PNV_NOEXCEPT;
/* The same for any 32-bit count (reads and writes over 64 KB). */
PNV_API LONG _hread(HFILE file, void FAR* buffer, LONG count) PNV_NOEXCEPT;
PNV_API LONG _hwrite(HFILE file, const void FAR* buffer, LONG count) PNV_NOEXCEPT;
/* origin 0 start, 1 current, 2 end; answers the new position or -1. */
PNV_API LONG _llseek(HFILE file, LONG offset, INT16 origin) PNV_NOEXCEPT;
/* 0 when closed, HFILE_ERROR for a handle that is not open. */
PNV_API HFILE _lclose(HFILE file) PNV_NOEXCEPT;

/* ---- Directories and temporary names ---------------------------------- */

#define TF_FORCEDRIVE 0x80

/* Makes "~" + the first three characters of prefix + four hexadecimal digits
 * + ".TMP" in C:\WINDOWS\TEMP (with TF_FORCEDRIVE in drive: in the current
 * directory of that drive) into buffer, which holds at least 144 bytes. With
 * unique 0 the number is chosen so that the file is new, and the empty file
 * is created; otherwise the name is made from unique and nothing is created.
 * Answers the number used, 0 on failure. */
PNV_API UINT GetTempFileName(BYTE drive, LPCSTR prefix, UINT unique, LPSTR buffer) PNV_NOEXCEPT;
/* Answer the length copied; when size is too small, the size needed
 * (terminator included) and the buffer is left alone. */
PNV_API UINT GetWindowsDirectory(LPSTR buffer, UINT size) PNV_NOEXCEPT;
PNV_API UINT GetSystemDirectory(LPSTR buffer, UINT size) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

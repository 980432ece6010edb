/* DOS file services: find first and next, file times and status, drives
 * and current directories. Paths are DOS paths on the machine root (see
 * kernel_files.h). Functions that answer a DOS error code answer 0 on
 * success. */
#ifndef PNV_DOS_H
#define PNV_DOS_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* File attributes. */
#define _A_NORMAL 0x00
#define _A_RDONLY 0x01
#define _A_HIDDEN 0x02
#define _A_SYSTEM 0x04
#define _A_VOLID 0x08
#define _A_SUBDIR 0x10
#define _A_ARCH 0x20

#pragma pack(push, 1)
/* The disk transfer area of a search, as DOS lays it out. reserved carries
 * the search from one call to the next. */
struct find_t {
  char reserved[21];
  char attrib;
  WORD wr_time;
  WORD wr_date;
  LONG size;
  char name[13];
};
#pragma pack(pop)

/* Finds the first entry matching path's last component with the DOS
 * wildcard rules: the name is read as an 8.3 pattern, '*' fills the rest of
 * its part with '?', and '?' also matches the blanks after a short name (so
 * "*" and "*." find names without an extension, "*.*" everything). Normal
 * files always match; hidden, system and folder entries only when
 * attributes asks for them ("." and ".." come with folders below the root).
 * Host names that do not fit 8.3 are not seen. Names come back upper case.
 * The drives have no volume labels: _A_VOLID alone finds nothing.
 * Answers 0, PNV_DOS_NO_MORE_FILES when nothing (more) matches, or
 * PNV_DOS_PATH_NOT_FOUND when the folder does not exist. */
PNV_API UINT _dos_findfirst(LPCSTR path, UINT attributes, struct find_t FAR* info) PNV_NOEXCEPT;
PNV_API UINT _dos_findnext(struct find_t FAR* info) PNV_NOEXCEPT;

/* Date and time words of an open file (from _lopen or OpenFile). */
PNV_API UINT _dos_getftime(HFILE file, WORD FAR* date, WORD FAR* time) PNV_NOEXCEPT;
PNV_API UINT _dos_setftime(HFILE file, WORD date, WORD time) PNV_NOEXCEPT;

/* What the file status gives for a file or folder. */
typedef struct PNV_FILE_STATUS {
  BYTE attributes;
  WORD date;      /* DOS date word of the last change */
  WORD time;      /* DOS time word of the last change */
  DWORD size;     /* bytes */
  DWORD modified; /* the last change in seconds since 1 January 1970 */
} PNV_FILE_STATUS;
PNV_API UINT PnvGetFileStatus(LPCSTR path, PNV_FILE_STATUS FAR* status) PNV_NOEXCEPT;

/* Drives are numbered 1 = A, 2 = B, 3 = C ... */
PNV_API INT16 _getdrive(void) PNV_NOEXCEPT;
/* 0, or -1 for a drive that does not exist. */
PNV_API INT16 _chdrive(INT16 drive) PNV_NOEXCEPT;
/* Current directory of the current drive / of a drive (0 = current) as a
 * full path ("C:\SUITE"); NULL when it does not fit size or the drive does
 * not exist. */
PNV_API char FAR* _getcwd(char FAR* buffer, INT16 size) PNV_NOEXCEPT;
PNV_API char FAR* _getdcwd(INT16 drive, char FAR* buffer, INT16 size) PNV_NOEXCEPT;
/* Makes path the current directory of its drive (the current drive stays);
 * 0, or -1 when it is not an existing folder. */
PNV_API INT16 _chdir(LPCSTR path) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

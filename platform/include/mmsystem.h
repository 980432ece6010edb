/* Multimedia file input and output: buffered files (mmio).
 *
 * An HMMIO is a 16-bit handle of a global memory block, so open files show
 * in the handle count of a leak check, and the buffer of MMIO_ALLOCBUF is
 * global memory too (fault injection reaches both). File names are DOS
 * paths on the machine root. */
#ifndef PNV_MMSYSTEM_H
#define PNV_MMSYSTEM_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

typedef HANDLE HMMIO;
typedef char* HPSTR;
typedef DWORD FOURCC;
typedef LRESULT(CALLBACK* LPMMIOPROC)(LPSTR info, UINT message, LPARAM param1, LPARAM param2);

typedef struct tagMMIOINFO {
  DWORD dwFlags;
  FOURCC fccIOProc;
  LPMMIOPROC pIOProc;
  UINT wErrorRet; /* why mmioOpen failed */
  HANDLE htask;
  LONG cchBuffer; /* the buffer size mmioOpen is to allocate, 0 for the default */
  HPSTR pchBuffer;
  HPSTR pchNext;
  HPSTR pchEndRead;
  HPSTR pchEndWrite;
  LONG lBufOffset;
  LONG lDiskOffset;
  DWORD adwInfo[3];
  DWORD dwReserved1;
  DWORD dwReserved2;
  HMMIO hmmio;
} MMIOINFO;
typedef MMIOINFO FAR* LPMMIOINFO;

#define MMIO_RWMODE 0x00000003
#define MMIO_READ 0x00000000
#define MMIO_WRITE 0x00000001
#define MMIO_READWRITE 0x00000002
#define MMIO_COMPAT 0x00000000
#define MMIO_EXCLUSIVE 0x00000010
#define MMIO_DENYWRITE 0x00000020
#define MMIO_DENYREAD 0x00000030
#define MMIO_DENYNONE 0x00000040
#define MMIO_CREATE 0x00001000
#define MMIO_ALLOCBUF 0x00010000

#define MMIO_DEFAULTBUFFER 8192

#define MMIOERR_BASE 256
#define MMIOERR_FILENOTFOUND (MMIOERR_BASE + 1)
#define MMIOERR_OUTOFMEMORY (MMIOERR_BASE + 2)
#define MMIOERR_CANNOTOPEN (MMIOERR_BASE + 3)
#define MMIOERR_CANNOTCLOSE (MMIOERR_BASE + 4)
#define MMIOERR_CANNOTREAD (MMIOERR_BASE + 5)
#define MMIOERR_CANNOTWRITE (MMIOERR_BASE + 6)
#define MMIOERR_CANNOTSEEK (MMIOERR_BASE + 7)

#ifndef SEEK_SET
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
#endif

/* Opens a file with the MMIO_ flags above (share modes are not enforced);
 * 0 on failure, with the reason in info->wErrorRet when info is given. */
PNV_API HMMIO mmioOpen(LPSTR file_name, LPMMIOINFO info, DWORD flags) PNV_NOEXCEPT;
/* Reads up to count bytes, the count taken as unsigned so that a huge count
 * reads to the end of the file; answers the bytes read, 0 at the end, -1 on
 * error. */
PNV_API LONG mmioRead(HMMIO file, HPSTR buffer, LONG count) PNV_NOEXCEPT;
/* Answers count, or -1 on error (a negative count is one). */
PNV_API LONG mmioWrite(HMMIO file, const char FAR* buffer, LONG count) PNV_NOEXCEPT;
/* Answers the new position, -1 on error or before the start. */
PNV_API LONG mmioSeek(HMMIO file, LONG offset, INT16 origin) PNV_NOEXCEPT;
/* Writes the buffer out: 0, or MMIOERR_CANNOTWRITE. */
PNV_API UINT mmioFlush(HMMIO file, UINT flags) PNV_NOEXCEPT;
/* Flushes and closes: 0, or an MMIOERR_ code (the file is closed anyway). */
PNV_API UINT mmioClose(HMMIO file, UINT flags) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

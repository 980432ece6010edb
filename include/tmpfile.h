/* The utilities library's temporary files. A temporary file is named by a
 * small positive id with a reference count, so that one program can hand a
 * file to another; the file leaves the disk when the last holder deletes it.
 * Files are opened as buffered mmio files or as DOS files. */
#ifndef PNV_TMPFILE_H
#define PNV_TMPFILE_H

#include "kernel.h"
#include "mmsystem.h"

PNV_EXTERN_C_BEGIN

/* Start-ups nest; the first creates the file table, the last shutdown frees
 * it (files still registered stay on disk). Start-up answers 1, or 0 when the
 * table cannot be made. */
PNV_API WORD TMPSTARTUPTMPFILEMAN(void) PNV_NOEXCEPT;
PNV_API void TMPSHUTDOWNTMPFILEMAN(void) PNV_NOEXCEPT;

/* A new empty file, opened for reading and writing, its id stored in *id;
 * 0 on failure (nothing is left registered then and *id is 0). */
PNV_API HMMIO TMPCREATETMPFILE(INT16 FAR* id) PNV_NOEXCEPT;
/* Raises the id's reference count and answers the id; 0 when the id is out
 * of range or free. */
PNV_API INT16 TMPDUPLICATETMPFILE(INT16 id) PNV_NOEXCEPT;
/* Lowers the count; at 0 the file is deleted. Answers 0. */
PNV_API INT16 TMPDELETETMPFILE(INT16 id) PNV_NOEXCEPT;
/* Opens for reading, or reading and writing when write is non-zero. */
PNV_API HMMIO TMPOPENTMPFILE(INT16 id, WORD write) PNV_NOEXCEPT;
/* Copies the file's full name into buffer: min(size, 144) bytes, padded with
 * zeros; a name that fills them is not terminated. 1, or 0 for an id out of
 * range. */
PNV_API WORD TMPGETTMPFILENAME(INT16 id, LPSTR buffer, UINT size) PNV_NOEXCEPT;
/* Reads the whole file into buffer, which must hold TMPGETTMPFILELENGTH
 * bytes; unused is not read. 1 when something was read, else 0. */
PNV_API DWORD TMPREADFILETOMEM(INT16 id, void FAR* buffer, DWORD unused) PNV_NOEXCEPT;
/* A new file holding length bytes of data; its id (count 1), or 0. */
PNV_API INT16 TMPCREATEFILEFROMMEM(const void FAR* data, DWORD length) PNV_NOEXCEPT;
/* The file's length in bytes; 0 when it cannot be opened. */
PNV_API DWORD TMPGETTMPFILELENGTH(INT16 id) PNV_NOEXCEPT;

/* On an open file: origin 0 start, 1 current, 2 end. */
PNV_API LONG TMPSEEK(HMMIO file, INT16 origin, LONG offset) PNV_NOEXCEPT;
PNV_API WORD TMPCLOSEFILE(HMMIO file) PNV_NOEXCEPT;
PNV_API LONG TMPWRITEHUGE(HMMIO file, const void FAR* data, LONG count) PNV_NOEXCEPT;
PNV_API LONG TMPREADHUGE(HMMIO file, void FAR* buffer, LONG count) PNV_NOEXCEPT;

/* DOS-style access with an OpenFile style; HFILE_ERROR on failure. */
PNV_API HFILE TMPOPENDOSTMPFILE(INT16 id, UINT style) PNV_NOEXCEPT;
PNV_API HFILE TMPCREATEDOSTMPFILE(INT16 FAR* id, UINT style) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

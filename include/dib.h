/* Device-independent bitmaps of the utilities library.
 *
 * A DIB is a packed bitmap in one moveable, zero-initialised global memory
 * block: the 40-byte BITMAPINFOHEADER, the colour table (DIB_PALSIZE bytes),
 * then biSizeImage bytes of bottom-up pixel rows padded to 4 bytes. Files are
 * open DOS file handles that the caller opens and closes. Every function
 * answers 0 (or the null handle) when a read, write, allocation or lock
 * fails; none of them shows anything to the user. */
#ifndef PNV_DIB_H
#define PNV_DIB_H

#include "dibtypes.h"
#include "kernel.h"

PNV_EXTERN_C_BEGIN

/* ---- Files -------------------------------------------------------------- */

/* Reads a bitmap file from the file's position into a new DIB. With the low
 * byte of pixels 0 the DIB holds only the header and colour table (its
 * biSizeImage says how large the pixels will be). Answers 1 and stores the
 * handle, or 0 and stores 0. Bytes a short file does not supply stay zero. */
PNV_API WORD DIB_LOADFILE_BMP(HFILE file, HGLOBAL FAR* dib, WORD pixels);
/* Reads the 14-byte file header, the 40-byte information header (completing
 * biSizeImage and biClrUsed when they are 0) and the colour table into a new
 * block whose handle goes to *palette. Files with another header size are
 * refused. reserved is not read. Leaves the file just after the colour
 * table. */
PNV_API WORD DIB_READBMPINFOFROMFILE(HFILE file, DWORD reserved, BITMAPFILEHEADER FAR* file_header,
                                     BITMAPINFOHEADER FAR* info_header, HGLOBAL FAR* palette);
/* Reads biSizeImage pixel bytes from the file's position into the DIB right
 * after its header and colour table; the block must already be that large.
 * Answers the DIB, or 0 when it cannot be locked, is too small or the file
 * cannot be read. reserved is not read. */
PNV_API HGLOBAL DIB_READDIBBITS(HGLOBAL dib, HFILE file, DWORD reserved);
/* Writes the file header, then the header, colour table and pixels. */
PNV_API WORD DIB_SAVE(HFILE file, HGLOBAL dib) PNV_NOEXCEPT;
/* Writes the file header (its bfSize still counts the pixels), then only the
 * header and colour table. */
PNV_API WORD DIB_HEADERSAVE(HFILE file, HGLOBAL dib) PNV_NOEXCEPT;
/* Fills the 14-byte file header that DIB_SAVE writes for this DIB. */
PNV_API WORD DIB_GETFILEHEADER(BITMAPFILEHEADER FAR* file_header, HGLOBAL dib) PNV_NOEXCEPT;

/* ---- Creating and describing -------------------------------------------- */

/* A new DIB with a black colour table and zero pixels. The bit count becomes
 * 1, 4 or 8: 1 stays, 8 and above give 8, anything else gives 4. Answers 0
 * for sizes that do not fit a block. */
PNV_API HGLOBAL DIB_CREATEDIB(LONG width, LONG height, INT16 bits);
/* Copies the DIB's 40-byte header. */
PNV_API WORD DIB_DIBINFO(HGLOBAL dib, BITMAPINFOHEADER FAR* info_header);
/* 1 when the handle's header reads as a 40-byte header with a non-zero width
 * and height. */
PNV_API WORD DIB_ISDIBVALID(HGLOBAL dib);
/* Rewrites a 12-byte core header in place as a 40-byte information header;
 * the buffer holds at least 40 bytes. A colour table after it is left. */
PNV_API WORD DIB_BMPCORDTOBMPINFO(void FAR* header);
/* Colour-table entries of a core or information header. */
PNV_API WORD DIB_NUMCOLORS(const void FAR* header) PNV_NOEXCEPT;
/* Bytes of the colour table of a core (3 per entry) or information header
 * (4 per entry). */
PNV_API WORD DIB_PALSIZE(const void FAR* header) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

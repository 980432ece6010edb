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
#include "gdi.h"
#include "kernel.h"

PNV_EXTERN_C_BEGIN

/* ---- Files -------------------------------------------------------------- */

/* Reads a bitmap file from the file's position into a new DIB. With the low
 * byte of pixels 0 the DIB holds only the header and colour table (its
 * biSizeImage says how large the pixels will be). Answers 1 and stores the
 * handle, or 0 and stores 0. A file that cannot hold the colour table and
 * pixels its header claims is refused, whatever the flag. */
PNV_API WORD DIB_LOADFILE_BMP(HFILE file, HGLOBAL FAR* dib, WORD pixels) PNV_NOEXCEPT;
/* Reads the 14-byte file header, the 40-byte information header (completing
 * biSizeImage and biClrUsed when they are 0) and the colour table into a new
 * block whose handle goes to *palette. Files with another header size are
 * refused, and so are headers whose colour table and pixels do not fit the
 * rest of the file, or whose biSizeImage is more than their width, height
 * and bit count can take. reserved is not read. Leaves the file just after
 * the colour table. */
PNV_API WORD DIB_READBMPINFOFROMFILE(HFILE file, DWORD reserved, BITMAPFILEHEADER FAR* file_header,
                                     BITMAPINFOHEADER FAR* info_header, HGLOBAL FAR* palette) PNV_NOEXCEPT;
/* Reads biSizeImage pixel bytes from the file's position into the DIB right
 * after its header and colour table; the block must already be that large.
 * Answers the DIB, or 0 when it cannot be locked, is too small or the file
 * cannot be read. reserved is not read. */
PNV_API HGLOBAL DIB_READDIBBITS(HGLOBAL dib, HFILE file, DWORD reserved) PNV_NOEXCEPT;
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
PNV_API HGLOBAL DIB_CREATEDIB(LONG width, LONG height, INT16 bits) PNV_NOEXCEPT;
/* Copies the DIB's 40-byte header. */
PNV_API WORD DIB_DIBINFO(HGLOBAL dib, BITMAPINFOHEADER FAR* info_header) PNV_NOEXCEPT;
/* 1 when the handle's header reads as a 40-byte header with a non-zero width
 * and height. */
PNV_API WORD DIB_ISDIBVALID(HGLOBAL dib) PNV_NOEXCEPT;
/* Rewrites a 12-byte core header in place as a 40-byte information header;
 * the buffer holds at least 40 bytes. A colour table after it is left. */
PNV_API WORD DIB_BMPCORDTOBMPINFO(void FAR* header) PNV_NOEXCEPT;
/* Colour-table entries of a core or information header. */
PNV_API WORD DIB_NUMCOLORS(const void FAR* header) PNV_NOEXCEPT;
/* Bytes of the colour table of a core (3 per entry) or information header
 * (4 per entry). */
PNV_API WORD DIB_PALSIZE(const void FAR* header) PNV_NOEXCEPT;

/* ---- Device bitmaps, drawing, zoom and palettes -------------------------
 *
 * Pixel rows are walked only in uncompressed DIBs of 1, 4, 8 or 24 bits
 * whose block holds every row; anything else is refused with 0. Every
 * device bitmap, palette and context made and not handed back is deleted
 * before the call returns. */

/* A new DIB of a device bitmap. bits 0 takes the bitmap's own depth; above
 * 8 gives 8, 5 to 7 give 4, others below 4 give 1. palette 0 takes
 * GETSYSTEMPALETTE (the screen context's own palette where there is none). */
PNV_API HGLOBAL DIB_FROMBITMAP(HBITMAP bitmap, DWORD compression, INT16 bits, HPALETTE palette) PNV_NOEXCEPT;
/* A device bitmap of dc's depth made from the DIB through its palette; a
 * 1-bit DIB of two colours gives a monochrome bitmap of its pixel values. */
PNV_API HBITMAP DIB_DDBFROMDIB(HDC dc, HGLOBAL dib) PNV_NOEXCEPT;
/* 1 when the DIB already has that bit count and compression; otherwise
 * converts it through a device bitmap and puts the converted DIB into the
 * same block (the handle stays), answering 1, or 0 leaving it unchanged. */
PNV_API WORD DIB_REALIZEFORMAT(HGLOBAL dib, HDC dc, DWORD compression, INT16 bits) PNV_NOEXCEPT;
/* A new DIB of the given format, scaled by zoom unless it is 0 or 1; the
 * source stays. */
PNV_API HGLOBAL DIB_CONVERTBITMAP(HGLOBAL dib, HDC dc, double zoom, DWORD compression, INT16 bits) PNV_NOEXCEPT;
/* SetDIBitsToDevice of the whole DIB; answers the rows drawn, 0 for a DIB
 * that is not valid. reserved is not read. */
PNV_API INT16 DIB_DIBBLT(HDC dc, INT16 x, INT16 y, INT16 width, INT16 height, HGLOBAL dib, INT16 src_x, INT16 src_y,
                         DWORD reserved) PNV_NOEXCEPT;
/* StretchDIBits of the DIB; 1, or 0 when it cannot be locked or drawn. */
PNV_API WORD DIB_STRETCHBLT(HDC dc, INT16 x, INT16 y, INT16 width, INT16 height, INT16 src_x, INT16 src_y,
                            INT16 src_width, INT16 src_height, HGLOBAL dib, DWORD rop) PNV_NOEXCEPT;
/* A new bitmap of that size stretched from the source (which stays), the
 * source itself when the size is unchanged, or 0 past 32000 bytes a row or
 * 500000 in all (rows padded to 4 bytes). */
PNV_API HBITMAP DDB_GETZOOMEDDDB(HBITMAP bitmap, HDC dc, HPALETTE palette, LONG width, LONG height) PNV_NOEXCEPT;
/* The bitmap scaled by the factors (rounded); a new one replaces the
 * source, which is deleted. 0 for sizes below 1 pixel or past 500000 bytes,
 * leaving the source. palette 0 takes the default palette. */
PNV_API HBITMAP DDB_ZOOMDDB(HBITMAP bitmap, HDC dc, HPALETTE palette, double fx, double fy) PNV_NOEXCEPT;
/* A new DIB with every pixel repeated fx times and every row fy times. */
PNV_API HGLOBAL DIB_ZOOMIN(HGLOBAL dib, INT16 fx, INT16 fy) PNV_NOEXCEPT;
/* A new DIB of every fx-th pixel of every fy-th row (from the first stored
 * ones), width / fx by height / fy; 0 when that leaves no pixel. */
PNV_API HGLOBAL DIB_ZOOMOUT(HGLOBAL dib, INT16 fx, INT16 fy) PNV_NOEXCEPT;
/* A new DIB turned by 180 degrees. width, height and bits must be the
 * DIB's, row_size its padded row size or its pixels' bytes. */
PNV_API HGLOBAL DIB_FLIPBITS(HGLOBAL dib, WORD width, WORD height, WORD row_size, WORD bits) PNV_NOEXCEPT;
/* Pixels 255 (8 bits) or 15 (4 bits) of A take B's pixel at the same place.
 * 0, changing nothing, when the sizes or bit counts differ or are others. */
PNV_API WORD DIB_COMBTRANS(HGLOBAL dib_a, HGLOBAL dib_b) PNV_NOEXCEPT;
/* A palette of the DIB's colour table (3-3-2 for a 24-bit DIB without one). */
PNV_API HPALETTE DIB_GETPALETTE(HGLOBAL dib) PNV_NOEXCEPT;
/* The same from a header and a block holding its colour table. */
PNV_API HPALETTE DIB_CREATEPALETTE(const BITMAPINFOHEADER FAR* header, HGLOBAL table) PNV_NOEXCEPT;
/* 1 when one of the first 2, 16 or 256 entries (by the bit count, as
 * DIB_CREATEDIB takes it) of the default palette is not black. */
PNV_API WORD DIB_ISPALETTEVALID(INT16 bits, WORD reserved) PNV_NOEXCEPT;
/* Fills the colour table after the header from the default palette; entries
 * past its end are black, the reserved bytes are left. */
PNV_API WORD DIB_FIXBINFOPAL(void FAR* header, WORD reserved) PNV_NOEXCEPT;
/* A new 1 x 1 DIB whose colour table holds the palette's first 2, 16 or 256
 * entries (black past its end). */
PNV_API HGLOBAL DIB_GETPALETTERGBTBL(HPALETTE palette, INT16 bits) PNV_NOEXCEPT;
/* A palette of PC_EXPLICIT entries naming slots 0, 1, ... of the screen's
 * palette (SIZEPALETTE, else NUMCOLORS entries); 0 on a true-colour screen,
 * which has no slots to name. */
PNV_API HPALETTE GETSYSTEMPALETTE(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* Graphics services of the platform: device contexts, drawing objects,
 * primitives, raster operations, bitmaps, palettes, regions and text.
 *
 * Coordinates are logical units of the MM_TEXT mapping (one pixel, y down),
 * moved by the window and viewport origins. Colours are COLORREF values
 * 0x00BBGGRR; a high byte of 1 names a palette index, 2 a palette-relative
 * colour. */
#ifndef PNV_GDI_H
#define PNV_GDI_H

#include "dibtypes.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Shared records --------------------------------------------------- */

#ifndef PNV_RECT_DEFINED
#define PNV_RECT_DEFINED
typedef struct tagRECT {
  INT16 left;
  INT16 top;
  INT16 right;
  INT16 bottom;
} RECT;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINT {
  INT16 x;
  INT16 y;
} POINT;
typedef POINT* LPPOINT;

typedef struct tagSIZE {
  INT16 cx;
  INT16 cy;
} SIZE;
#endif

typedef DWORD COLORREF;

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | (((WORD)(BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define PALETTERGB(r, g, b) (0x02000000UL | RGB(r, g, b))
#define PALETTEINDEX(i) ((COLORREF)(0x01000000UL | (WORD)(i)))
#define GetRValue(c) ((BYTE)((c)&0xFF))
#define GetGValue(c) ((BYTE)(((c) >> 8) & 0xFF))
#define GetBValue(c) ((BYTE)(((c) >> 16) & 0xFF))

/* ---- Device contexts -------------------------------------------------- */

/* Only the display driver exists: CreateDC("DISPLAY", ...) gives a context
 * on the whole screen. */
PNV_API HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void FAR* init) PNV_NOEXCEPT;
PNV_API HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void FAR* init) PNV_NOEXCEPT;
/* A memory context with the 1 x 1 monochrome stock bitmap selected; a null
 * reference means the screen. */
PNV_API HDC CreateCompatibleDC(HDC reference) PNV_NOEXCEPT;
PNV_API BOOL DeleteDC(HDC dc) PNV_NOEXCEPT;
/* Answers the new depth of the state stack (from 1), 0 on failure. */
PNV_API int SaveDC(HDC dc) PNV_NOEXCEPT;
/* A positive level restores that saved state and drops the later ones; a
 * negative one goes back that many states from the top. */
PNV_API BOOL RestoreDC(HDC dc, int saved) PNV_NOEXCEPT;

/* GetDeviceCaps indices */
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108

/* TECHNOLOGY */
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2

/* CLIPCAPS */
#define CP_NONE 0
#define CP_RECTANGLE 1
#define CP_REGION 2

/* RASTERCAPS */
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

PNV_API int GetDeviceCaps(HDC dc, int index) PNV_NOEXCEPT;

/* ---- Mapping origins -------------------------------------------------- */

#define MM_TEXT 1

/* Only MM_TEXT is supported; other modes are refused with 0. */
PNV_API int SetMapMode(HDC dc, int mode) PNV_NOEXCEPT;
PNV_API int GetMapMode(HDC dc) PNV_NOEXCEPT;
/* The Set and Offset forms answer the previous origin, x in the low word. */
PNV_API DWORD SetViewportOrg(HDC dc, int x, int y) PNV_NOEXCEPT;
PNV_API DWORD SetWindowOrg(HDC dc, int x, int y) PNV_NOEXCEPT;
PNV_API DWORD GetViewportOrg(HDC dc) PNV_NOEXCEPT;
PNV_API DWORD GetWindowOrg(HDC dc) PNV_NOEXCEPT;
PNV_API DWORD OffsetViewportOrg(HDC dc, int dx, int dy) PNV_NOEXCEPT;
PNV_API DWORD OffsetWindowOrg(HDC dc, int dx, int dy) PNV_NOEXCEPT;
PNV_API BOOL LPtoDP(HDC dc, LPPOINT points, int count) PNV_NOEXCEPT;
PNV_API BOOL DPtoLP(HDC dc, LPPOINT points, int count) PNV_NOEXCEPT;
PNV_API DWORD SetBrushOrg(HDC dc, int x, int y) PNV_NOEXCEPT;
PNV_API DWORD GetBrushOrg(HDC dc) PNV_NOEXCEPT;

/* ---- Colours and modes ------------------------------------------------ */

#define TRANSPARENT 1
#define OPAQUE 2

#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define STRETCH_ANDSCANS 1
#define STRETCH_ORSCANS 2
#define STRETCH_DELETESCANS 3

#define ALTERNATE 1
#define WINDING 2

PNV_API COLORREF SetTextColor(HDC dc, COLORREF colour) PNV_NOEXCEPT;
PNV_API COLORREF GetTextColor(HDC dc) PNV_NOEXCEPT;
PNV_API COLORREF SetBkColor(HDC dc, COLORREF colour) PNV_NOEXCEPT;
PNV_API COLORREF GetBkColor(HDC dc) PNV_NOEXCEPT;
PNV_API int SetBkMode(HDC dc, int mode) PNV_NOEXCEPT;
PNV_API int GetBkMode(HDC dc) PNV_NOEXCEPT;
PNV_API int SetROP2(HDC dc, int mode) PNV_NOEXCEPT;
PNV_API int GetROP2(HDC dc) PNV_NOEXCEPT;
PNV_API int SetStretchBltMode(HDC dc, int mode) PNV_NOEXCEPT;
PNV_API int GetStretchBltMode(HDC dc) PNV_NOEXCEPT;
PNV_API int SetPolyFillMode(HDC dc, int mode) PNV_NOEXCEPT;
PNV_API int GetPolyFillMode(HDC dc) PNV_NOEXCEPT;
/* The colour the device shows for the one asked for. */
PNV_API COLORREF GetNearestColor(HDC dc, COLORREF colour) PNV_NOEXCEPT;

/* ---- Objects ---------------------------------------------------------- */

/* Stock objects */
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16

/* Pen styles */
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

/* Brush styles and hatches */
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

typedef struct tagLOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
} LOGPEN;

typedef struct tagLOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  INT16 lbHatch;
} LOGBRUSH;

typedef struct tagBITMAP {
  INT16 bmType;
  INT16 bmWidth;
  INT16 bmHeight;
  INT16 bmWidthBytes; /* even, as device bitmaps' rows are */
  BYTE bmPlanes;
  BYTE bmBitsPixel;
  void FAR* bmBits;
} BITMAP;

PNV_API HGDIOBJ GetStockObject(int index) PNV_NOEXCEPT;
/* Answers the object it replaces; for a region, the clip result
 * (NULLREGION, SIMPLEREGION, COMPLEXREGION) instead. 0 on failure. */
PNV_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) PNV_NOEXCEPT;
/* Stock objects and objects selected into a context are not deleted. */
PNV_API BOOL DeleteObject(HGDIOBJ object) PNV_NOEXCEPT;
/* Copies up to size bytes of the object's record (LOGPEN, LOGBRUSH, BITMAP,
 * LOGFONT, the palette's entry count as a WORD); answers the bytes copied. */
PNV_API int GetObject(HGDIOBJ object, int size, void FAR* out) PNV_NOEXCEPT;
/* Resets a brush's origin for its next selection; a palette is mapped
 * afresh by the next RealizePalette. */
PNV_API BOOL UnrealizeObject(HGDIOBJ object) PNV_NOEXCEPT;

PNV_API HPEN CreatePen(int style, int width, COLORREF colour) PNV_NOEXCEPT;
PNV_API HPEN CreatePenIndirect(const LOGPEN FAR* pen) PNV_NOEXCEPT;
PNV_API HBRUSH CreateSolidBrush(COLORREF colour) PNV_NOEXCEPT;
PNV_API HBRUSH CreateHatchBrush(int hatch, COLORREF colour) PNV_NOEXCEPT;
/* The brush takes a copy of the bitmap's top-left 8 x 8 pixels. */
PNV_API HBRUSH CreatePatternBrush(HBITMAP pattern) PNV_NOEXCEPT;
PNV_API HBRUSH CreateBrushIndirect(const LOGBRUSH FAR* brush) PNV_NOEXCEPT;

/* ---- Bitmaps ---------------------------------------------------------- */

#define CBM_INIT 0x04L
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

/* Device bitmaps have 1 plane of 1 bit (monochrome) or the screen's depth;
 * bits, when given, are rows of bmWidthBytes bytes, top row first. */
PNV_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel,
                             const void FAR* bits) PNV_NOEXCEPT;
PNV_API HBITMAP CreateBitmapIndirect(const BITMAP FAR* bitmap) PNV_NOEXCEPT;
PNV_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) PNV_NOEXCEPT;
PNV_API HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER FAR* header, DWORD init, const void FAR* bits,
                               const BITMAPINFO FAR* info, UINT usage) PNV_NOEXCEPT;
PNV_API LONG GetBitmapBits(HBITMAP bitmap, LONG count, void FAR* bits) PNV_NOEXCEPT;
PNV_API LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void FAR* bits) PNV_NOEXCEPT;
/* Finds RT_BITMAP by name in the module (a packed DIB) and makes a device
 * bitmap of the screen's depth from it. */
PNV_API HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) PNV_NOEXCEPT;

/* Rows from start (counted from the bottom, as DIB rows are). Answer the
 * rows transferred, 0 on failure. A null bits pointer in GetDIBits fills in
 * the header (size, biSizeImage) and the colour table only; bit count 0
 * asks for the bitmap's own and fills in the header alone. */
PNV_API int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void FAR* bits, const BITMAPINFO FAR* info,
                      UINT usage) PNV_NOEXCEPT;
PNV_API int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void FAR* bits, BITMAPINFO FAR* info,
                      UINT usage) PNV_NOEXCEPT;
PNV_API int SetDIBitsToDevice(HDC dc, int x, int y, int width, int height, int src_x, int src_y, UINT start, UINT lines,
                              const void FAR* bits, const BITMAPINFO FAR* info, UINT usage) PNV_NOEXCEPT;
PNV_API int StretchDIBits(HDC dc, int x, int y, int width, int height, int src_x, int src_y, int src_width,
                          int src_height, const void FAR* bits, const BITMAPINFO FAR* info, UINT usage,
                          DWORD rop) PNV_NOEXCEPT;

/* ---- Raster operations and blits -------------------------------------- */

/* Ternary raster operations: the high word's low byte is the truth table
 * over pattern, source and destination; every one of the 256 is honoured. */
#define SRCCOPY 0x00CC0020UL
#define SRCPAINT 0x00EE0086UL
#define SRCAND 0x008800C6UL
#define SRCINVERT 0x00660046UL
#define SRCERASE 0x00440328UL
#define NOTSRCCOPY 0x00330008UL
#define NOTSRCERASE 0x001100A6UL
#define MERGECOPY 0x00C000CAUL
#define MERGEPAINT 0x00BB0226UL
#define PATCOPY 0x00F00021UL
#define PATPAINT 0x00FB0A09UL
#define PATINVERT 0x005A0049UL
#define DSTINVERT 0x00550009UL
#define BLACKNESS 0x00000042UL
#define WHITENESS 0x00FF0062UL

PNV_API BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) PNV_NOEXCEPT;
PNV_API BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int src_x, int src_y,
                    DWORD rop) PNV_NOEXCEPT;
PNV_API BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int src_x, int src_y, int src_width,
                        int src_height, DWORD rop) PNV_NOEXCEPT;

/* ---- Primitives ------------------------------------------------------- */

/* Answers the previous position, x in the low word. */
PNV_API DWORD MoveTo(HDC dc, int x, int y) PNV_NOEXCEPT;
PNV_API DWORD GetCurrentPosition(HDC dc) PNV_NOEXCEPT;
/* Draws from the current position up to, not including, (x, y). */
PNV_API BOOL LineTo(HDC dc, int x, int y) PNV_NOEXCEPT;
PNV_API BOOL Polyline(HDC dc, const POINT FAR* points, int count) PNV_NOEXCEPT;
PNV_API BOOL Polygon(HDC dc, const POINT FAR* points, int count) PNV_NOEXCEPT;
/* The right and bottom edges lie outside the figure. */
PNV_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) PNV_NOEXCEPT;
PNV_API BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) PNV_NOEXCEPT;
PNV_API BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int corner_width,
                       int corner_height) PNV_NOEXCEPT;
/* Without the pen; right and bottom edges excluded. */
PNV_API int FillRect(HDC dc, const RECT FAR* rect, HBRUSH brush) PNV_NOEXCEPT;
PNV_API int FrameRect(HDC dc, const RECT FAR* rect, HBRUSH brush) PNV_NOEXCEPT;
PNV_API void InvertRect(HDC dc, const RECT FAR* rect) PNV_NOEXCEPT;
/* Answer the colour set or found, (COLORREF)-1 outside the clip or surface. */
PNV_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) PNV_NOEXCEPT;
PNV_API COLORREF GetPixel(HDC dc, int x, int y) PNV_NOEXCEPT;

/* ---- Palettes --------------------------------------------------------- */

#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

typedef struct tagPALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
} PALETTEENTRY;

typedef struct tagLOGPALETTE {
  WORD palVersion; /* 0x300 */
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
} LOGPALETTE;

PNV_API HPALETTE CreatePalette(const LOGPALETTE FAR* palette) PNV_NOEXCEPT;
PNV_API HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL background) PNV_NOEXCEPT;
/* Answers how many entries of the system palette changed. */
PNV_API UINT RealizePalette(HDC dc) PNV_NOEXCEPT;
PNV_API UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY FAR* entries) PNV_NOEXCEPT;
PNV_API UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY FAR* entries) PNV_NOEXCEPT;
/* 0 on devices without a palette. */
PNV_API UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY FAR* entries) PNV_NOEXCEPT;
PNV_API UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour) PNV_NOEXCEPT;

/* ---- Regions and clipping --------------------------------------------- */

#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

PNV_API HRGN CreateRectRgn(int left, int top, int right, int bottom) PNV_NOEXCEPT;
PNV_API HRGN CreateRectRgnIndirect(const RECT FAR* rect) PNV_NOEXCEPT;
PNV_API void SetRectRgn(HRGN region, int left, int top, int right, int bottom) PNV_NOEXCEPT;
/* The destination must exist already; answers its new kind or ERROR. */
PNV_API int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode) PNV_NOEXCEPT;
PNV_API BOOL EqualRgn(HRGN a, HRGN b) PNV_NOEXCEPT;
PNV_API int OffsetRgn(HRGN region, int dx, int dy) PNV_NOEXCEPT;
PNV_API int GetRgnBox(HRGN region, RECT FAR* box) PNV_NOEXCEPT;
PNV_API BOOL PtInRegion(HRGN region, int x, int y) PNV_NOEXCEPT;
PNV_API BOOL RectInRegion(HRGN region, const RECT FAR* rect) PNV_NOEXCEPT;
PNV_API BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) PNV_NOEXCEPT;
PNV_API BOOL PaintRgn(HDC dc, HRGN region) PNV_NOEXCEPT;
PNV_API BOOL InvertRgn(HDC dc, HRGN region) PNV_NOEXCEPT;

/* Clip regions are in device coordinates; a null region removes the clip.
 * The context keeps its own copy. */
PNV_API int SelectClipRgn(HDC dc, HRGN region) PNV_NOEXCEPT;
PNV_API int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) PNV_NOEXCEPT;
PNV_API int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) PNV_NOEXCEPT;
PNV_API int OffsetClipRgn(HDC dc, int dx, int dy) PNV_NOEXCEPT;
/* The clip's bounding box in logical coordinates. */
PNV_API int GetClipBox(HDC dc, RECT FAR* rect) PNV_NOEXCEPT;
PNV_API BOOL PtVisible(HDC dc, int x, int y) PNV_NOEXCEPT;
PNV_API BOOL RectVisible(HDC dc, const RECT FAR* rect) PNV_NOEXCEPT;

/* ---- Fonts and text --------------------------------------------------- */

#define LF_FACESIZE 32

typedef struct tagLOGFONT {
  INT16 lfHeight;
  INT16 lfWidth;
  INT16 lfEscapement;
  INT16 lfOrientation;
  INT16 lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
} LOGFONT;
typedef LOGFONT FAR* LPLOGFONT;

typedef struct tagTEXTMETRIC {
  INT16 tmHeight;
  INT16 tmAscent;
  INT16 tmDescent;
  INT16 tmInternalLeading;
  INT16 tmExternalLeading;
  INT16 tmAveCharWidth;
  INT16 tmMaxCharWidth;
  INT16 tmWeight;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
  INT16 tmOverhang;
  INT16 tmDigitizedAspectX;
  INT16 tmDigitizedAspectY;
} TEXTMETRIC;
typedef TEXTMETRIC FAR* LPTEXTMETRIC;

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define OEM_CHARSET 255

#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7

#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2

#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2

#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2

#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

/* tmPitchAndFamily bits */
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

/* Text alignment */
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

/* ExtTextOut options */
#define ETO_GRAYED 0x0001
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

/* DrawText formats */
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_TABSTOP 0x0080
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
#define DT_INTERNAL 0x1000

PNV_API HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                         BYTE underline, BYTE strike_out, BYTE char_set, BYTE out_precision, BYTE clip_precision,
                         BYTE quality, BYTE pitch_and_family, LPCSTR face) PNV_NOEXCEPT;
PNV_API HFONT CreateFontIndirect(const LOGFONT FAR* font) PNV_NOEXCEPT;
/* Copies the face actually used (after substitution), at most size - 1
 * characters and a terminator; answers the number copied. */
PNV_API int GetTextFace(HDC dc, int size, LPSTR face) PNV_NOEXCEPT;
PNV_API BOOL GetTextMetrics(HDC dc, TEXTMETRIC FAR* metrics) PNV_NOEXCEPT;
/* Width in the low word, height in the high word. */
PNV_API DWORD GetTextExtent(HDC dc, LPCSTR text, int count) PNV_NOEXCEPT;
PNV_API BOOL GetCharWidth(HDC dc, UINT first, UINT last, INT16 FAR* widths) PNV_NOEXCEPT;
PNV_API UINT SetTextAlign(HDC dc, UINT align) PNV_NOEXCEPT;
PNV_API UINT GetTextAlign(HDC dc) PNV_NOEXCEPT;
PNV_API int SetTextCharacterExtra(HDC dc, int extra) PNV_NOEXCEPT;
PNV_API int GetTextCharacterExtra(HDC dc) PNV_NOEXCEPT;
PNV_API BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) PNV_NOEXCEPT;
/* widths, when given, are the distances between character origins. */
PNV_API BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT FAR* rect, LPCSTR text, UINT count,
                        const INT16 FAR* widths) PNV_NOEXCEPT;
/* A count of -1 means a zero-terminated text. Answers the text's height. */
PNV_API int DrawText(HDC dc, LPCSTR text, int count, RECT FAR* rect, UINT format) PNV_NOEXCEPT;

/* GrayString draws through a callback (or TextOut when it is null, with
 * data a text pointer) into a monochrome bitmap and then grays it. */
typedef BOOL(CALLBACK* GRAYSTRINGPROC)(HDC dc, LPARAM data, int count);
PNV_API BOOL GrayString(HDC dc, HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width,
                        int height) PNV_NOEXCEPT;

/* ---- Window contexts --------------------------------------------------- */

/* A context on the screen whose logical origin is area's top-left corner
 * (screen coordinates) and which draws only inside area and, when given,
 * inside the visible region (screen coordinates, copied). The windowing code
 * hands these out from GetDC and BeginPaint; DeleteDC releases one. */
PNV_API HDC PnvGdiCreateWindowDC(const RECT FAR* area, HRGN visible) PNV_NOEXCEPT;

/* ---- Test support ------------------------------------------------------ */

/* Objects (pens, brushes, fonts, bitmaps, palettes, regions) and contexts
 * alive now, not counting the stock objects and the screen's own. */
PNV_API DWORD PnvGdiObjectCount(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

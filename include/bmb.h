/* Bitmap buttons: button faces and other control pictures drawn from bitmap
 * resources. A registry (a property list) belongs to one module instance;
 * a button's id is the resource id of its first bitmap, and the bitmap of
 * state s is resource id + s. The registry keeps each button's bitmaps
 * once they were first needed. State 1 is the pressed state. */
#ifndef PNV_BMB_H
#define PNV_BMB_H

#include "gdi.h"
#include "plist.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* A button registry is the handle of its property list. */
typedef HPLIST HBMBREGISTRY;

/* The registry's property 0: the instance whose bitmaps are used and the
 * three-dimensional flag (non-zero: bevelled faces, no outline). */
#pragma pack(push, 1)
typedef struct BMBREGISTRYINFO {
  WORD instance;
  WORD three_d;
} BMBREGISTRYINFO;

/* A button's record: the bitmaps of states 0, 1 and 2 (0: not loaded). */
typedef struct BMBBUTTON {
  WORD bitmaps[3];
} BMBBUTTON;
#pragma pack(pop)

/* A new registry for instance, 0 on failure. Also notes whether the display
 * shows light grey (RGB 192, 192, 192) as it is. */
PNV_API HBMBREGISTRY BMBINIT(HINSTANCE instance, WORD three_d) PNV_NOEXCEPT;
/* 1 when the registry exists and names an instance. */
PNV_API BOOL BMBINITIALIZED(HBMBREGISTRY registry) PNV_NOEXCEPT;
/* Deletes every bitmap the registry holds and the registry; always 1. */
PNV_API BOOL BMBSHUTDOWN(HBMBREGISTRY registry) PNV_NOEXCEPT;
/* 1 when the button is known or becomes known. */
PNV_API BOOL BMBRECORDBITMAPBUTTON(HBMBREGISTRY registry, WORD id) PNV_NOEXCEPT;
/* Makes the bitmap of state available in record and stores the record; 1
 * when it is. */
PNV_API BOOL BMBLOADBITMAPBUTTON(HBMBREGISTRY registry, BMBBUTTON FAR* record, WORD id, WORD state) PNV_NOEXCEPT;
/* Deletes the button's bitmaps and forgets it. */
PNV_API void BMBFREEBITMAPBUTTON(HBMBREGISTRY registry, WORD id) PNV_NOEXCEPT;
/* The state's bitmap stretched over rect; 1 when drawn. */
PNV_API BOOL BMBDRAWBITMAPBUTTON(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD id, WORD state) PNV_NOEXCEPT;
/* The state's bitmap centred at a whole scale, on a bevelled face when the
 * registry is three-dimensional; 1 when drawn. */
PNV_API BOOL BMBDRAW3DBITMAPBUTTON(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD id,
                                   WORD state) PNV_NOEXCEPT;

/* Drawing primitives. A non-zero bitmap is used as it is; otherwise bitmap
 * resource_id of the registry's instance is loaded for the call. */
PNV_API void BMBDRAWBITMAPINRECT(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD resource_id, HBITMAP bitmap,
                                 DWORD rop) PNV_NOEXCEPT;
/* Stretched over rect; outlined in black unless the registry is
 * three-dimensional. */
PNV_API void BMBDRAWBITMAP(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD resource_id, HBITMAP bitmap,
                           DWORD rop) PNV_NOEXCEPT;
/* At its own size: at rect's top-left corner, or with corner non-zero 2
 * pixels inside its bottom-right corner. */
PNV_API void BMBDRAWBITMAPNOSTRETCH(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD resource_id,
                                    HBITMAP bitmap, DWORD rop, WORD corner) PNV_NOEXCEPT;
/* A black outline and a two-pixel bevel, sunken when pressed. */
PNV_API void BMBDRAW3DBACKGROUND(HDC dc, const RECT FAR* rect, WORD pressed, WORD bevel) PNV_NOEXCEPT;
/* A black outline without its corner pixels (unless no_outline) and, with
 * bevel, |depth| bevel lines: sunken for depth > 0, raised for depth < 0. */
PNV_API void BMBDRAW3DFRAME(HDC dc, const RECT FAR* rect, WORD no_outline, INT16 depth, WORD bevel) PNV_NOEXCEPT;
/* The property-list enumeration callback that deletes a button's bitmaps. */
PNV_API INT16 CALLBACK BMBBITMAPBUTTONSCALLBACK(void FAR* value, WORD id, WORD length, DWORD user) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* Measurement units of the utilities library: the unit types of the
 * measurement controls, their names, and the conversions between the
 * controls' internal 16-bit integers and the numbers and texts the user sees.
 *
 * Lengths are held internally in thousandths of an inch. The conversions work
 * in single precision. Texts these functions return live in one buffer of the
 * library, overwritten by the next call that returns it: copy them at once. */
#ifndef PNV_WALCTL_H
#define PNV_WALCTL_H

#include "gdi.h"
#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Unit types ------------------------------------------------------- */

#define WCTL_UNIT_NUMBER 0       /* plain number, shown like inches */
#define WCTL_UNIT_INCHES 1       /* internal 1/1000 inch */
#define WCTL_UNIT_MILLIMETERS 2
#define WCTL_UNIT_PICAS 3        /* shown as "picas,points" */
#define WCTL_UNIT_POINTS 4
#define WCTL_UNIT_CENTIMETERS 5
#define WCTL_UNIT_PIXELS 6       /* at the resolution the caller gives */
#define WCTL_UNIT_FEET 7         /* feet to kilometers convert like inches; */
#define WCTL_UNIT_MILES 8        /* the control's scale factor gives the */
#define WCTL_UNIT_METERS 9       /* real relation */
#define WCTL_UNIT_KILOMETERS 10
#define WCTL_UNIT_DEGREES 11     /* internal tenths of a degree */
#define WCTL_UNIT_INTEGER 12
#define WCTL_UNIT_TENTHS 13
#define WCTL_UNIT_HUNDREDTHS 14
#define WCTL_UNIT_THOUSANDTHS 15
#define WCTL_UNIT_REAL 16        /* a 64-bit real, not an integer */

/* Size of the buffers unit names are copied into (names are at most 15
 * characters). */
#define WCTL_UNIT_NAME_SIZE 16

/* ---- Conversions ------------------------------------------------------ */

/* The internal value in the unit as the user sees it: " 1.50" (two
 * decimals, a space before values that are not negative), "3,6" for picas
 * and points, "12" for integers. An unknown unit type is reported as a fatal
 * condition and gives an empty text. */
PNV_API LPSTR WCTLCONVTOUNITSTRING(LONG value, INT16 unit, INT16 resolution);

/* Reads text typed in the unit ("2.5", " -1.5 ", ".5"; picas and points as
 * "3,6") and stores the internal value through result. 1, or 0 when the text
 * is not a number of that unit or the value does not fit -32767..32767. The
 * decimal point is always "."; text after the number's integer digits is not
 * read ("1,5" reads 1) unless a point follows them. */
PNV_API INT16 CONVFROMUNITSTRING(LPCSTR text, INT16 unit, INT16* result, INT16 resolution);

/* A real written in full: "5.0", or the integer part, a point and 14
 * further digits, not rounded. */
PNV_API LPSTR CONVDOUBLETOSTRING(double value);

/* An internal length in pixels at the resolution (dots per inch), and
 * back; WCTLCONVFROMPIXEL answers -1 when the length does not fit. */
PNV_API LONG WCTLCONVTOPIXEL(LONG value, INT16 resolution);
PNV_API INT16 WCTLCONVFROMPIXEL(WORD pixels, INT16 resolution);

/* ---- Unit names --------------------------------------------------------
 * Copy the unit's plural name, singular name or abbreviation (at most
 * WCTL_UNIT_NAME_SIZE bytes with the zero); a type above 11 counts as 11
 * (degrees), one below 0 as 0 (no name). Each answers 1. The names are
 * loaded when the dialog kit starts; before that they are empty. */
PNV_API INT16 WCTLGETUNITSTRING(LPSTR destination, INT16 unit);
PNV_API INT16 WCTLGETUNITSTRINGSINGULAR(LPSTR destination, INT16 unit);
PNV_API INT16 WCTLGETUNITSTRINGABBREV(LPSTR destination, INT16 unit);

/* Whether inches and hundredths show three decimals instead of two; answers
 * the flag. */
PNV_API INT16 WCTLSHOWINCHESTOTHOUSANDTHS(INT16 flag);

/* ---- Measurement control tables ---------------------------------------
 * A dialog describes a run of consecutive items, first..last, in a control
 * table it owns: an 18-byte header and one 18-byte entry per item, in this
 * fixed layout shared with the client programs. A numeric edit at item n is
 * the group n (edit), n + 1 (spin bar), n + 2 (unit item), n + 3 (caption);
 * the library keeps the group's state in the companions' entries. */

#define WCTL_KIND_CHECKBOX 1
#define WCTL_KIND_RADIO 2
#define WCTL_KIND_NUMEDIT 3
#define WCTL_KIND_SPIN 4
#define WCTL_KIND_UNITLABEL 5     /* plural name of its unit */
#define WCTL_KIND_UNITLIST 6      /* list of plural names */
#define WCTL_KIND_NONE 7
#define WCTL_KIND_SINGULARLIST 8  /* list of singular names ("per inch") */
#define WCTL_KIND_ABBREVLABEL 9   /* abbreviation of its unit */

#pragma pack(push, 1)
typedef struct tagWALCTLHEADER {
  WORD reserved[4];
  WORD first;      /* identifier of the first item */
  WORD last;       /* identifier of the last item */
  WORD resolution; /* dots per inch, for pixels */
  WORD reserved2[2];
} WALCTLHEADER;

typedef struct tagWALCTLENTRY {
  WORD kind;       /* WCTL_KIND_... */
  WORD enable_id;  /* check box whose checking enables the item */
  WORD disable_id; /* check box whose checking disables the item */
  WORD value;      /* check box: three-state; radio: its value; unit items: the unit; edit: scale */
  WORD word4;      /* radio: first of the group; edit: minimum; check box: remembered state */
  WORD word5;      /* radio: last of the group; edit: maximum */
  WORD word6;
  WORD word7;      /* for the item two after: first unit a list shows */
  WORD word8;      /* for the item two after: last unit a list shows; companions: leave out */
} WALCTLENTRY;

typedef struct tagWALCTLTABLE {
  WALCTLHEADER header;
  WALCTLENTRY entries[1]; /* last - first + 1 of them */
} WALCTLTABLE;
#pragma pack(pop)

typedef char wctl_header_is_18_bytes[sizeof(WALCTLHEADER) == 18 ? 1 : -1];
typedef char wctl_entry_is_18_bytes[sizeof(WALCTLENTRY) == 18 ? 1 : -1];

typedef WALCTLTABLE FAR* LPWALCTLTABLE;

PNV_API INT16 WCTLINITWALCTL(HWND dialog, LPWALCTLTABLE table, WORD colours);
PNV_API INT16 WCTLINITWALCTLEXT(HWND dialog, LPWALCTLTABLE table, WORD colours, INT16 add_pixels,
                                INT16 resolution);
PNV_API INT16 WCTLADDUNIT(HWND dialog, LPWALCTLTABLE table, INT16 resolution, INT16 unit);
PNV_API INT16 WCTLREMOVEUNIT(HWND dialog, LPWALCTLTABLE table, INT16 unit);
PNV_API INT16 WCTLSETWALCTLMIN(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 value);
PNV_API INT16 WCTLSETWALCTLMAX(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 value);
/* Shows the value in the item; answers 1, or 0 on a program error. */
PNV_API INT16 SETWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 value);
/* The item's value; a numeric edit is checked against its range and a
 * message shown when it is not valid (then 0). */
PNV_API INT16 GETWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table);
PNV_API INT16 GETWALCTLNOCHK(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 FAR* value);
PNV_API INT16 CTLSETDOUBLENUMBOXVAL(HWND dialog, INT16 item, LPWALCTLTABLE table, double value);
PNV_API INT16 WCTLGETDOUBLENUMBOXVAL(HWND dialog, INT16 item, LPWALCTLTABLE table, double FAR* value);
PNV_API INT16 SETRADWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 value);
PNV_API INT16 GETRADWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table);
PNV_API INT16 SETWINDOWTEXTWALCTL(HWND dialog, INT16 item, LPCSTR text);
/* notification: LOWORD the control's window, HIWORD the notification code. */
PNV_API INT16 UPDATEWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, DWORD notification);
/* A spin bar's scroll code (only line up and line down act). */
PNV_API INT16 INCWALCTL(HWND dialog, INT16 code, LPWALCTLTABLE table, HWND spin_bar, INT16 repeat);
PNV_API INT16 GETUNITCTL(HWND dialog, INT16 item, LPWALCTLTABLE table);
PNV_API INT16 SETUNITCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 unit);
PNV_API INT16 VERIFYWALCTL(HWND dialog, LPWALCTLTABLE table);
PNV_API INT16 VERIFYWALCTLRANGE(HWND dialog, LPWALCTLTABLE table, INT16 first, INT16 last);
PNV_API INT16 GETVALIDNUMBXVALUE(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 FAR* value,
                                 double FAR* real, INT16 messages);
PNV_API INT16 GREYWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 grey);
PNV_API INT16 WCTLHIDEWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 hide);
PNV_API INT16 WCTLMOVEWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 x, INT16 y);
PNV_API INT16 WCTLGETWALCTLEXTENT(HWND dialog, INT16 item, LPWALCTLTABLE table, RECT FAR* extent);
PNV_API INT16 WCTLSETWALCTLZORDER(HWND dialog, INT16 item, LPWALCTLTABLE table, HWND insert_after);
PNV_API INT16 WCTLINITCOMBOBOX(HWND dialog, INT16 item, WORD unused1, WORD unused2, LPCSTR text);
PNV_API INT16 SETRESCTL(LPWALCTLTABLE table, INT16 resolution);
PNV_API INT16 GETRESCTL(LPWALCTLTABLE table);
PNV_API INT16 WCTLSETSCALEFACTOR(LPWALCTLTABLE table, INT16 scale, INT16 unit_override);
PNV_API INT16 WCTLGETSCALEFACTOR(LPWALCTLTABLE table, INT16 item);

/* ---- Grid frequency limits --------------------------------------------
 * Lines per unit a grid may have, so that its spacing stays within the same
 * physical limits whatever the unit. */
PNV_API void GETGRIDFREQLIMITS(INT16 unit, float FAR* maximum, float FAR* minimum, INT16 resolution);
PNV_API INT16 SETCTLGRIDFREQLIMITS(HWND dialog, INT16 list_item, LPWALCTLTABLE table);
PNV_API INT16 UPDATECTLGRIDFREQLIMITS(HWND dialog, INT16 item, LPWALCTLTABLE table, WORD code, WORD unused);

PNV_EXTERN_C_END

#endif

/* Measurement units of the utilities library: the unit types of the
 * measurement controls, their names, and the conversions between the
 * controls' internal 16-bit integers and the numbers and texts the user sees.
 *
 * Lengths are held internally in thousandths of an inch. The conversions work
 * in single precision. Texts these functions return live in one buffer of the
 * library, overwritten by the next call that returns it: copy them at once. */
#ifndef PNV_WALCTL_H
#define PNV_WALCTL_H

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

PNV_EXTERN_C_END

#endif

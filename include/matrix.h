/* Two-dimensional affine matrices of the utilities library.
 *
 * A point (x, y) maps to
 *     x' = m11 * x + m12 * y + dx
 *     y' = m21 * x + m22 * y + dy
 * with the four coefficients in 16.16 fixed point (65536 is 1.0) and the
 * translations as plain integers. Coordinates are y-up; a positive angle
 * turns the x axis toward the positive y axis. Angles are 16-bit tenths of a
 * degree throughout. Functions that take a matrix change it in place. */
#ifndef PNV_MATRIX_H
#define PNV_MATRIX_H

#include "gdi.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* The 24-byte record that hosts store in their drawing objects. */
typedef struct tagUTLMATRIX {
  LONG m11;
  LONG m12;
  LONG dx;
  LONG m21;
  LONG m22;
  LONG dy;
} UTLMATRIX;
typedef UTLMATRIX* LPUTLMATRIX;
typedef const UTLMATRIX* LPCUTLMATRIX;

/* ---- Building and combining ------------------------------------------- */

/* (65536, 0, 0, 0, 65536, 0). */
PNV_API void UTLGETIDENTITYMATRIX(LPUTLMATRIX matrix) PNV_NOEXCEPT;
/* Adds dx and dy to the translations. */
PNV_API void UTLTRANSLATEMATRIX(LPUTLMATRIX matrix, INT16 dx, INT16 dy) PNV_NOEXCEPT;
/* Follows the matrix by a rotation about the origin. */
PNV_API void UTLROTATEMATRIX(LPUTLMATRIX matrix, INT16 angle) PNV_NOEXCEPT;
/* Follows the matrix by a rotation about (cx, cy). */
PNV_API void UTLROTATEMATRIXAROUND(LPUTLMATRIX matrix, INT16 angle, INT16 cx, INT16 cy) PNV_NOEXCEPT;
/* Follows the matrix by a scaling about (cx, cy); a factor of exactly 1.0
 * leaves its row alone. */
PNV_API void UTLSTRETCHMATRIX(LPUTLMATRIX matrix, float sx, float sy, INT16 cx, INT16 cy) PNV_NOEXCEPT;
/* Follows the matrix by a skew about (cx, cy): first x' = x - tan(h) * y,
 * then y' = y + tan(v) * x'. */
PNV_API void UTLSKEWMATRIX(LPUTLMATRIX matrix, INT16 h_angle, INT16 v_angle, INT16 cx, INT16 cy) PNV_NOEXCEPT;
/* a becomes the transform that applies a first and then b. */
PNV_API void UTLTRANSFORMMATRIX(LPUTLMATRIX a, LPCUTLMATRIX b) PNV_NOEXCEPT;
/* Inverts in place and answers 1; a singular matrix is zeroed and answers
 * 0. */
PNV_API BOOL UTLINVERTMATRIX(LPUTLMATRIX matrix) PNV_NOEXCEPT;

/* ---- Points ------------------------------------------------------------ */

/* Maps count points in place, each coordinate rounded half up. Only the low
 * 16 bits of the translations take part. */
PNV_API void UTLTRANSFORMPOINT(LPPOINT points, LPCUTLMATRIX matrix, INT16 count) PNV_NOEXCEPT;
/* The image of the origin: the low 16 bits of dx and dy. */
PNV_API void UTLTRANSFORMPOINT00(LPPOINT point, LPCUTLMATRIX matrix) PNV_NOEXCEPT;
/* Maps count points back through the matrix, in place. A singular matrix
 * leaves the points as they are. */
PNV_API void UTLUNTRANSFORMPOINT(LPPOINT points, LPCUTLMATRIX matrix, INT16 count) PNV_NOEXCEPT;

/* ---- Looking at a matrix ------------------------------------------------ */

/* The angle of the transformed x axis, -1800 to 1800. */
PNV_API INT16 UTLGETMATRIXROTATIONANGLE(LPCUTLMATRIX matrix) PNV_NOEXCEPT;
/* The lengths of the transformed unit axes. */
PNV_API void UTLGETMATRIXSCALEAMOUNT(LPCUTLMATRIX matrix, float FAR* sx, float FAR* sy) PNV_NOEXCEPT;
/* 0 when the four coefficients are exactly the identity's, else 1. */
PNV_API BOOL UTLANYSCALEORSKEW(LPCUTLMATRIX matrix) PNV_NOEXCEPT;
/* 1 when every coefficient is within 0.001 of the identity's; the
 * translation does not count. */
PNV_API BOOL UTLISCLEARMATRIX(LPCUTLMATRIX matrix) PNV_NOEXCEPT;

/* ---- Numbers and vectors ------------------------------------------------ */

/* The signed angle from v->a to v->b, -1800 to 1800; 0 when either vector
 * is (nearly) of zero length. */
PNV_API INT16 UTLGETFINEANGLEBETWEEN(POINT v, POINT a, POINT b) PNV_NOEXCEPT;
/* The y-up bounding rectangle (top is the largest y); (0, 0, 0, 0) for no
 * points. */
PNV_API void UTLGETBBOX(const POINT FAR* points, INT16 count, LPRECT rect) PNV_NOEXCEPT;
/* *difference = p - q, each coordinate wrapping at 16 bits. */
PNV_API void UTLVECTORSUB(POINT p, POINT q, LPPOINT difference) PNV_NOEXCEPT;
/* The 16.16 product of two 16.16 values, truncated toward zero. */
PNV_API LONG UTLCCMULT(LONG a, LONG b) PNV_NOEXCEPT;
/* 16 * sqrt(n) by integer iteration; 0 for n < 1. */
PNV_API LONG UTLSQINT16(LONG n) PNV_NOEXCEPT;
/* *result = |x|, or 0.0 when |x| < 1e-8. */
PNV_API void UTLFABS(double x, double FAR* result) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

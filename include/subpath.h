/* Node paths of the utilities library: an array of y-up points and a
 * parallel array of one type byte per node, split into subpaths.
 *
 * The top two bits of a type byte classify its node (UTL_NODE_CLASS):
 *     UTL_NODE_START    first node of a subpath
 *     UTL_NODE_LINE     end of a straight segment from the previous node
 *     UTL_NODE_CURVE    end of a cubic Bezier segment whose two control points
 *                       are the two nodes before it
 *     UTL_NODE_CONTROL  a control point
 * A subpath runs from a start node up to the next start node or the end of
 * the arrays. Only a subpath whose start byte carries UTL_NODE_ENCLOSES can
 * make another subpath a hole. */
#ifndef PNV_SUBPATH_H
#define PNV_SUBPATH_H

#include "gdi.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

#define UTL_NODE_CLASS(type) ((BYTE)((type)&0xC0u))
#define UTL_NODE_START 0x00u
#define UTL_NODE_LINE 0x40u
#define UTL_NODE_CURVE 0x80u
#define UTL_NODE_CONTROL 0xC0u
#define UTL_NODE_ENCLOSES 0x08u

/* The nodes of the subpath whose start node's type byte is at types and
 * whose index is first, among count nodes in all: the start and every
 * following node up to the next start. */
PNV_API INT16 UTLCOUNTNODESINSUBPATH(const BYTE FAR* types, INT16 first, INT16 count) PNV_NOEXCEPT;
/* The sum over consecutive points of (y[i] + y[i+1]) * (x[i+1] - x[i]),
 * without a closing term: a closed path traced counter-clockwise gives twice
 * its area, negated. */
PNV_API LONG UTLSUBPATHAREA(const POINT FAR* points, INT16 count) PNV_NOEXCEPT;
/* 1 with the crossing point of the segments (x1, y1)-(x2, y2) and
 * (x3, y3)-(x4, y4) stored in *x and *y, else 0. Overlapping collinear
 * segments give (x1, y1). */
PNV_API BOOL UTLLINEINTERSECTION(INT16 x1, INT16 y1, INT16 x2, INT16 y2, INT16 x3, INT16 y3, INT16 x4, INT16 y4,
                                 INT16 FAR* x, INT16 FAR* y) PNV_NOEXCEPT;
/* 1 when the subpath starting at node first lies inside an odd number of the
 * path's other enclosing subpaths, judged at its node first + probe. */
PNV_API BOOL UTLISSUBPATHHOLE_EX(const POINT FAR* points, const BYTE FAR* types, INT16 count, INT16 first,
                                 INT16 probe) PNV_NOEXCEPT;
/* UTLISSUBPATHHOLE_EX judged at the subpath's start node. */
PNV_API BOOL UTLISSUBPATHHOLE(const POINT FAR* points, const BYTE FAR* types, INT16 count, INT16 first) PNV_NOEXCEPT;
/* Sorts count values ascending in place; answers count - 1. */
PNV_API INT16 UTLSORTINTARRAY(INT16 FAR* values, INT16 count) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

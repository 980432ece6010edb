/* The utilities library's small utilities: rectangles in the suite's y-up
 * convention (top holds the larger y), strings scanned by characters of the
 * ANSI character set (double-byte aware), paths, and raw-data resources. */
#ifndef PNV_UTILS_H
#define PNV_UTILS_H

#include "gdi.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Rectangles ------------------------------------------------------- */

/* a becomes the union of a and b (y-up); 1 when the result is not empty. */
PNV_API BOOL UTLUNIONRECT(RECT FAR* a, const RECT FAR* b) PNV_NOEXCEPT;
/* a becomes the intersection of a and b (y-up); 1 when it is not empty. */
PNV_API BOOL UTLINTERSECTRECT(RECT FAR* a, const RECT FAR* b) PNV_NOEXCEPT;
/* 1 when the point lies inside or on an edge, whichever of top and bottom
 * is the larger. */
PNV_API BOOL UTLPTINRECT(const RECT FAR* rect, POINT point) PNV_NOEXCEPT;
/* Swaps top and bottom, converting between y-up and y-down; answers the old
 * top. */
PNV_API INT16 VRNFLIPRECTWIN(RECT FAR* rect) PNV_NOEXCEPT;
/* The largest square centred in the rectangle, in the rectangle's own
 * orientation (halves truncated toward zero). */
PNV_API RECT UTLGETCENTEREDSQUAREINRECT(const RECT FAR* rect) PNV_NOEXCEPT;

/* ---- Strings ---------------------------------------------------------- */

/* Removes every space and tab in place; answers the last character kept,
 * 0 when none is left. */
PNV_API BYTE UTLREMOVESPACES(LPSTR text) PNV_NOEXCEPT;
PNV_API void UTLREMOVELEADINGSPACES(LPSTR text) PNV_NOEXCEPT;
/* Answers the length before trimming, minus 1. */
PNV_API INT16 UTLREMOVETRAILINGSPACES(LPSTR text) PNV_NOEXCEPT;
/* Characters, a double-byte character counting once. */
PNV_API INT16 UTLLSTRNUMCHARS(LPCSTR text) PNV_NOEXCEPT;
/* 16-bit words before the first zero word. */
PNV_API INT16 UTLLWSTRLEN(const WORD FAR* words) PNV_NOEXCEPT;
/* The first (last) byte equal to the low byte of character that starts a
 * character; the terminator for 0; NULL when there is none. */
PNV_API LPSTR UTL_FSTRCHR(LPCSTR text, WORD character) PNV_NOEXCEPT;
PNV_API LPSTR UTL_FSTRRCHR(LPCSTR text, WORD character) PNV_NOEXCEPT;
/* The first character of text that is in set; a double-byte character
 * matches only the same double-byte character. */
PNV_API LPSTR UTL_FSTRPBRK(LPCSTR text, LPCSTR set) PNV_NOEXCEPT;
/* Cuts text at its first delimiter and answers it; NULL for text continues
 * after the last cut (one continuation shared by every caller), answering
 * NULL when there is nothing to continue. Leading delimiters are not
 * skipped, so they give empty tokens. */
PNV_API LPSTR UTL_FSTRTOK(LPSTR text, LPCSTR delimiters) PNV_NOEXCEPT;

/* ---- Paths ------------------------------------------------------------ */

#define UTL_PATH_BUFFER_SIZE 144

/* 1 for "X:\...": a colon second and a backslash third. */
PNV_API BOOL UTLISFULLPATHNAME(LPCSTR path) PNV_NOEXCEPT;
/* Appends a backslash unless the text ends in one ("" becomes "\"). */
PNV_API void UTLADDSLASHTOENDOFSTRING(LPSTR text) PNV_NOEXCEPT;
/* directory, a backslash if it lacks one, and name, upper-cased into a
 * UTL_PATH_BUFFER_SIZE-byte buffer padded with zeros; what does not fit is
 * cut. */
PNV_API void UTLMAKEFILENAME(LPCSTR directory, LPCSTR name, LPSTR path) PNV_NOEXCEPT;
/* Shortens a path longer than max_length to "C:\...\LAST.EXT" form (the
 * first part, "...", the last parts that fit); 1 when shortened. */
PNV_API BOOL UTLCORRECTPATHNAMELENGTH(LPSTR path, INT16 max_length) PNV_NOEXCEPT;

/* ---- Resources -------------------------------------------------------- */

/* Loads and locks raw-data resource (RT_RCDATA) id of instance; stores the
 * resource handle and the address and answers the address, NULL (and a 0
 * handle) when there is no such resource. unused1 and unused2 are not read. */
PNV_API void FAR* VRNGETRESOURCE(HINSTANCE instance, DWORD unused1, WORD unused2, WORD id, HGLOBAL FAR* resource,
                                 void FAR* FAR* data) PNV_NOEXCEPT;
/* Unlocks and frees a resource of VRNGETRESOURCE; FreeResource's result. */
PNV_API BOOL VRNFREERESOURCE(HGLOBAL resource) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

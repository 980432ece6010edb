/* Kernel services: strings in the Windows ANSI character set (code page
 * 1252), formatted output and debugging output. */
#ifndef PNV_KERNEL_STRINGS_H
#define PNV_KERNEL_STRINGS_H

#include <stdarg.h>

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Copying and measuring ------------------------------------------- */

PNV_API LPSTR lstrcpy(LPSTR dest, LPCSTR src) PNV_NOEXCEPT;
/* Copies at most max_length - 1 characters and always terminates (when
 * max_length is at least 1; below that nothing is written). */
PNV_API LPSTR lstrcpyn(LPSTR dest, LPCSTR src, INT16 max_length) PNV_NOEXCEPT;
PNV_API LPSTR lstrcat(LPSTR dest, LPCSTR src) PNV_NOEXCEPT;
/* The length in bytes; 0 for a null pointer. */
PNV_API INT16 lstrlen(LPCSTR text) PNV_NOEXCEPT;

/* ---- Comparing --------------------------------------------------------
 * Dictionary order: characters are first compared by their upper-case form
 * (AnsiUpper), so "e" sorts before "Z"; only when the whole strings are equal
 * that way does the first difference in case decide, upper case first:
 * "A" < "a" < "B" and "Aaa" < "aaa" < "Aab". lstrcmpi stops after the first
 * step. The result is -1, 0 or 1. */
PNV_API INT16 lstrcmp(LPCSTR a, LPCSTR b) PNV_NOEXCEPT;
PNV_API INT16 lstrcmpi(LPCSTR a, LPCSTR b) PNV_NOEXCEPT;

/* ---- Formatting -------------------------------------------------------
 * Conversions %[-][#][0][width][.precision][l]type with type one of
 * d i u x X c s, and %% for a percent sign. As 16-bit code pushed them, an
 * argument without the l prefix is a 16-bit value: pass an int (or anything
 * that promotes to int) and its low 16 bits are used, signed for d and i,
 * unsigned for u, x and X. With l the argument is a 32-bit LONG or DWORD (not
 * a 64-bit long). %s takes a const char* (a null pointer prints "(null)"),
 * %c an int whose low byte is written. Precision is the minimum number of
 * digits for numbers and the maximum number of characters for %s; # puts 0x
 * or 0X before hexadecimal numbers; 0 pads to the width with zeros, - aligns
 * to the left with spaces. A % followed by any other character writes that
 * character.
 *
 * The output stops at 1024 bytes with its terminating zero, so it holds at
 * most 1023 characters; the result is the number of characters stored,
 * without the terminator. */
PNV_API INT16 wsprintf(LPSTR out, LPCSTR format, ...) PNV_NOEXCEPT;
/* The same over a caller's argument list. */
PNV_API INT16 wvsprintf(LPSTR out, LPCSTR format, va_list args) PNV_NOEXCEPT;

/* ---- Case and characters ----------------------------------------------
 * AnsiUpper and AnsiLower convert a zero-terminated string in place and
 * answer it. Like the originals they also take a single character instead:
 * a pointer value below 0x10000 (no string lives there on this system) is a
 * character in its low byte, converted and handed back the same way, as in
 * (BYTE)(uintptr_t)AnsiUpper((LPSTR)(uintptr_t)c). AnsiUpperChar and
 * AnsiLowerChar say the same thing plainly. */
PNV_API LPSTR AnsiUpper(LPSTR text_or_char) PNV_NOEXCEPT;
PNV_API LPSTR AnsiLower(LPSTR text_or_char) PNV_NOEXCEPT;
PNV_API BYTE AnsiUpperChar(BYTE c) PNV_NOEXCEPT;
PNV_API BYTE AnsiLowerChar(BYTE c) PNV_NOEXCEPT;
/* Convert length bytes in place (a length of 0 converts nothing) and answer
 * the length. */
PNV_API UINT AnsiUpperBuff(LPSTR text, UINT length) PNV_NOEXCEPT;
PNV_API UINT AnsiLowerBuff(LPSTR text, UINT length) PNV_NOEXCEPT;

/* Character stepping that respects double-byte characters. AnsiNext stays on
 * the terminating zero; AnsiPrev never goes before start. */
PNV_API LPSTR AnsiNext(LPCSTR current) PNV_NOEXCEPT;
PNV_API LPSTR AnsiPrev(LPCSTR start, LPCSTR current) PNV_NOEXCEPT;
/* Code page 1252 has no lead bytes, so this answers FALSE for every byte. */
PNV_API BOOL IsDBCSLeadByte(BYTE c) PNV_NOEXCEPT;

/* ---- Debugging output -------------------------------------------------
 * Writes the text as it is (no line end added) to standard error, or to the
 * calling thread's capture when a test has started one (testsupport.h). */
PNV_API void OutputDebugString(LPCSTR text) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

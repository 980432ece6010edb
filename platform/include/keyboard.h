/* Keyboard services: conversion between the Windows character set (ANSI,
 * code page 1252) and the DOS character set (OEM, code page 437).
 *
 * Characters the other set lacks become their closest stand-in: the letter
 * without its accent, a plain line or corner for box drawing, and '_' when
 * nothing fits ('?' would turn a converted file name into a wildcard).
 * Source and destination may be the same buffer. */
#ifndef PNV_KEYBOARD_H
#define PNV_KEYBOARD_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Convert a zero-terminated string, the terminator included; the result is
 * always -1. */
PNV_API INT16 AnsiToOem(LPCSTR ansi, LPSTR oem) PNV_NOEXCEPT;
PNV_API INT16 OemToAnsi(LPCSTR oem, LPSTR ansi) PNV_NOEXCEPT;
/* Convert exactly length bytes, zeros included. */
PNV_API void AnsiToOemBuff(LPCSTR ansi, LPSTR oem, UINT length) PNV_NOEXCEPT;
PNV_API void OemToAnsiBuff(LPCSTR oem, LPSTR ansi, UINT length) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

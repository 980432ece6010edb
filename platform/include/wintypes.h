/* Basic types of the 16-bit platform interface.
 *
 * Integers keep their 16-bit widths (int and UINT were 16 bits wide there).
 * Far pointers are native pointers. Handles are 16-bit values; 0 is none. */
#ifndef PNV_WINTYPES_H
#define PNV_WINTYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define PNV_EXTERN_C_BEGIN extern "C" {
#define PNV_EXTERN_C_END }
#else
#define PNV_EXTERN_C_BEGIN
#define PNV_EXTERN_C_END
#endif

/* Marks a function exported from one of the project's shared libraries. */
#define PNV_API __attribute__((visibility("default")))
/* Exports never throw: C++ callers may rely on it. */
#ifdef __cplusplus
#define PNV_NOEXCEPT noexcept
#else
#define PNV_NOEXCEPT
#endif

#define FAR
#define NEAR
#define PASCAL
#define WINAPI
#define CALLBACK
#define FALSE 0
#define TRUE 1
#ifndef NULL
#define NULL 0
#endif

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int16_t BOOL;
typedef int16_t INT16;
typedef uint16_t UINT;
typedef int32_t LONG;
typedef char CHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;

/* wParam stays 16 bits; lParam carries 32 bits of meaning but is
 * pointer-sized so that messages can pass pointers. */
typedef uint16_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;

typedef uint16_t HANDLE;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HWND;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HBITMAP;
typedef HANDLE HBRUSH;
typedef HANDLE HPEN;
typedef HANDLE HFONT;
typedef HANDLE HPALETTE;
typedef HANDLE HRGN;
typedef HANDLE HMENU;
typedef HANDLE HICON;
typedef HANDLE HCURSOR;
typedef HANDLE HRSRC;
typedef HANDLE HFILE;
typedef uint16_t ATOM;

#define LOWORD(l) ((WORD)((DWORD)(l)&0xFFFFu))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFFu))
#define LOBYTE(w) ((BYTE)((w)&0xFFu))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFFu))
#define MAKELONG(lo, hi) ((LONG)(((DWORD)(WORD)(lo)) | (((DWORD)(WORD)(hi)) << 16)))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | (((WORD)(BYTE)(hi)) << 8)))

#endif

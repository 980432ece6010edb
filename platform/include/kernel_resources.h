/* Kernel services: resources.
 *
 * A module's resources are compiled by pnvrc into a PNV_RESOURCE_TABLE that
 * the module hands to PnvRegisterModule; the functions below find them by
 * (instance, type, name). */
#ifndef PNV_KERNEL_RESOURCES_H
#define PNV_KERNEL_RESOURCES_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* A resource name or type given as a number rather than a string. */
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)(WORD)(i))
#define IS_INTRESOURCE(p) (((uintptr_t)(p) >> 16) == 0)

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

/* Memory options written in a script; kept for callers that ask. */
#define PNV_RES_MOVEABLE 0x0010
#define PNV_RES_PURE 0x0020
#define PNV_RES_PRELOAD 0x0040
#define PNV_RES_DISCARDABLE 0x1000

/* A type or name: a string when name is not null, else the number id.
 * Kept as two fields (not one MAKEINTRESOURCE pointer) so that the compiled
 * tables are constant data, ready before any module constructor runs. */
typedef struct PNV_RESOURCE_ID {
  const char* name;
  WORD id;
} PNV_RESOURCE_ID;

typedef struct PNV_RESOURCE_ENTRY {
  PNV_RESOURCE_ID type;
  PNV_RESOURCE_ID name;
  WORD flags; /* PNV_RES_ */
  DWORD size;
  const BYTE* data;
} PNV_RESOURCE_ENTRY;

/* A string table (RT_STRING) is stored in bundles of 16 strings, bundle
 * number id / 16 + 1; each string is a length byte and that many characters,
 * with no terminator. A missing string has length 0. */
struct PNV_RESOURCE_TABLE {
  DWORD count;
  const PNV_RESOURCE_ENTRY* entries;
};

/* The registration function pnvrc emits for a script; the module calls it
 * from its load routine instead of PnvRegisterModule. */
#ifdef __cplusplus
#define PNV_RESOURCE_LINKAGE extern "C"
#else
#define PNV_RESOURCE_LINKAGE extern
#endif
#define PNV_RESOURCE_HOOK(symbol) pnv_register_resources_##symbol
#define PNV_DECLARE_RESOURCES(symbol) PNV_RESOURCE_LINKAGE HINSTANCE PNV_RESOURCE_HOOK(symbol)(const char* module_name)

/* Name and type: a string (compared without regard to case, "#123" meaning
 * number 123) or MAKEINTRESOURCE. Answers 0 when there is no such resource. */
PNV_API HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type) PNV_NOEXCEPT;
/* A moveable global block holding a copy of the resource, shared by every
 * load of the same resource until the matching number of FreeResource calls. */
PNV_API HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource) PNV_NOEXCEPT;
PNV_API void FAR* LockResource(HGLOBAL loaded) PNV_NOEXCEPT;
#define UnlockResource(loaded) GlobalUnlock(loaded)
/* Zero when the resource was released, non-zero when the handle is no loaded
 * resource. */
PNV_API BOOL FreeResource(HGLOBAL loaded) PNV_NOEXCEPT;
PNV_API DWORD SizeofResource(HINSTANCE instance, HRSRC resource) PNV_NOEXCEPT;
/* Copies at most buffer_size - 1 characters of string id and a terminator;
 * answers the number copied, 0 (and an empty buffer) when there is no such
 * string. */
PNV_API int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int buffer_size) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

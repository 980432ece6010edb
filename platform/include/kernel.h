/* Kernel services of the platform: global memory, modules. */
#ifndef PNV_KERNEL_H
#define PNV_KERNEL_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- Global memory ---------------------------------------------------- */

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_NOTIFY 0x4000
#define GMEM_LOWER GMEM_NOT_BANKED
#define GMEM_DISCARDED 0x4000
#define GMEM_LOCKCOUNT 0x00FF
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

PNV_API HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) PNV_NOEXCEPT;
PNV_API HGLOBAL GlobalReAlloc(HGLOBAL mem, DWORD bytes, UINT flags) PNV_NOEXCEPT;
PNV_API void FAR* GlobalLock(HGLOBAL mem) PNV_NOEXCEPT;
PNV_API BOOL GlobalUnlock(HGLOBAL mem) PNV_NOEXCEPT;
PNV_API HGLOBAL GlobalFree(HGLOBAL mem) PNV_NOEXCEPT;
PNV_API DWORD GlobalSize(HGLOBAL mem) PNV_NOEXCEPT;
PNV_API UINT GlobalFlags(HGLOBAL mem) PNV_NOEXCEPT;
/* Takes any address inside a block and answers the block's handle, 0 when the
 * address lies in no block. */
PNV_API HGLOBAL GlobalHandle(const void FAR* address) PNV_NOEXCEPT;

/* ---- Modules ---------------------------------------------------------- */

/* A module's compiled resources, as the resource compiler emits them. */
typedef struct PNV_RESOURCE_TABLE PNV_RESOURCE_TABLE;

/* Every shared library and host program registers itself once, from its
 * load routine, and gets its instance handle back. */
PNV_API HINSTANCE PnvRegisterModule(const char* name, const PNV_RESOURCE_TABLE* resources) PNV_NOEXCEPT;
PNV_API void PnvUnregisterModule(HINSTANCE instance) PNV_NOEXCEPT;

PNV_EXTERN_C_END

/* The other kernel services, one header each. */
#include "kernel_atoms.h"
#include "kernel_files.h"
#include "kernel_local.h"
#include "kernel_profile.h"
#include "kernel_resources.h"
#include "kernel_strings.h"
#include "kernel_time.h"

#endif

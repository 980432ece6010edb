/* The utilities library's helpers over the memory manager (pnvmem40.h):
 * allocate or resize a block and lock it for writing in one step, reporting
 * a failure as a fatal condition on behalf of the caller's module and line. */
#ifndef PNV_UTLMEM_H
#define PNV_UTLMEM_H

#include "pnvmem40.h"

PNV_EXTERN_C_BEGIN

/* Stores the new block's handle and its locked address; 1 on success. On
 * failure reports condition 1000 (allocation) or 1001 (lock, the block is
 * freed again) and leaves *handle 0 and *pointer NULL; answers 0. */
PNV_API WORD UTLINTERNALALLOCANDLOCKMEM(MEMHANDLE FAR* handle, void FAR* FAR* pointer, DWORD size, LPCSTR module,
                                        INT16 line) PNV_NOEXCEPT;
/* *handle holds a locked block: unlocks it, resizes it, locks it again and
 * stores handle and address; 1 on success. A failed resize reports 1002 and
 * leaves the block as it was but unlocked; a failed lock reports 1001.
 * Either way *pointer becomes NULL and the answer is 0. */
PNV_API WORD UTLINTERNALREALLOCANDLOCKMEM(MEMHANDLE FAR* handle, void FAR* FAR* pointer, DWORD size, LPCSTR module,
                                          INT16 line) PNV_NOEXCEPT;
/* Unlocks and frees *handle, sets it to 0 and answers MemFree's result. */
PNV_API WORD UTLUNLOCKANDFREEMEM(MEMHANDLE FAR* handle) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

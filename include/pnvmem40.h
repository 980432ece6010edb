/* The suite's memory manager: movable blocks named by 32-bit memory handles
 * (0 = none), reached through a pointer only while locked. */
#ifndef PNVMEM40_H
#define PNVMEM40_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

typedef DWORD MEMHANDLE;

/* Access modes of MemLock. */
#define MEM_LOCK_READ 0
#define MEM_LOCK_WRITE 2

/* Fault-injection kinds of the memory manager, armed with PnvFaultArm
 * (testsupport.h) like the platform's own kinds. */
#define PNV_FAULT_MEM_ALLOC 0x10  /* MemAlloc */
#define PNV_FAULT_MEM_LOCK 0x20   /* MemLock */
#define PNV_FAULT_MEM_RESIZE 0x40 /* MemRealloc */
#define PNV_FAULT_MEM 0x70

/* Non-zero when ready. Calls nest; each is balanced by one MemShutdown. */
PNV_API WORD MemStartup(void);
PNV_API void MemShutdown(void);
/* Callers pass the words 0, 1, 0; new blocks are always zero-filled. */
PNV_API MEMHANDLE MemAlloc(WORD word1, WORD word2, WORD word3, DWORD size);
/* Keeps the contents up to the smaller size and zero-fills growth; refuses a
 * locked block. Answers the handle, 0 on failure (the block is unchanged). */
PNV_API MEMHANDLE MemRealloc(MEMHANDLE handle, DWORD size, WORD word1);
PNV_API void FAR* MemLock(MEMHANDLE handle, WORD access);
/* 1 when a lock was ended, 0 when the block was not locked or is no block. */
PNV_API WORD MemUnlock(MEMHANDLE handle);
/* 1 when freed, 0 when the handle names no block. Frees a locked block too. */
PNV_API WORD MemFree(MEMHANDLE handle);
PNV_API WORD MemIsLocked(MEMHANDLE handle);
/* The size last requested, 0 for no block. */
PNV_API DWORD MemSize(MEMHANDLE handle);

PNV_EXTERN_C_END

#endif

/* The local heap and procedure instances.
 *
 * A process has one local heap. Its blocks work like global memory blocks
 * (kernel.h): 16-bit handles with lock counts; a moveable block really moves
 * when it is resized while unlocked, so a stale pointer shows up in tests.
 * A fixed block is locked like a moveable one and never moves. Local handles
 * are even values from 0x0002 to 0x3FFE, checked against the local table
 * only: a global handle given here (or a local one to the Global functions)
 * is not a block of that table. */
#ifndef PNV_KERNEL_LOCAL_H
#define PNV_KERNEL_LOCAL_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_NOCOMPACT 0x0010
#define LMEM_NODISCARD 0x0020
#define LMEM_ZEROINIT 0x0040
#define LMEM_MODIFY 0x0080
#define LMEM_DISCARDABLE 0x0F00
#define LMEM_DISCARDED 0x4000
#define LMEM_LOCKCOUNT 0x00FF
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)
#define NONZEROLHND LMEM_MOVEABLE
#define NONZEROLPTR LMEM_FIXED

/* A zero-byte request makes a moveable block that starts out discarded;
 * with LMEM_FIXED it fails. Answers 0 when out of memory. */
PNV_API HLOCAL LocalAlloc(UINT flags, UINT bytes) PNV_NOEXCEPT;
/* With LMEM_MODIFY only the discardability changes (LMEM_DISCARDABLE sets
 * it, its absence clears it); a size of 0 discards an unlocked moveable
 * block; otherwise the block moves when it is moveable and unlocked, or when
 * LMEM_MOVEABLE is given. LMEM_ZEROINIT clears the bytes a block gains.
 * Answers the handle, or 0 when it cannot. */
PNV_API HLOCAL LocalReAlloc(HLOCAL mem, UINT bytes, UINT flags) PNV_NOEXCEPT;
/* The block's address, counting one more lock; NULL for a discarded block or
 * a bad handle. */
PNV_API void* LocalLock(HLOCAL mem) PNV_NOEXCEPT;
/* Answers whether the block is still locked afterwards (FALSE also for a
 * block that was not locked). */
PNV_API BOOL LocalUnlock(HLOCAL mem) PNV_NOEXCEPT;
/* Answers 0 once freed, the handle itself when it is not a block. */
PNV_API HLOCAL LocalFree(HLOCAL mem) PNV_NOEXCEPT;
/* Bytes in the block, 0 for a discarded block or a bad handle. */
PNV_API UINT LocalSize(HLOCAL mem) PNV_NOEXCEPT;
/* The lock count in the low byte, LMEM_DISCARDABLE and LMEM_DISCARDED. */
PNV_API UINT LocalFlags(HLOCAL mem) PNV_NOEXCEPT;

/* ---- Procedure instances -----------------------------------------------
 *
 * On the original platform a procedure instance was a small thunk that
 * loaded the instance's data segment before calling the procedure, needed
 * because several instances of a program shared one code segment. Here each
 * process has one address space and its data is reached directly, so there
 * is nothing to load: MakeProcInstance answers the procedure itself and
 * FreeProcInstance does nothing. Programs keep calling them as they always
 * did. */
#ifndef PNV_FARPROC_DEFINED /* the windowing headers declare it too */
#define PNV_FARPROC_DEFINED
typedef INT16(CALLBACK* FARPROC)(void);
#endif

PNV_API FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance) PNV_NOEXCEPT;
PNV_API void FreeProcInstance(FARPROC proc) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

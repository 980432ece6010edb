// The local heap: a second block table with its own handles and fault kinds,
// its LMEM_ flags mapped onto the table's GMEM_ ones.
#include "global_heap.h"
#include "testsupport.h"

using pnv::kernel::BlockHeap;

namespace {

BlockHeap& local_heap() {
  static BlockHeap* heap = new BlockHeap({PNV_FAULT_LOCAL_ALLOC, PNV_FAULT_LOCAL_LOCK, PNV_FAULT_LOCAL_RESIZE,
                                          /*first*/ 0x0002, /*last*/ 0x3FFE, /*step*/ 2});
  return *heap;
}

// LMEM_MOVEABLE, LMEM_ZEROINIT and LMEM_MODIFY have the GMEM_ values;
// discardability is a wider field in the local flags.
UINT to_global_flags(UINT local) {
  UINT global = local & (LMEM_MOVEABLE | LMEM_ZEROINIT | LMEM_MODIFY);
  if (local & LMEM_DISCARDABLE) global |= GMEM_DISCARDABLE;
  return global;
}

}  // namespace

extern "C" {

HLOCAL LocalAlloc(UINT flags, UINT bytes) { return local_heap().alloc(to_global_flags(flags), bytes); }
HLOCAL LocalReAlloc(HLOCAL mem, UINT bytes, UINT flags) {
  return local_heap().realloc(mem, bytes, to_global_flags(flags));
}
void* LocalLock(HLOCAL mem) { return local_heap().lock(mem); }
BOOL LocalUnlock(HLOCAL mem) { return local_heap().unlock(mem); }
HLOCAL LocalFree(HLOCAL mem) { return local_heap().free(mem); }
UINT LocalSize(HLOCAL mem) { return static_cast<UINT>(local_heap().size(mem)); }

UINT LocalFlags(HLOCAL mem) {
  const UINT global = local_heap().flags(mem);
  UINT local = global & LMEM_LOCKCOUNT;
  if (global & GMEM_DISCARDABLE) local |= LMEM_DISCARDABLE;
  if (global & GMEM_DISCARDED) local |= LMEM_DISCARDED;
  return local;
}

DWORD PnvLocalHandleCount(void) { return local_heap().live_count(); }

}  // extern "C"

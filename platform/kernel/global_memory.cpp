// The exported global memory functions, over the handle table.
#include "global_heap.h"
#include "testsupport.h"

using pnv::kernel::GlobalHeap;

extern "C" {

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) { return GlobalHeap::instance().alloc(flags, bytes); }
HGLOBAL GlobalReAlloc(HGLOBAL mem, DWORD bytes, UINT flags) {
  return GlobalHeap::instance().realloc(mem, bytes, flags);
}
void FAR* GlobalLock(HGLOBAL mem) { return GlobalHeap::instance().lock(mem); }
BOOL GlobalUnlock(HGLOBAL mem) { return GlobalHeap::instance().unlock(mem); }
HGLOBAL GlobalFree(HGLOBAL mem) { return GlobalHeap::instance().free(mem); }
DWORD GlobalSize(HGLOBAL mem) { return GlobalHeap::instance().size(mem); }
UINT GlobalFlags(HGLOBAL mem) { return GlobalHeap::instance().flags(mem); }
HGLOBAL GlobalHandle(const void FAR* address) { return GlobalHeap::instance().handle_of(address); }

DWORD PnvGlobalHandleCount(void) { return GlobalHeap::instance().live_count(); }
DWORD PnvGlobalLiveHandles(HGLOBAL* out, DWORD max) { return GlobalHeap::instance().live_handles(out, max); }

}  // extern "C"

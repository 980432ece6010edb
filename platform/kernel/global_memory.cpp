// The exported global memory functions, over the handle table.
#include "global_heap.h"
#include "testsupport.h"

using pnv::kernel::BlockHeap;

extern "C" {

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) { return BlockHeap::global().alloc(flags, bytes); }
HGLOBAL GlobalReAlloc(HGLOBAL mem, DWORD bytes, UINT flags) { return BlockHeap::global().realloc(mem, bytes, flags); }
void FAR* GlobalLock(HGLOBAL mem) { return BlockHeap::global().lock(mem); }
BOOL GlobalUnlock(HGLOBAL mem) { return BlockHeap::global().unlock(mem); }
HGLOBAL GlobalFree(HGLOBAL mem) { return BlockHeap::global().free(mem); }
DWORD GlobalSize(HGLOBAL mem) { return BlockHeap::global().size(mem); }
UINT GlobalFlags(HGLOBAL mem) { return BlockHeap::global().flags(mem); }
HGLOBAL GlobalHandle(const void FAR* address) { return BlockHeap::global().handle_of(address); }

DWORD PnvGlobalHandleCount(void) { return BlockHeap::global().live_count(); }
DWORD PnvGlobalLiveHandles(HGLOBAL* out, DWORD max) { return BlockHeap::global().live_handles(out, max); }

}  // extern "C"

// The local heap: a second block table with its own handles and fault kinds,
// its LMEM_ flags mapped onto the table's GMEM_ ones.
#include "export_guard.h"
#include "global_heap.h"
#include "testsupport.h"

using pnv::kernel::BlockHeap;

namespace {

BlockHeap& local_heap() {
  static BlockHeap* heap = new BlockHeap({PNV_FAULT_LOCAL_ALLOC, PNV_FAULT_LOCAL_LOCK, PNV_FAULT_LOCAL_RESIZE,
                                          /*first*/ 0x0002, /*last*/ 0x3FFE, /*step*/ 2});
  return *heap;
}

// The guard of the local heap's exports, as global memory's.
template <class Body>
auto with_local(std::invoke_result_t<Body&, BlockHeap&> failed, Body&& body) noexcept {
  return pnv::guarded(failed, [&] { return body(local_heap()); });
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

HLOCAL LocalAlloc(UINT flags, UINT bytes) noexcept {
  return with_local(0, [&](BlockHeap& heap) { return heap.alloc(to_global_flags(flags), bytes); });
}
HLOCAL LocalReAlloc(HLOCAL mem, UINT bytes, UINT flags) noexcept {
  return with_local(0, [&](BlockHeap& heap) { return heap.realloc(mem, bytes, to_global_flags(flags)); });
}
void* LocalLock(HLOCAL mem) noexcept {
  return with_local(nullptr, [&](BlockHeap& heap) { return heap.lock(mem); });
}
BOOL LocalUnlock(HLOCAL mem) noexcept {
  return with_local(FALSE, [&](BlockHeap& heap) { return heap.unlock(mem); });
}
// LocalFree answers the handle it could not free.
HLOCAL LocalFree(HLOCAL mem) noexcept {
  return with_local(mem, [&](BlockHeap& heap) { return heap.free(mem); });
}
UINT LocalSize(HLOCAL mem) noexcept {
  return with_local(0, [&](BlockHeap& heap) { return static_cast<UINT>(heap.size(mem)); });
}
UINT LocalFlags(HLOCAL mem) noexcept {
  return with_local(0, [&](BlockHeap& heap) {
    const UINT global = heap.flags(mem);
    UINT local = global & LMEM_LOCKCOUNT;
    if (global & GMEM_DISCARDABLE) local |= LMEM_DISCARDABLE;
    if (global & GMEM_DISCARDED) local |= LMEM_DISCARDED;
    return local;
  });
}

DWORD PnvLocalHandleCount(void) noexcept {
  return with_local(0, [&](BlockHeap& heap) { return heap.live_count(); });
}

}  // extern "C"

// The exported global memory functions, over the handle table.
#include "export_guard.h"
#include "global_heap.h"
#include "testsupport.h"

namespace {

using pnv::kernel::BlockHeap;

// The guard of the global memory exports: the body runs on the handle table
// inside the platform's export guard, so a table that cannot grow gives the
// export's failure result.
template <class Body>
auto with_global(std::invoke_result_t<Body&, BlockHeap&> failed, Body&& body) noexcept {
  return pnv::guarded(failed, [&] { return body(BlockHeap::global()); });
}

}  // namespace

extern "C" {

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) noexcept {
  return with_global(0, [&](BlockHeap& heap) { return heap.alloc(flags, bytes); });
}
HGLOBAL GlobalReAlloc(HGLOBAL mem, DWORD bytes, UINT flags) noexcept {
  return with_global(0, [&](BlockHeap& heap) { return heap.realloc(mem, bytes, flags); });
}
void FAR* GlobalLock(HGLOBAL mem) noexcept {
  return with_global(nullptr, [&](BlockHeap& heap) { return heap.lock(mem); });
}
BOOL GlobalUnlock(HGLOBAL mem) noexcept {
  return with_global(FALSE, [&](BlockHeap& heap) { return heap.unlock(mem); });
}
// GlobalFree answers the handle it could not free.
HGLOBAL GlobalFree(HGLOBAL mem) noexcept {
  return with_global(mem, [&](BlockHeap& heap) { return heap.free(mem); });
}
DWORD GlobalSize(HGLOBAL mem) noexcept {
  return with_global(0, [&](BlockHeap& heap) { return heap.size(mem); });
}
UINT GlobalFlags(HGLOBAL mem) noexcept {
  return with_global(0, [&](BlockHeap& heap) { return heap.flags(mem); });
}
HGLOBAL GlobalHandle(const void FAR* address) noexcept {
  return with_global(0, [&](BlockHeap& heap) { return heap.handle_of(address); });
}

DWORD PnvGlobalHandleCount(void) noexcept {
  return with_global(0, [&](BlockHeap& heap) { return heap.live_count(); });
}
DWORD PnvGlobalLiveHandles(HGLOBAL* out, DWORD max) noexcept {
  return with_global(0, [&](BlockHeap& heap) { return heap.live_handles(out, max); });
}

}  // extern "C"

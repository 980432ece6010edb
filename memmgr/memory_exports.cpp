// The exported functions of the memory manager, by ordinal in pnvmem40.def.
#include <atomic>

#include "block_table.h"

using pnv::mem::BlockTable;

namespace {

// Start-ups nest. The last shutdown frees nothing: a host may still hold
// blocks it allocated, and blocks work whether or not the manager was started.
std::atomic<unsigned> g_startups{0};

}  // namespace

extern "C" {

WORD MemStartup(void) {
  ++g_startups;
  return 1;
}

void MemShutdown(void) {
  unsigned n = g_startups.load();
  while (n != 0 && !g_startups.compare_exchange_weak(n, n - 1)) {
  }
}

MEMHANDLE MemAlloc(WORD word1, WORD word2, WORD word3, DWORD size) { return BlockTable::instance().alloc(size); }
MEMHANDLE MemRealloc(MEMHANDLE handle, DWORD size, WORD word1) { return BlockTable::instance().realloc(handle, size); }
void FAR* MemLock(MEMHANDLE handle, WORD access) { return BlockTable::instance().lock(handle); }
WORD MemUnlock(MEMHANDLE handle) { return BlockTable::instance().unlock(handle) ? 1 : 0; }
WORD MemFree(MEMHANDLE handle) { return BlockTable::instance().free(handle) ? 1 : 0; }
WORD MemIsLocked(MEMHANDLE handle) { return BlockTable::instance().is_locked(handle) ? 1 : 0; }
DWORD MemSize(MEMHANDLE handle) { return BlockTable::instance().size(handle); }

}  // extern "C"

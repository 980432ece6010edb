// Allocation helpers over the memory manager. Every failure is reported as a
// memory condition in the name of the caller's module and line, so the box
// points at the code that wanted the memory.
#include "memory_interface.h"

#include "export_guard.h"
#include "fatal_report.h"

namespace {

using pnv::utl::report_fatal;

// The constant words the library has always passed to the memory manager.
constexpr WORD kAllocWord1 = 0;
constexpr WORD kAllocWord2 = 1;
constexpr WORD kAllocWord3 = 0;
constexpr WORD kReallocWord = 0;

}  // namespace

namespace pnv::utl {

MEMHANDLE mem_alloc(DWORD size) { return MemAlloc(kAllocWord1, kAllocWord2, kAllocWord3, size); }
MEMHANDLE mem_realloc(MEMHANDLE handle, DWORD size) { return MemRealloc(handle, size, kReallocWord); }

}  // namespace pnv::utl

extern "C" PNV_API WORD UTLINTERNALALLOCANDLOCKMEM(MEMHANDLE FAR* handle, void FAR* FAR* pointer, DWORD size,
                                                   LPCSTR module, INT16 line) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    *pointer = nullptr;
    *handle = pnv::utl::mem_alloc(size);
    if (*handle == 0) {
      report_fatal(UIMSG_COND_ALLOC, module, line, true);
      return 0;
    }
    *pointer = MemLock(*handle, MEM_LOCK_WRITE);
    if (*pointer == nullptr) {
      report_fatal(UIMSG_COND_LOCK, module, line, true);
      MemFree(*handle);
      *handle = 0;
      return 0;
    }
    return 1;
  });
}

extern "C" PNV_API WORD UTLINTERNALREALLOCANDLOCKMEM(MEMHANDLE FAR* handle, void FAR* FAR* pointer, DWORD size,
                                                     LPCSTR module, INT16 line) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    MemUnlock(*handle);
    // The old address is stale from here on, whatever happens next.
    *pointer = nullptr;
    const MEMHANDLE resized = pnv::utl::mem_realloc(*handle, size);
    if (resized == 0) {
      report_fatal(UIMSG_COND_RESIZE, module, line, true);
      return 0;
    }
    *handle = resized;
    *pointer = MemLock(resized, MEM_LOCK_WRITE);
    if (*pointer == nullptr) {
      report_fatal(UIMSG_COND_LOCK, module, line, true);
      return 0;
    }
    return 1;
  });
}

extern "C" PNV_API WORD UTLUNLOCKANDFREEMEM(MEMHANDLE FAR* handle) noexcept {
  MemUnlock(*handle);
  const WORD result = MemFree(*handle);
  *handle = 0;
  return result;
}

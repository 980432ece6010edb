// A dialog's private data: one memory block whose handle lives in the
// dialog's DWL_USER, so the dialog procedure finds its state from the window
// alone and locks it only while it handles one message.
#include "export_guard.h"
#include "pnvmem40.h"
#include "uidlg.h"
#include "win16.h"

namespace {

// Callers pass these words to the memory manager (see pnvmem40.h).
constexpr WORD kAllocWords[3] = {0, 1, 0};

MEMHANDLE dialog_block(HWND dialog) { return static_cast<MEMHANDLE>(GetWindowLong(dialog, DWL_USER)); }

}  // namespace

extern "C" {

PNV_API void FAR* UI_NEWDLGDATA(HWND dialog, WORD size) noexcept {
  return pnv::guarded(static_cast<void*>(nullptr), [&]() -> void* {
    if (!IsWindow(dialog)) return nullptr;
    const MEMHANDLE block = MemAlloc(kAllocWords[0], kAllocWords[1], kAllocWords[2], size);
    if (block == 0) return nullptr;
    void* data = MemLock(block, MEM_LOCK_WRITE);
    if (data == nullptr) {
      // Nothing may keep a block no caller can reach.
      MemFree(block);
      return nullptr;
    }
    SetWindowLong(dialog, DWL_USER, static_cast<LONG>(block));
    return data;
  });
}

PNV_API void FAR* UI_LOCKDLGDATA(HWND dialog) noexcept {
  return pnv::guarded(static_cast<void*>(nullptr), [&]() -> void* {
    const MEMHANDLE block = dialog_block(dialog);
    return block != 0 ? MemLock(block, MEM_LOCK_WRITE) : nullptr;
  });
}

PNV_API WORD UI_UNLOCKDLGDATA(HWND dialog) noexcept {
  return pnv::guarded(static_cast<WORD>(0), [&]() -> WORD {
    const MEMHANDLE block = dialog_block(dialog);
    if (block == 0 || !MemIsLocked(block)) return 0;
    return MemUnlock(block);
  });
}

PNV_API LONG UI_FREEDLGDATA(HWND dialog) noexcept {
  return pnv::guarded(0L, [&]() -> LONG {
    const LONG previous = GetWindowLong(dialog, DWL_USER);
    if (previous != 0) MemFree(static_cast<MEMHANDLE>(previous));
    SetWindowLong(dialog, DWL_USER, 0);
    return previous;
  });
}

}  // extern "C"

// The library's view of the memory manager: the reporting helpers of
// utlmem.h with typed pointers, and a lock that lasts one call.
#pragma once

#include "pnvmem40.h"
#include "utlmem.h"

namespace pnv::utl {

// The library's own requests to the memory manager, with the constant words
// it has always passed; no reports (callers report in their own name).
MEMHANDLE mem_alloc(DWORD size);
MEMHANDLE mem_realloc(MEMHANDLE handle, DWORD size);

// Allocates and write-locks a block of size bytes; reports failures on behalf
// of module and line (conditions 1000 and 1001).
template <class T>
bool alloc_and_lock(MEMHANDLE& handle, T*& pointer, DWORD size, const char* module, int line) {
  void* raw = nullptr;
  const bool ok = UTLINTERNALALLOCANDLOCKMEM(&handle, &raw, size, module, static_cast<INT16>(line)) != 0;
  pointer = static_cast<T*>(raw);
  return ok;
}

// Resizes a locked block and locks it again (conditions 1002 and 1001). On
// failure pointer is null and the block is unlocked.
template <class T>
bool realloc_and_lock(MEMHANDLE& handle, T*& pointer, DWORD size, const char* module, int line) {
  void* raw = pointer;
  const bool ok = UTLINTERNALREALLOCANDLOCKMEM(&handle, &raw, size, module, static_cast<INT16>(line)) != 0;
  pointer = static_cast<T*>(raw);
  return ok;
}

// Unlocks and frees the block and clears the handle.
inline WORD unlock_and_free(MEMHANDLE& handle) { return UTLUNLOCKANDFREEMEM(&handle); }

// A lock of a memory block for the duration of one call: read access for
// queries, write access for changes. Reports nothing; the caller decides
// what a failed lock means.
class MemoryLock {
 public:
  MemoryLock(MEMHANDLE handle, WORD access)
      : m_handle(handle), m_pointer(handle != 0 ? MemLock(handle, access) : nullptr) {}
  ~MemoryLock() { unlock(); }
  MemoryLock(const MemoryLock&) = delete;
  MemoryLock& operator=(const MemoryLock&) = delete;

  explicit operator bool() const { return m_pointer != nullptr; }
  template <class T = void>
  T* get() const {
    return static_cast<T*>(m_pointer);
  }
  // Ends the lock early (before a resize, say); the destructor then does nothing.
  void unlock() {
    if (m_pointer) MemUnlock(m_handle);
    m_pointer = nullptr;
  }

 private:
  MEMHANDLE m_handle;
  void* m_pointer;
};

}  // namespace pnv::utl

// The memory manager's handle table: one global block per memory handle.
#pragma once

#include <mutex>
#include <vector>

#include "kernel.h"
#include "pnvmem40.h"

namespace pnv::mem {

class BlockTable {
 public:
  static BlockTable& instance();

  MEMHANDLE alloc(DWORD size);
  MEMHANDLE realloc(MEMHANDLE handle, DWORD size);
  void* lock(MEMHANDLE handle);
  bool unlock(MEMHANDLE handle);
  bool free(MEMHANDLE handle);
  bool is_locked(MEMHANDLE handle);
  DWORD size(MEMHANDLE handle);

 private:
  struct Slot {
    HGLOBAL block = 0;
    DWORD size = 0;  // as requested; the global block is at least one byte
    unsigned locks = 0;
    WORD generation = 1;
    bool in_use = false;
  };

  Slot* find(MEMHANDLE handle);  // caller holds m_mutex
  MEMHANDLE take_slot(HGLOBAL block, DWORD size);

  std::mutex m_mutex;
  std::vector<Slot> m_slots = std::vector<Slot>(1);  // slot 0 is never used
  std::vector<WORD> m_free_slots;
};

}  // namespace pnv::mem

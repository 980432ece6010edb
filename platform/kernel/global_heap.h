// The table behind the platform's global memory handles.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <vector>

#include "kernel.h"

namespace pnv::kernel {

// One movable block. Its bytes live in their own heap allocation, so a resize
// can really move them and a stale pointer stops pointing at the block.
struct GlobalBlock {
  std::byte* data = nullptr;
  DWORD size = 0;
  UINT flags = 0;  // GMEM_MOVEABLE, GMEM_DISCARDABLE, GMEM_DDESHARE as allocated
  unsigned locks = 0;
  bool in_use = false;
  bool discarded = false;
};

class GlobalHeap {
 public:
  static GlobalHeap& instance();

  HGLOBAL alloc(UINT flags, DWORD bytes);
  HGLOBAL realloc(HGLOBAL handle, DWORD bytes, UINT flags);
  void* lock(HGLOBAL handle);
  BOOL unlock(HGLOBAL handle);
  HGLOBAL free(HGLOBAL handle);
  DWORD size(HGLOBAL handle);
  UINT flags(HGLOBAL handle);
  HGLOBAL handle_of(const void* address);
  DWORD live_count();
  DWORD live_handles(HGLOBAL* out, DWORD max);

 private:
  GlobalBlock* find(HGLOBAL handle);  // caller holds m_mutex
  HGLOBAL take_free_slot();           // caller holds m_mutex
  void set_data(HGLOBAL handle, GlobalBlock& block, std::byte* data, DWORD size);
  void release_data(GlobalBlock& block);

  std::mutex m_mutex;
  std::vector<GlobalBlock> m_blocks = std::vector<GlobalBlock>(0x10000);
  HGLOBAL m_next = 1;  // handles are handed out round-robin, so a freed handle is not reused at once
  DWORD m_live = 0;
  std::map<const std::byte*, HGLOBAL> m_by_address;
};

}  // namespace pnv::kernel

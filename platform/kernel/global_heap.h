// The tables behind the platform's memory handles: one for global memory,
// one for the local heap (local_heap.cpp), each with its own handle range
// and fault kinds. Flags are the GMEM_ ones; the local heap maps its LMEM_
// flags onto them.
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

// What tells one table from another.
struct BlockHeapKind {
  unsigned alloc_fault;   // PNV_FAULT_ kind checked by alloc
  unsigned lock_fault;    // ... by lock
  unsigned resize_fault;  // ... by realloc
  HANDLE first_handle;    // handles run first_handle, + step, ... up to last_handle
  HANDLE last_handle;
  HANDLE step;
};

class BlockHeap {
 public:
  explicit BlockHeap(const BlockHeapKind& kind);

  // Global memory. Never destroyed: libraries may free blocks from their own
  // unload routines, which can run after this file's static objects are gone.
  static BlockHeap& global();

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

  const BlockHeapKind m_kind;
  std::mutex m_mutex;
  std::vector<GlobalBlock> m_blocks = std::vector<GlobalBlock>(0x10000);
  HGLOBAL m_next;  // handles are handed out round-robin, so a freed handle is not reused at once
  DWORD m_live = 0;
  std::map<const std::byte*, HGLOBAL> m_by_address;
};

}  // namespace pnv::kernel

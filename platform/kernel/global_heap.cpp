#include "global_heap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "testsupport.h"

namespace pnv::kernel {

namespace {

// Bytes a block gains without GMEM_ZEROINIT get this value rather than
// whatever the heap held, so code that reads them misbehaves the same way on
// every run instead of only sometimes.
constexpr int kUninitialisedByte = 0xCB;

constexpr UINT kKeptFlags = GMEM_MOVEABLE | GMEM_DISCARDABLE | GMEM_DDESHARE;

std::byte* new_bytes(DWORD size, bool zero) {
  const size_t bytes = size == 0 ? 1 : size;
  // calloc hands out already-zero pages for large blocks instead of writing them.
  if (zero) return static_cast<std::byte*>(std::calloc(bytes, 1));
  auto* p = static_cast<std::byte*>(std::malloc(bytes));
  if (p) std::memset(p, kUninitialisedByte, size);
  return p;
}

}  // namespace

BlockHeap::BlockHeap(const BlockHeapKind& kind) : m_kind(kind), m_next(kind.first_handle) {}

BlockHeap& BlockHeap::global() {
  static BlockHeap* heap =
      new BlockHeap({PNV_FAULT_ALLOC, PNV_FAULT_LOCK, PNV_FAULT_RESIZE, /*first*/ 1, /*last*/ 0xFFFF, /*step*/ 1});
  return *heap;
}

GlobalBlock* BlockHeap::find(HGLOBAL handle) {
  if (handle < m_kind.first_handle || handle > m_kind.last_handle) return nullptr;
  GlobalBlock& block = m_blocks[handle];
  return block.in_use ? &block : nullptr;
}

HGLOBAL BlockHeap::take_free_slot() {
  const unsigned slots = (m_kind.last_handle - m_kind.first_handle) / m_kind.step + 1u;
  for (unsigned tries = 0; tries < slots; ++tries) {
    HGLOBAL h = m_next;
    m_next =
        static_cast<HGLOBAL>(m_next + m_kind.step > m_kind.last_handle ? m_kind.first_handle : m_next + m_kind.step);
    if (!m_blocks[h].in_use) return h;
  }
  return 0;
}

// The address entry goes in first: it is the one step that can fail, and a
// failure must leave the block as it was (and give the new bytes back), not
// resized behind a call that answers failure.
void BlockHeap::set_data(HGLOBAL handle, GlobalBlock& block, std::byte* data, DWORD size) {
  if (data) {
    try {
      m_by_address[data] = handle;
    } catch (...) {
      std::free(data);
      throw;
    }
  }
  release_data(block);
  block.data = data;
  block.size = size;
  block.discarded = false;
}

void BlockHeap::release_data(GlobalBlock& block) {
  if (block.data) {
    m_by_address.erase(block.data);
    std::free(block.data);
  }
  block.data = nullptr;
  block.size = 0;
}

HGLOBAL BlockHeap::alloc(UINT flags, DWORD bytes) {
  if (PnvFaultCheck(m_kind.alloc_fault)) return 0;
  // A zero-byte request makes a block that starts out discarded; only a
  // moveable block can be in that state.
  if (bytes == 0 && !(flags & GMEM_MOVEABLE)) return 0;
  std::byte* data = nullptr;
  if (bytes != 0) {
    data = new_bytes(bytes, flags & GMEM_ZEROINIT);
    if (!data) return 0;
  }
  std::lock_guard guard(m_mutex);
  HGLOBAL h = take_free_slot();
  if (h == 0) {
    std::free(data);
    return 0;
  }
  GlobalBlock& block = m_blocks[h];
  block = GlobalBlock{};
  block.flags = flags & kKeptFlags;
  set_data(h, block, data, bytes);  // on failure the slot stays free
  block.in_use = true;
  block.discarded = bytes == 0;
  ++m_live;
  return h;
}

HGLOBAL BlockHeap::realloc(HGLOBAL handle, DWORD bytes, UINT flags) {
  if (PnvFaultCheck(m_kind.resize_fault)) return 0;
  std::lock_guard guard(m_mutex);
  GlobalBlock* block = find(handle);
  if (!block) return 0;

  if (flags & GMEM_MODIFY) {
    // A modify can make a fixed block moveable, never the reverse; it sets
    // or clears discardability.
    block->flags = (block->flags & ~GMEM_DISCARDABLE) | (flags & (GMEM_MOVEABLE | GMEM_DISCARDABLE));
    return handle;
  }
  if (bytes == 0) {
    // Resizing a moveable, unlocked block to nothing discards it.
    if (!(block->flags & GMEM_MOVEABLE) || block->locks != 0) return 0;
    release_data(*block);
    block->discarded = true;
    return handle;
  }

  const bool may_move = (flags & GMEM_MOVEABLE) || ((block->flags & GMEM_MOVEABLE) && block->locks == 0);
  if (!may_move) {
    if (bytes > block->size) return 0;
    block->size = bytes;  // shrinks in place
    return handle;
  }
  // Moving on every resize is deliberate: callers must reload their pointers.
  std::byte* data = new_bytes(bytes, flags & GMEM_ZEROINIT);
  if (!data) return 0;
  if (block->data) std::memcpy(data, block->data, std::min(bytes, block->size));
  set_data(handle, *block, data, bytes);
  return handle;
}

void* BlockHeap::lock(HGLOBAL handle) {
  if (PnvFaultCheck(m_kind.lock_fault)) return nullptr;
  std::lock_guard guard(m_mutex);
  GlobalBlock* block = find(handle);
  if (!block || block->discarded) return nullptr;
  ++block->locks;
  return block->data;
}

BOOL BlockHeap::unlock(HGLOBAL handle) {
  std::lock_guard guard(m_mutex);
  GlobalBlock* block = find(handle);
  if (!block || block->locks == 0) return FALSE;
  --block->locks;
  return block->locks != 0;
}

HGLOBAL BlockHeap::free(HGLOBAL handle) {
  std::lock_guard guard(m_mutex);
  GlobalBlock* block = find(handle);
  if (!block) return handle;
  release_data(*block);
  *block = GlobalBlock{};
  --m_live;
  return 0;
}

DWORD BlockHeap::size(HGLOBAL handle) {
  std::lock_guard guard(m_mutex);
  GlobalBlock* block = find(handle);
  return block ? block->size : 0;
}

UINT BlockHeap::flags(HGLOBAL handle) {
  std::lock_guard guard(m_mutex);
  GlobalBlock* block = find(handle);
  if (!block) return 0;
  UINT result = static_cast<UINT>(std::min(block->locks, 255u));
  result |= block->flags & (GMEM_DISCARDABLE | GMEM_DDESHARE);
  if (block->discarded) result |= GMEM_DISCARDED;
  return result;
}

HGLOBAL BlockHeap::handle_of(const void* address) {
  const auto* p = static_cast<const std::byte*>(address);
  std::lock_guard guard(m_mutex);
  auto it = m_by_address.upper_bound(p);
  if (it == m_by_address.begin()) return 0;
  --it;
  const GlobalBlock& block = m_blocks[it->second];
  const DWORD extent = std::max<DWORD>(block.size, 1);
  return p < it->first + extent ? it->second : 0;
}

DWORD BlockHeap::live_count() {
  std::lock_guard guard(m_mutex);
  return m_live;
}

DWORD BlockHeap::live_handles(HGLOBAL* out, DWORD max) {
  std::lock_guard guard(m_mutex);
  DWORD n = 0;
  for (unsigned h = m_kind.first_handle; h <= m_kind.last_handle; h += m_kind.step) {
    if (!m_blocks[h].in_use) continue;
    if (n < max) out[n] = static_cast<HGLOBAL>(h);
    ++n;
  }
  return n;
}

}  // namespace pnv::kernel

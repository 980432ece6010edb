#include "block_table.h"

#include "testsupport.h"

namespace pnv::mem {
namespace {

static_assert(PNV_FAULT_MEM_ALLOC == PNV_FAULT_USER_FIRST, "the memory manager's fault kinds follow the platform's");

// A handle is its slot in the low word and the slot's generation in the high
// word. The generation is never 0, so a memory handle is never mistaken for
// a 16-bit global handle, and a freed handle stays invalid after its slot is
// reused.
MEMHANDLE make_handle(WORD slot, WORD generation) { return (static_cast<DWORD>(generation) << 16) | slot; }
WORD slot_of(MEMHANDLE handle) { return LOWORD(handle); }
WORD generation_of(MEMHANDLE handle) { return HIWORD(handle); }

WORD next_generation(WORD generation) { return static_cast<WORD>(generation == 0xFFFF ? 1 : generation + 1); }

// Global blocks get at least one byte, so an empty block can still be locked.
DWORD global_size(DWORD size) { return size == 0 ? 1 : size; }

}  // namespace

BlockTable& BlockTable::instance() {
  // Never destroyed: libraries may free blocks from their unload routines.
  static BlockTable* table = new BlockTable;
  return *table;
}

BlockTable::Slot* BlockTable::find(MEMHANDLE handle) {
  const WORD slot = slot_of(handle);
  if (slot == 0 || slot >= m_slots.size()) return nullptr;
  Slot& s = m_slots[slot];
  return s.in_use && s.generation == generation_of(handle) ? &s : nullptr;
}

MEMHANDLE BlockTable::take_slot(HGLOBAL block, DWORD size) {
  WORD slot = 0;
  if (!m_free_slots.empty()) {
    slot = m_free_slots.back();
    m_free_slots.pop_back();
  } else if (m_slots.size() <= 0xFFFF) {
    slot = static_cast<WORD>(m_slots.size());
    m_slots.emplace_back();
  } else {
    return 0;
  }
  Slot& s = m_slots[slot];
  s.block = block;
  s.size = size;
  s.locks = 0;
  s.in_use = true;
  return make_handle(slot, s.generation);
}

MEMHANDLE BlockTable::alloc(DWORD size) {
  if (PnvFaultCheck(PNV_FAULT_MEM_ALLOC)) return 0;
  HGLOBAL block = GlobalAlloc(GHND, global_size(size));
  if (block == 0) return 0;
  std::lock_guard guard(m_mutex);
  MEMHANDLE handle = take_slot(block, size);
  if (handle == 0) GlobalFree(block);
  return handle;
}

MEMHANDLE BlockTable::realloc(MEMHANDLE handle, DWORD size) {
  if (PnvFaultCheck(PNV_FAULT_MEM_RESIZE)) return 0;
  std::lock_guard guard(m_mutex);
  Slot* s = find(handle);
  // Moving a locked block would leave its holder with a dangling pointer.
  if (!s || s->locks != 0) return 0;
  if (GlobalReAlloc(s->block, global_size(size), GMEM_MOVEABLE | GMEM_ZEROINIT) == 0) return 0;
  s->size = size;
  return handle;
}

void* BlockTable::lock(MEMHANDLE handle) {
  if (PnvFaultCheck(PNV_FAULT_MEM_LOCK)) return nullptr;
  std::lock_guard guard(m_mutex);
  Slot* s = find(handle);
  if (!s) return nullptr;
  void* p = GlobalLock(s->block);
  if (p) ++s->locks;
  return p;
}

bool BlockTable::unlock(MEMHANDLE handle) {
  std::lock_guard guard(m_mutex);
  Slot* s = find(handle);
  if (!s || s->locks == 0) return false;
  GlobalUnlock(s->block);
  --s->locks;
  return true;
}

bool BlockTable::free(MEMHANDLE handle) {
  std::lock_guard guard(m_mutex);
  Slot* s = find(handle);
  if (!s) return false;
  GlobalFree(s->block);
  const WORD generation = next_generation(s->generation);
  *s = Slot{};
  s->generation = generation;
  m_free_slots.push_back(slot_of(handle));
  return true;
}

bool BlockTable::is_locked(MEMHANDLE handle) {
  std::lock_guard guard(m_mutex);
  Slot* s = find(handle);
  return s && s->locks != 0;
}

DWORD BlockTable::size(MEMHANDLE handle) {
  std::lock_guard guard(m_mutex);
  Slot* s = find(handle);
  return s ? s->size : 0;
}

}  // namespace pnv::mem

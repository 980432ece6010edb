#include "list_lock.h"

#include <algorithm>

#include "foundation/fatal_report.h"
#include "foundation/memory_interface.h"

namespace pnv::utl::listman {
namespace {

constexpr const char* kModule = "listman";

bool is_sound(Shape shape, const BYTE* base, DWORD size) {
  return shape == Shape::plist ? is_sound_plist(base, size) : is_sound_list(base, size);
}

}  // namespace

void report(INT16 condition, Where where) { report_fatal(condition, kModule, where.line, false); }

MEMHANDLE allocate_block(DWORD size, Where where) {
  const MEMHANDLE handle = mem_alloc(size);
  if (handle == 0) report(UIMSG_COND_ALLOC, where);
  return handle;
}

LockedList::LockedList(MEMHANDLE handle, WORD access, Shape shape, Where where)
    : m_handle(handle), m_access(access), m_where(where) {
  m_base = static_cast<BYTE*>(MemLock(handle, access));
  if (m_base == nullptr) {
    report(UIMSG_COND_LOCK, where);
    return;
  }
  if (!is_sound(shape, m_base, MemSize(handle))) {
    unlock();
    report(UIMSG_COND_INCONSISTENT, where);
  }
}

void LockedList::unlock() {
  if (m_base != nullptr) MemUnlock(m_handle);
  m_base = nullptr;
}

bool LockedList::resize(DWORD size) {
  if (!fits_block(size)) return false;
  const DWORD old_size = MemSize(m_handle);
  unlock();
  if (mem_realloc(m_handle, size) == 0) {
    report(UIMSG_COND_RESIZE, m_where);
    return false;
  }
  m_base = static_cast<BYTE*>(MemLock(m_handle, m_access));
  if (m_base == nullptr) {
    // The header still describes the old contents; give back what it does
    // not cover so the block matches it again.
    if (size > old_size) mem_realloc(m_handle, old_size);
    report(UIMSG_COND_LOCK, m_where);
    return false;
  }
  return true;
}

std::vector<BYTE> LockedList::snapshot() const { return std::vector<BYTE>(m_base, m_base + MemSize(m_handle)); }

bool LockedList::shrink(DWORD size, const std::vector<BYTE>& old_contents) {
  if (size == old_contents.size()) return true;
  unlock();
  if (mem_realloc(m_handle, size) != 0) return true;
  report(UIMSG_COND_RESIZE, m_where);
  // One box per failed call: a failure to put things back is not shown.
  if (auto* base = static_cast<BYTE*>(MemLock(m_handle, MEM_LOCK_WRITE))) {
    std::memcpy(base, old_contents.data(), old_contents.size());
    MemUnlock(m_handle);
  }
  return false;
}

WORD copy_out(const BYTE* element, WORD length, void* buffer, WORD size) {
  const WORD count = std::min(length, size);
  if (buffer != nullptr && count != 0) std::memcpy(buffer, element, count);
  return count;
}

}  // namespace pnv::utl::listman

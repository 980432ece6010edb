// Sublists: an element seen as a header of the caller's size followed by
// equal-sized atoms. The list knows nothing of this; every change rewrites
// the whole element through the list's own operations.
#include <algorithm>

#include "export_guard.h"
#include "list_edit.h"

using namespace pnv::utl::listman;

namespace {

constexpr INT16 kFailed = -1;
constexpr INT16 kLastAtom = -1;

// The library's one read-only copy of a sublist's atoms, shared by every
// caller: kept locked until the next LIST_GETREADONLYSUBLIST frees it.
MEMHANDLE g_read_only_copy = 0;

void release_read_only_copy() {
  if (g_read_only_copy == 0) return;
  MemUnlock(g_read_only_copy);
  MemFree(g_read_only_copy);
  g_read_only_copy = 0;
}

// A work block for rebuilding one element, locked for writing; reported
// when it cannot be had.
class WorkBlock {
 public:
  explicit WorkBlock(DWORD size, Where where = Where::current()) : m_handle(allocate_block(size, where)) {
    if (m_handle == 0) return;
    m_base = static_cast<BYTE*>(MemLock(m_handle, MEM_LOCK_WRITE));
    if (m_base == nullptr) report(UIMSG_COND_LOCK, where);
  }
  ~WorkBlock() {
    if (m_base != nullptr) MemUnlock(m_handle);
    if (m_handle != 0) MemFree(m_handle);
  }
  WorkBlock(const WorkBlock&) = delete;
  WorkBlock& operator=(const WorkBlock&) = delete;

  explicit operator bool() const { return m_base != nullptr; }
  BYTE* base() const { return m_base; }

 private:
  MEMHANDLE m_handle;
  BYTE* m_base = nullptr;
};

bool in_range(INT16 index, WORD count) { return index >= 0 && index < count; }

// Element index as header and atoms; false (and 5001 reported) when the
// element is shorter than its header.
bool element_holds_header(const ListView& v, WORD index, WORD header_size, Where where = Where::current()) {
  if (v.length(index) >= header_size) return true;
  report(UIMSG_COND_INCONSISTENT, where);
  return false;
}

WORD atom_count(WORD length, WORD header_size, WORD atom_size) {
  return static_cast<WORD>((length - header_size) / atom_size);
}

}  // namespace

extern "C" {

PNV_API INT16 LIST_INSERTSUBLIST(HLIST list, INT16 index, const void FAR* data, INT16 length) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (length < 0 || index < 0) return kFailed;
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const WORD n = locked.view().count();
    const WORD at = std::min(static_cast<WORD>(index), n);
    const auto size = static_cast<WORD>(length);
    // An empty sublist is a free slot at the index. A list that could not take
    // the element answers -1: 0 would promise the caller a sublist that is not
    // there.
    const bool ok = at == n ? append_element(locked, size ? data : nullptr, size)
                            : insert_element(locked, at, size ? data : nullptr, size);
    return ok ? 0 : kFailed;
  });
}

PNV_API INT16 LIST_DELETESUBLIST(HLIST list, INT16 index) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 { return LIST_REMOVE(list, index, nullptr, 0); });
}

PNV_API INT16 LIST_SIZESUBLIST(HLIST list, INT16 index, WORD header_size, WORD atom_size) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    // The count has always refused atom sizes that are not positive as signed
    // words; the division itself stays unsigned.
    if (static_cast<INT16>(atom_size) <= 0) return kFailed;
    LockedList locked(list, MEM_LOCK_READ);
    if (!locked) return kFailed;
    const ListView v = locked.view();
    if (!in_range(index, v.count()) || !element_holds_header(v, index, header_size)) return kFailed;
    return static_cast<INT16>(atom_count(v.length(index), header_size, atom_size));
  });
}

PNV_API INT16 LIST_ADDSUBLISTATOM(HLIST list, INT16 index, INT16 position, const void FAR* atom, WORD atom_size,
                                  WORD header_size) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (atom_size == 0 || atom == nullptr || position < kLastAtom) return kFailed;
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const ListView v = locked.view();
    if (!in_range(index, v.count()) || !element_holds_header(v, index, header_size)) return kFailed;
    const WORD length = v.length(index);
    const WORD count = atom_count(length, header_size, atom_size);
    const DWORD at = position == kLastAtom ? count : static_cast<DWORD>(position);
    const DWORD new_count = std::max<DWORD>(count, at) + 1;
    const DWORD new_length = header_size + DWORD{atom_size} * new_count;
    if (!fits_block(new_length)) return kFailed;
    WorkBlock work(new_length);
    if (!work) return kFailed;
    std::memcpy(work.base(), v.element(index), length);
    const DWORD atoms = header_size;
    if (at < count)
      move_bytes(work.base(), atoms + at * atom_size, atoms + (at + 1) * atom_size, (count - at) * atom_size);
    std::memcpy(work.base() + atoms + at * atom_size, atom, atom_size);
    locked.unlock();
    return LIST_REPLACEITH(list, index, work.base(), static_cast<WORD>(new_length)) >= 0 ? 0 : kFailed;
  });
}

PNV_API INT16 LIST_DELETESUBLISTATOM(HLIST list, INT16 index, INT16 position, WORD atom_size,
                                     WORD header_size) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (atom_size == 0 || position < kLastAtom) return kFailed;
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const ListView v = locked.view();
    if (!in_range(index, v.count()) || !element_holds_header(v, index, header_size)) return kFailed;
    const WORD length = v.length(index);
    const WORD count = atom_count(length, header_size, atom_size);
    const long at = position == kLastAtom ? long{count} - 1 : position;
    if (at < 0 || at >= count) return kFailed;
    WorkBlock work(DWORD{length} + 2);
    if (!work) return kFailed;
    std::memcpy(work.base(), v.element(index), length);
    const DWORD atoms = header_size;
    const DWORD gap = atoms + static_cast<DWORD>(at) * atom_size;
    move_bytes(work.base(), gap + atom_size, gap, (count - 1 - static_cast<DWORD>(at)) * atom_size);
    locked.unlock();
    if (count == 1 && header_size == 0) return LIST_DELETEITH(list, index, nullptr, 0) >= 0 ? 0 : kFailed;
    const auto new_length = static_cast<WORD>(header_size + DWORD{atom_size} * (count - 1));
    return LIST_REPLACEITH(list, index, work.base(), new_length) >= 0 ? 0 : kFailed;
  });
}

PNV_API const void FAR* LIST_GETREADONLYSUBLIST(HLIST list, INT16 index, INT16 FAR* count, WORD atom_size,
                                                WORD header_size) noexcept {
  return pnv::guarded(nullptr, [&]() -> const void FAR* {
    release_read_only_copy();
    if (list == 0) return nullptr;
    if (count != nullptr) *count = kFailed;
    // Callers always pass an atom size; without one there is nothing to count.
    if (atom_size == 0) return nullptr;
    LockedList locked(list, MEM_LOCK_READ);
    if (!locked) return nullptr;
    const ListView v = locked.view();
    if (!in_range(index, v.count()) || !element_holds_header(v, index, header_size)) return nullptr;
    const WORD length = v.length(index);
    if (count != nullptr) *count = static_cast<INT16>(atom_count(length, header_size, atom_size));
    if (length == header_size) return nullptr;
    const DWORD atoms_length = length - header_size;
    const MEMHANDLE copy = allocate_block(atoms_length);
    if (copy == 0) return nullptr;
    auto* bytes = static_cast<BYTE*>(MemLock(copy, MEM_LOCK_WRITE));
    if (bytes == nullptr) {
      report(UIMSG_COND_LOCK);
      MemFree(copy);
      return nullptr;
    }
    std::memcpy(bytes, v.element(index) + header_size, atoms_length);
    g_read_only_copy = copy;
    return bytes;
  });
}

}  // extern "C"

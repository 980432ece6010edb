// A list's block locked for one call, with the resizes that changes start
// or end with, and the family's fatal reports.
#pragma once

#include <vector>

#include "list_layout.h"
#include "uimsg.h"

namespace pnv::utl::listman {

// The source line a report names: the line of the call that asked for the
// work, taken from a default argument at the call site.
struct Where {
  int line;
  static constexpr Where current(int line = __builtin_LINE()) { return Where{line}; }
};

// Reports a condition in the family's name ("listman", no product name, the
// unexpected-condition text) at the caller's line.
void report(INT16 condition, Where where = Where::current());

// A new block of size bytes (condition 1000 on failure, answering 0).
MEMHANDLE allocate_block(DWORD size, Where where = Where::current());

enum class Shape { list, plist };

class LockedList {
 public:
  // Locks the block (condition 1001 on failure) and checks that its header
  // describes a sound list of the given shape inside the block (condition
  // 5001 when it does not, and the lock is given back). Reports carry the
  // caller's line.
  LockedList(MEMHANDLE handle, WORD access, Shape shape = Shape::list, Where where = Where::current());
  ~LockedList() { unlock(); }
  LockedList(const LockedList&) = delete;
  LockedList& operator=(const LockedList&) = delete;

  explicit operator bool() const { return m_base != nullptr; }
  ListView view() const { return ListView(m_base); }
  BYTE* base() const { return m_base; }
  MEMHANDLE handle() const { return m_handle; }

  // Resizes the block to size bytes and locks it again; the contents up to
  // the smaller size are kept. Larger than a block may be: false, nothing
  // reported, the lock kept. A failed resize (1002) or relock (1001) is
  // reported and leaves the block unlocked; a block that grew but cannot be
  // relocked is shrunk back when the memory manager allows.
  bool resize(DWORD size);
  // The block's bytes, kept by a change that will shrink the block.
  std::vector<BYTE> snapshot() const;
  // Ends a change that left the list whole in fewer bytes: gives the rest of
  // the block back, and the lock with it. When the memory manager refuses
  // (1002), the old contents go back in so the list is as it was (unless
  // the block cannot even be locked for that; the list is then the changed
  // one, still sound, in its larger block).
  bool shrink(DWORD size, const std::vector<BYTE>& old_contents);
  void unlock();

 private:
  MEMHANDLE m_handle;
  BYTE* m_base = nullptr;
  WORD m_access;
  Where m_where;
};

// Moves count bytes inside a locked block (the ranges may overlap).
inline void move_bytes(BYTE* base, DWORD from, DWORD to, DWORD count) {
  if (count != 0 && from != to) std::memmove(base + to, base + from, count);
}

// min(length, size): the bytes copied to buffer, or that would have been
// when buffer is null.
WORD copy_out(const BYTE* element, WORD length, void* buffer, WORD size);

}  // namespace pnv::utl::listman

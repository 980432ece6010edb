#include "list_create.h"

#include <vector>

namespace pnv::utl::listman {

MEMHANDLE create_list(WORD spa_offset, Shape shape, Where where) {
  const DWORD header = shape == Shape::plist ? sizeof(PLISTHEADER) : sizeof(LISTHEADER);
  const DWORD size = DWORD{spa_offset} + 2;
  if (spa_offset < header || !fits_block(size)) return 0;
  std::vector<BYTE> bytes(size, 0);
  ListView v(bytes.data());
  v.set_total_length(size);
  v.set_count(0);
  store_word(bytes.data(), offsetof(LISTHEADER, spaOffset), spa_offset);
  if (shape == Shape::plist) v.set_spa_prop(size);
  v.set_offset(0, size);
  return block_from_bytes(bytes.data(), size, where);
}

MEMHANDLE duplicate_list(MEMHANDLE source, Where where) {
  LockedList list(source, MEM_LOCK_READ, Shape::list, where);
  if (!list) return 0;
  return block_from_bytes(list.base(), list.view().total_length(), where);
}

MEMHANDLE block_from_bytes(const BYTE* bytes, DWORD size, Where where) {
  MEMHANDLE handle = allocate_block(size, where);
  if (handle == 0) return 0;
  auto* to = static_cast<BYTE*>(MemLock(handle, MEM_LOCK_WRITE));
  if (to == nullptr) {
    report(UIMSG_COND_LOCK, where);
    MemFree(handle);
    return 0;
  }
  std::memcpy(to, bytes, size);
  MemUnlock(handle);
  return handle;
}

}  // namespace pnv::utl::listman

// The block list's constructors and the exports that change a list.
#include "export_guard.h"
#include "list_create.h"
#include "list_edit.h"

using namespace pnv::utl::listman;

namespace {

constexpr INT16 kFailed = -1;

INT16 count_or_failed(bool ok, DWORD count) { return ok ? static_cast<INT16>(count) : kFailed; }

// Element i (< count) gets new contents; the same length keeps its bytes in
// place. Length 0 is the caller's business.
bool replace_element(LockedList& list, WORD i, const void* data, WORD length) {
  ListView v = list.view();
  if (length != v.length(i)) return resize_element(list, i, data, length);
  if (data != nullptr && length != 0) std::memcpy(v.element(i), data, length);
  return true;
}

// Removal from either end of the stack.
INT16 pop_at(HLIST list, bool oldest, void* buffer, WORD size) {
  LockedList locked(list, MEM_LOCK_WRITE);
  if (!locked) return kFailed;
  const WORD n = locked.view().count();
  if (n == 0) return kFailed;
  return count_or_failed(remove_element(locked, oldest ? 0 : n - 1, buffer, size), n - 1);
}

bool in_range(INT16 index, WORD count) { return index >= 0 && index < count; }

}  // namespace

extern "C" {

PNV_API HLIST LIST_CTOR(void) noexcept {
  return pnv::guarded(0, [&]() -> HLIST { return create_list(LIST_SPAOFFSET, Shape::list); });
}

PNV_API HLIST LIST_CTOREXT(WORD spa_offset) noexcept {
  return pnv::guarded(0, [&]() -> HLIST { return create_list(spa_offset, Shape::list); });
}

PNV_API HLIST LIST_DUPCTOR(HLIST list) noexcept {
  return pnv::guarded(0, [&]() -> HLIST { return duplicate_list(list); });
}

PNV_API WORD LIST_DTOR(HLIST list) noexcept { return list != 0 ? MemFree(list) : 0; }

PNV_API INT16 LIST_PUSH(HLIST list, const void FAR* data, WORD length) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (length == 0) return kFailed;
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const WORD n = locked.view().count();
    return count_or_failed(append_element(locked, data, length), n + 1);
  });
}

PNV_API INT16 LIST_POP(HLIST list, void FAR* buffer, WORD size) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 { return pop_at(list, false, buffer, size); });
}

PNV_API INT16 LIST_POPOLDEST(HLIST list, void FAR* buffer, WORD size) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 { return pop_at(list, true, buffer, size); });
}

PNV_API INT16 LIST_INSERT(HLIST list, INT16 index, const void FAR* data, WORD length) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (length == 0) return kFailed;
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const WORD n = locked.view().count();
    const auto at = static_cast<WORD>(index);
    const bool ok = at >= n ? append_element(locked, data, length) : insert_element(locked, at, data, length);
    return count_or_failed(ok, n + 1);
  });
}

PNV_API INT16 LIST_INSERTTOP(HLIST list, const void FAR* data, WORD length) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 { return LIST_INSERT(list, 0, data, length); });
}

PNV_API INT16 LIST_PUTITH(HLIST list, INT16 index, const void FAR* data, WORD length) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (length == 0) return kFailed;
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const auto at = static_cast<WORD>(index);
    const bool ok = at < locked.view().count() ? replace_element(locked, at, data, length)
                                               : put_element_beyond(locked, at, data, length);
    return ok ? 0 : kFailed;
  });
}

PNV_API INT16 LIST_REPLACEITH(HLIST list, INT16 index, const void FAR* data, WORD length) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const WORD n = locked.view().count();
    if (!in_range(index, n)) {
      report(UIMSG_COND_BAD_ARGUMENT);
      return kFailed;
    }
    const auto at = static_cast<WORD>(index);
    if (length == 0 && locked.view().length(at) != 0) {
      // Replacing by nothing has always meant removing, answered as a failure
      // because nothing was put in its place.
      remove_element(locked, at, nullptr, 0);
      return kFailed;
    }
    return count_or_failed(replace_element(locked, at, data, length), n);
  });
}

PNV_API INT16 LIST_REMOVE(HLIST list, INT16 index, void FAR* buffer, WORD size) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const WORD n = locked.view().count();
    if (!in_range(index, n)) {
      report(UIMSG_COND_BAD_ARGUMENT);
      return kFailed;
    }
    return count_or_failed(remove_element(locked, static_cast<WORD>(index), buffer, size), n - 1);
  });
}

PNV_API INT16 LIST_DELETEITH(HLIST list, INT16 index, void FAR* buffer, WORD size) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const WORD n = locked.view().count();
    if (!in_range(index, n)) {
      report(UIMSG_COND_BAD_ARGUMENT);
      return kFailed;
    }
    return count_or_failed(clear_element(locked, static_cast<WORD>(index), buffer, size), n);
  });
}

PNV_API INT16 LIST_INSERTATFREE(HLIST list, const void FAR* data, WORD length) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (list == 0) {
      report(UIMSG_COND_BAD_ARGUMENT);
      return kFailed;
    }
    if (length == 0) return 0;
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const WORD n = locked.view().count();
    const WORD slot = first_free_slot(locked.view());
    const bool ok = slot < n ? fill_free_slot(locked, slot, data, length) : append_element(locked, data, length);
    return count_or_failed(ok, slot);
  });
}

}  // extern "C"

// The property list's constructors, changes and look-ups.
#include "export_guard.h"
#include "list_create.h"
#include "plist_edit.h"

using namespace pnv::utl::listman;

namespace {

constexpr INT16 kFailed = -1;

// The value of id, or null when it is absent; its length through length.
const BYTE* find_value(const ListView& v, WORD id, WORD* length) {
  bool found = false;
  const WORD i = plist_position(v, id, &found);
  *length = found ? v.length(i) : 0;
  return found ? v.element(i) : nullptr;
}

BYTE* as_bytes(const void* p) { return static_cast<BYTE*>(const_cast<void*>(p)); }

}  // namespace

extern "C" {

PNV_API HPLIST PLIST_CTOR(WORD spa_offset) noexcept {
  return pnv::guarded(0, [&]() -> HPLIST { return create_list(spa_offset, Shape::plist); });
}

PNV_API HPLIST PLIST_DUPCTOR(HPLIST plist) noexcept {
  return pnv::guarded(0, [&]() -> HPLIST { return duplicate_list(plist); });
}

PNV_API WORD PLIST_DTOR(HPLIST plist) noexcept { return plist != 0 ? MemFree(plist) : 0; }

PNV_API INT16 PLIST_PUTPROP(HPLIST plist, WORD id, const void FAR* data, WORD length) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    LockedList locked(plist, MEM_LOCK_WRITE, Shape::plist);
    if (!locked) return kFailed;
    // The walk stops at the first smaller id only when there is a value to
    // put there; a removal looks at every id.
    const ListView v = locked.view();
    WORD i = 0;
    while (i < v.count() && v.id(i) != id && !(v.id(i) < id && length != 0)) ++i;
    bool ok = true;
    if (i < v.count() && v.id(i) == id) {
      ok = length == 0 ? remove_value(locked, i) : replace_value(locked, i, data, length);
    } else if (length != 0) {
      ok = insert_value(locked, i, id, data, length);
    }
    return ok ? 0 : kFailed;
  });
}

PNV_API INT16 PLIST_UGETPROP(HPLIST plist, WORD id, void FAR* buffer, WORD size) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    LockedList locked(plist, MEM_LOCK_READ, Shape::plist);
    if (!locked) return kFailed;
    WORD length = 0;
    const BYTE* value = find_value(locked.view(), id, &length);
    return value ? static_cast<INT16>(copy_out(value, length, buffer, size)) : 0;
  });
}

PNV_API INT16 PLIST_EXISTPROP(HPLIST plist, WORD id) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 {
    LockedList locked(plist, MEM_LOCK_READ, Shape::plist);
    WORD length = 0;
    return locked && find_value(locked.view(), id, &length) != nullptr ? 1 : 0;
  });
}

PNV_API WORD PLIST_PROPSIZE(HPLIST plist, WORD id) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    LockedList locked(plist, MEM_LOCK_READ, Shape::plist);
    WORD length = 0;
    if (locked) find_value(locked.view(), id, &length);
    return length;
  });
}

PNV_API WORD PLIST_GETWORDPROP(HPLIST plist, WORD id) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    LockedList locked(plist, MEM_LOCK_READ, Shape::plist);
    if (!locked) return 0;
    WORD length = 0;
    const BYTE* value = find_value(locked.view(), id, &length);
    return length == 2 ? load_word(value, 0) : 0;
  });
}

PNV_API INT16 PLIST_ENUM(HPLIST plist, PLISTENUMPROC callback, DWORD user) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (callback == nullptr) return kFailed;
    LockedList locked(plist, MEM_LOCK_READ, Shape::plist);
    if (!locked) return kFailed;
    const ListView v = locked.view();
    for (WORD i = 0; i < v.count(); ++i) {
      if (callback(v.element(i), v.id(i), v.length(i), user) == 0) break;
    }
    return static_cast<INT16>(v.count());
  });
}

PNV_API void FAR* PLIST_GETPROP(void FAR* locked_plist, WORD id, WORD FAR* length) noexcept {
  return pnv::guarded(nullptr, [&]() -> void FAR* {
    if (length != nullptr) *length = 0;
    BYTE* base = as_bytes(locked_plist);
    if (!locked_plist_sane(base)) return nullptr;
    const ListView v(base);
    const DWORD n = v.count();
    for (DWORD k = 0; k < n; ++k) {
      if (load_word(base, v.spa_prop() + 2 * k) != id) continue;
      const DWORD i = n - 1 - k;
      if (!element_within(base, i)) return nullptr;
      if (length != nullptr) *length = v.length(i);
      return v.element(i);
    }
    return nullptr;
  });
}

PNV_API void FAR* PLIST_LGETITH(void FAR* locked_plist, INT16 index, WORD FAR* id, WORD FAR* length) noexcept {
  return pnv::guarded(nullptr, [&]() -> void FAR* {
    if (length != nullptr) *length = 0;
    BYTE* base = as_bytes(locked_plist);
    const auto at = static_cast<WORD>(index);
    if (!locked_plist_sane(base) || !element_within(base, at)) return nullptr;
    const ListView v(base);
    if (id != nullptr) *id = v.id(at);
    if (length != nullptr) *length = v.length(at);
    return v.element(at);
  });
}

PNV_API WORD PLIST_LLENGTH(const void FAR* locked_plist) noexcept {
  return pnv::guarded(0, [&]() -> WORD { return locked_plist ? ListView(as_bytes(locked_plist)).total_length() : 0; });
}

PNV_API WORD PLIST_LSIZE(const void FAR* locked_plist) noexcept {
  return pnv::guarded(0, [&]() -> WORD { return locked_plist ? ListView(as_bytes(locked_plist)).count() : 0; });
}

}  // extern "C"

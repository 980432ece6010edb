// The block list's queries, searches and walks.
#include <vector>

#include "export_guard.h"
#include "list_edit.h"
#include "list_search.h"

using namespace pnv::utl::listman;

namespace {

constexpr INT16 kFailed = -1;

bool in_range(INT16 index, WORD count) { return index >= 0 && index < count; }

// Null handles and buffers are the caller's mistake, reported as such.
bool argument_given(bool given, Where where = Where::current()) {
  if (!given) report(UIMSG_COND_BAD_ARGUMENT, where);
  return given;
}

// The key as an index list's elements hold it: a little-endian word.
bool index_listed(const ListView& index_list, WORD index) {
  BYTE key[2];
  store_word(key, 0, index);
  return find_field(index_list, 0, key, 0, 2) >= 0;
}

}  // namespace

extern "C" {

PNV_API INT16 LIST_GET(HLIST list, void FAR* buffer, WORD size) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (!argument_given(list != 0) || !argument_given(buffer != nullptr)) return kFailed;
    LockedList locked(list, MEM_LOCK_READ);
    if (!locked) return kFailed;
    if (size == 0) return 0;  // no bytes asked for, none copied, nothing missing
    const ListView v = locked.view();
    if (v.count() == 0 || v.is_free(v.count() - 1)) {
      report(UIMSG_COND_MISSING);
      return kFailed;
    }
    const WORD last = v.count() - 1;
    return static_cast<INT16>(copy_out(v.element(last), v.length(last), buffer, size));
  });
}

PNV_API INT16 LIST_GETITH(HLIST list, INT16 index, void FAR* buffer, WORD size) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (!argument_given(list != 0) || !argument_given(buffer != nullptr)) return kFailed;
    LockedList locked(list, MEM_LOCK_READ);
    if (!locked) return kFailed;
    if (size == 0) return 0;
    const ListView v = locked.view();
    if (!in_range(index, v.count()) || v.is_free(index)) return kFailed;
    return static_cast<INT16>(copy_out(v.element(index), v.length(index), buffer, size));
  });
}

PNV_API INT16 LIST_SIZE(HLIST list) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 {
    LockedList locked(list, MEM_LOCK_READ);
    return locked ? static_cast<INT16>(locked.view().count()) : kFailed;
  });
}

PNV_API INT16 LIST_SIZEITH(HLIST list, INT16 index) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (!argument_given(list != 0)) return kFailed;
    LockedList locked(list, MEM_LOCK_READ);
    if (!locked || !in_range(index, locked.view().count())) return kFailed;
    return static_cast<INT16>(locked.view().length(index));
  });
}

PNV_API INT16 LIST_EXISTITH(HLIST list, INT16 index) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    if (!argument_given(list != 0)) return 0;
    LockedList locked(list, MEM_LOCK_READ);
    if (!locked || !in_range(index, locked.view().count())) return 0;
    return locked.view().is_free(index) ? 0 : 1;
  });
}

PNV_API INT16 LIST_FINDELEMENT(HLIST list, INT16 start, const void FAR* key, WORD key_length, WORD field_offset,
                               WORD field_length) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (key == nullptr || key_length == 0 || key_length < DWORD{field_offset} + field_length) return kFailed;
    if (start < 0) return kFailed;
    LockedList locked(list, MEM_LOCK_READ);
    if (!locked) return kFailed;
    return find_field(locked.view(), start, static_cast<const BYTE*>(key), field_offset, field_length);
  });
}

PNV_API INT16 LIST_FINDCOMPLETEELEMENT(HLIST list, INT16 start, const void FAR* key, WORD key_length) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (key == nullptr || start < 0) return kFailed;
    LockedList locked(list, MEM_LOCK_READ);
    if (!locked) return kFailed;
    return find_complete(locked.view(), start, static_cast<const BYTE*>(key), key_length);
  });
}

PNV_API INT16 LIST_ENUM(HLIST list, LISTENUMPROC callback, DWORD user) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    if (callback == nullptr) return kFailed;
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked) return kFailed;
    const ListView v = locked.view();
    // The count is read again each time: a callback may not resize the list,
    // but the header is what bounds the walk.
    for (WORD i = 0; i < v.count(); ++i) {
      const WORD length = v.length(i);
      if (length != 0 && callback(v.element(i), length, i, user) == 0) return static_cast<INT16>(i);
    }
    return static_cast<INT16>(v.count());
  });
}

PNV_API INT16 LIST_DELETEUNLISTEDELEMENTS(HLIST list, HLIST index_list) noexcept {
  return pnv::guarded(kFailed, [&]() -> INT16 {
    const INT16 n = LIST_SIZE(list);
    if (n < 0) return kFailed;
    // Decide everything first: an index list that cannot be read must not
    // make every element look unlisted, and the list may be its own index.
    std::vector<bool> unlisted(static_cast<size_t>(n));
    {
      LockedList index(index_list, MEM_LOCK_READ);
      if (!index) return kFailed;
      for (WORD i = 0; i < n; ++i) unlisted[i] = !index_listed(index.view(), i);
    }
    LockedList locked(list, MEM_LOCK_WRITE);
    if (!locked || locked.view().count() != n) return kFailed;
    return clear_elements(locked, unlisted) ? n : kFailed;
  });
}

PNV_API WORD LIST_LSIZE(const void FAR* locked_list) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    return locked_list ? ListView(static_cast<BYTE*>(const_cast<void*>(locked_list))).count() : 0;
  });
}

PNV_API WORD LIST_LLENGTH(const void FAR* locked_list) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    return locked_list ? ListView(static_cast<BYTE*>(const_cast<void*>(locked_list))).total_length() : 0;
  });
}

PNV_API void FAR* LIST_LGETITH(void FAR* locked_list, INT16 index, WORD FAR* length) noexcept {
  return pnv::guarded(nullptr, [&]() -> void FAR* {
    if (length != nullptr) *length = 0;
    auto* base = static_cast<BYTE*>(locked_list);
    const auto at = static_cast<WORD>(index);
    if (!locked_list_sane(base) || !element_within(base, at)) return nullptr;
    const ListView v(base);
    if (length != nullptr) *length = v.length(at);
    return v.element(at);
  });
}

}  // extern "C"

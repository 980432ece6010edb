// The format table's exports and the records it keeps.
#include "format_table.h"

#include <cstring>

#include "format_guard.h"
#include "format_ids.h"
#include "foundation/memory_interface.h"
#include "plist.h"

namespace pnv::utl::format {

namespace {

// The enumeration step shared by FMTISENTRYHIGHESTORDER and the engine's
// own search: raises highest to the record's order number.
void raise_highest(const void* record, WORD record_size, WORD& highest) {
  if (record == nullptr || record_size < sizeof(FMTRECORD)) return;
  FMTRECORD r;
  std::memcpy(&r, record, sizeof r);
  if (r.wOrder > highest) highest = r.wOrder;
}

}  // namespace

bool fetch_record(HFMTTABLE table, WORD id, FMTRECORD& record) {
  if (table == 0 || id == 0) return false;
  record = FMTRECORD{};  // a shorter stored value leaves the rest zero
  return PLIST_UGETPROP(table, id, &record, sizeof record) > 0;
}

std::optional<FMTRECORD> find_record(HFMTTABLE table, WORD id) {
  std::optional<FMTRECORD> r;
  if (table == 0 || id == 0) return r;
  // Copied straight into the answer: a packed record copied once more in
  // pieces costs more than the look-up around it.
  r.emplace();
  if (PLIST_UGETPROP(table, id, &*r, sizeof(FMTRECORD)) <= 0) r.reset();
  return r;
}

bool store_record(HFMTTABLE table, WORD id, const FMTRECORD& record) {
  return PLIST_PUTPROP(table, id, &record, sizeof record) == 0;
}

WORD kind_of(const FMTRECORD& record) { return record.bKind & FMT_KIND_MASK; }

void set_order(HFMTTABLE table, WORD id, WORD order, bool set_standard) {
  std::optional<FMTRECORD> r = find_record(table, id);
  if (!r) return;
  r->wOrder = order;
  if (set_standard) r->bKind |= FMT_STANDARD_FLAG;
  store_record(table, id, *r);
}

WORD next_order_number(HFMTTABLE table) {
  // Walks the locked list directly: the same step as the exported callback,
  // without a context block per added format.
  MemoryLock lock(table, MEM_LOCK_READ);
  WORD highest = 0;
  if (lock) {
    void* list = lock.get();
    const WORD count = PLIST_LLENGTH(list);
    for (WORD i = 0; i < count; ++i) {
      WORD id = 0, length = 0;
      const void* value = PLIST_LGETITH(list, static_cast<INT16>(i), &id, &length);
      raise_highest(value, length, highest);
    }
  }
  return static_cast<WORD>(highest + 1);
}

WORD add_stored_format(HFMTTABLE table, WORD kind, std::string_view stored, bool standard) {
  if (table == 0) return 0;
  const WORD id = intern_format_text(stored);
  if (id == 0) return 0;
  if (PLIST_EXISTPROP(table, id) != 0) return id;
  FMTRECORD r{};
  r.wLength = static_cast<WORD>(stored.size() + 1);
  r.bKind = static_cast<BYTE>((kind & FMT_KIND_MASK) | (standard ? FMT_STANDARD_FLAG : 0));
  r.wOrder = next_order_number(table);
  return store_record(table, id, r) ? id : 0;
}

}  // namespace pnv::utl::format

using namespace pnv::utl::format;

extern "C" {

PNV_API HFMTTABLE FMTFORMATTABLE_CTOR(void) { return PLIST_CTOR(kTableSpaOffset); }

PNV_API WORD FMTFORMATTABLE_DTOR(HFMTTABLE table) {
  PLIST_DTOR(table);
  return 1;
}

PNV_API FMTID FMTADDSTDFORMAT(HFMTTABLE table, WORD kind, LPCSTR stored_text, WORD standard) {
  if (stored_text == nullptr) return 0;
  return guarded<FMTID>(0, [&] {
    return add_stored_format(table, kind, std::string_view(stored_text, strnlen(stored_text, kMaxStoredLength + 1)),
                             standard != 0);
  });
}

PNV_API WORD FMTGETFORMATTYPE(HFMTTABLE table, FMTID id) {
  const std::optional<FMTRECORD> r = find_record(table, id);
  return r ? kind_of(*r) : FMT_KIND_GENERAL;
}

PNV_API WORD FMTGETFORMATSTRINGSIZE(HFMTTABLE table, FMTID id) {
  const std::optional<FMTRECORD> r = find_record(table, id);
  return r ? r->wLength : 0;
}

PNV_API WORD FMTGETSTANDARDFORMATSTRING(HFMTTABLE table, FMTID id, LPSTR destination, WORD size) {
  const std::optional<FMTRECORD> r = find_record(table, id);
  if (!r || destination == nullptr) return 0;
  const std::string_view text = format_text_of(id);
  const WORD length = static_cast<WORD>(text.size() + 1);
  if (length > size) return 0;
  if (!text.empty()) std::memcpy(destination, text.data(), text.size());
  destination[text.size()] = '\0';
  return length;
}

PNV_API INT16 FMTISENTRYHIGHESTORDER(void FAR* record, WORD id, WORD record_size, DWORD context) {
  (void)id;
  pnv::utl::MemoryLock lock(context, MEM_LOCK_WRITE);
  if (lock && MemSize(context) >= sizeof(WORD)) {
    WORD highest = 0;
    std::memcpy(&highest, lock.get(), sizeof highest);
    raise_highest(record, record_size, highest);
    std::memcpy(lock.get(), &highest, sizeof highest);
  }
  return 1;
}

}  // extern "C"

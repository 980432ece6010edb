#include <cstring>
#include <mutex>
#include <unordered_map>

#include "export_guard.h"
#include "gdi_object.h"

namespace pnv::gdi {

namespace {

// Handles are even values from here up, so they are easy to tell apart from
// global memory handles when debugging.
constexpr HGDIOBJ kFirstHandle = 0x4000;
constexpr HGDIOBJ kLastHandle = 0xFFFE;

struct ObjectTable {
  std::mutex lock;
  std::unordered_map<HGDIOBJ, std::unique_ptr<GdiObject>> objects;
  HGDIOBJ next = kFirstHandle;
};

ObjectTable& table() {
  static ObjectTable* instance = new ObjectTable;  // lives to the end, past other statics
  return *instance;
}

StockFontMaker& font_maker() {
  static StockFontMaker maker = nullptr;
  return maker;
}

}  // namespace

HGDIOBJ add_object(std::unique_ptr<GdiObject> object) {
  ObjectTable& t = table();
  std::lock_guard guard(t.lock);
  constexpr size_t kCapacity = (kLastHandle - kFirstHandle) / 2 + 1;
  if (t.objects.size() >= kCapacity) return 0;
  // Handles are not reused until the counter wraps, so a stale handle is
  // seldom mistaken for a new object.
  while (t.objects.count(t.next) != 0) t.next = t.next >= kLastHandle ? kFirstHandle : t.next + 2;
  const HGDIOBJ handle = t.next;
  t.next = t.next >= kLastHandle ? kFirstHandle : t.next + 2;
  t.objects.emplace(handle, std::move(object));
  return handle;
}

GdiObject* find_object(HGDIOBJ handle) {
  ObjectTable& t = table();
  std::lock_guard guard(t.lock);
  auto it = t.objects.find(handle);
  return it == t.objects.end() ? nullptr : it->second.get();
}

bool remove_object(HGDIOBJ handle) {
  std::unique_ptr<GdiObject> doomed;
  {
    ObjectTable& t = table();
    std::lock_guard guard(t.lock);
    auto it = t.objects.find(handle);
    if (it == t.objects.end()) return false;
    doomed = std::move(it->second);
    t.objects.erase(it);
  }
  return true;  // destroyed outside the lock: a destructor may look up other objects
}

DWORD live_object_count() {
  ObjectTable& t = table();
  std::lock_guard guard(t.lock);
  DWORD count = 0;
  for (const auto& entry : t.objects) {
    if (!entry.second->is_stock()) ++count;
  }
  return count;
}

int copy_record(const void* record, int record_size, int size, void* out) {
  if (out == nullptr) return record_size;
  if (size <= 0) return 0;
  const int n = size < record_size ? size : record_size;
  std::memcpy(out, record, static_cast<size_t>(n));
  return n;
}

void set_stock_font_maker(StockFontMaker maker) { font_maker() = maker; }

StockFontMaker stock_font_maker() { return font_maker(); }

}  // namespace pnv::gdi

extern "C" PNV_API DWORD PnvGdiObjectCount(void) noexcept { return pnv::gdi::live_object_count(); }

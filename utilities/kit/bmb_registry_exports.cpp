// The button registry: which buttons a module's bitmaps make, and the
// bitmaps of each state once they were first needed.
#include "bmb_registry.h"
#include "export_guard.h"
#include "win16.h"

#include <cstring>

using namespace pnv::utl::kit;

namespace {

constexpr WORD kStates = 3;
constexpr WORD kPressed = 1;

bool read_record(HBMBREGISTRY registry, WORD id, BMBBUTTON* record) {
  return PLIST_UGETPROP(registry, id, record, sizeof *record) == static_cast<INT16>(sizeof *record);
}

// State 1 shares the bitmap of state 0 on a display without light grey:
// such a handle must be deleted once.
void delete_bitmaps(BMBBUTTON& record) {
  if (record.bitmaps[1] == record.bitmaps[0]) record.bitmaps[1] = 0;
  for (WORD& b : record.bitmaps) {
    if (b != 0) DeleteObject(b);
    b = 0;
  }
}

HBITMAP load_state_bitmap(HBMBREGISTRY registry, WORD resource_id) {
  const BMBREGISTRYINFO info = registry_info(registry);
  return info.instance != 0 ? LoadBitmap(info.instance, MAKEINTRESOURCE(resource_id)) : 0;
}

}  // namespace

extern "C" {

PNV_API HBMBREGISTRY BMBINIT(HINSTANCE instance, WORD three_d) noexcept {
  return pnv::guarded(0, [&]() -> HBMBREGISTRY {
    const HBMBREGISTRY registry = PLIST_CTOR(PLIST_SPAOFFSET);
    if (registry != 0) {
      const BMBREGISTRYINFO info{instance, three_d};
      if (PLIST_PUTPROP(registry, 0, &info, sizeof info) != 0) {
        // A registry without its instance could draw nothing.
        PLIST_DTOR(registry);
        return 0;
      }
    }
    note_display_light_grey();
    return registry;
  });
}

PNV_API BOOL BMBINITIALIZED(HBMBREGISTRY registry) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL { return registry_info(registry).instance != 0; });
}

PNV_API BOOL BMBSHUTDOWN(HBMBREGISTRY registry) noexcept {
  return pnv::guarded(TRUE, [&]() -> BOOL {
    if (registry == 0) return TRUE;
    PLIST_PUTPROP(registry, 0, nullptr, 0);
    PLIST_ENUM(registry, BMBBITMAPBUTTONSCALLBACK, 0);
    PLIST_DTOR(registry);
    return TRUE;
  });
}

PNV_API INT16 CALLBACK BMBBITMAPBUTTONSCALLBACK(void FAR* value, WORD, WORD length, DWORD) noexcept {
  return pnv::guarded(1, [&]() -> INT16 {
    if (value == nullptr || length < sizeof(BMBBUTTON)) return 1;
    BMBBUTTON record;
    std::memcpy(&record, value, sizeof record);
    delete_bitmaps(record);
    std::memcpy(value, &record, sizeof record);
    return 1;
  });
}

PNV_API BOOL BMBRECORDBITMAPBUTTON(HBMBREGISTRY registry, WORD id) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (registry == 0 || id == 0) return FALSE;
    if (PLIST_EXISTPROP(registry, id) > 0) return TRUE;
    const BMBBUTTON empty{};
    return PLIST_PUTPROP(registry, id, &empty, sizeof empty) == 0;
  });
}

PNV_API BOOL BMBLOADBITMAPBUTTON(HBMBREGISTRY registry, BMBBUTTON FAR* record, WORD id, WORD state) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (record == nullptr || state >= kStates) return FALSE;
    if (record->bitmaps[state] != 0) return TRUE;
    const bool shared = state == kPressed && display_lacks_light_grey();
    const WORD slot = shared ? 0 : state;
    WORD loaded = 0;
    if (record->bitmaps[slot] == 0) {
      loaded = load_state_bitmap(registry, static_cast<WORD>(id + slot));
      record->bitmaps[slot] = loaded;
    }
    if (record->bitmaps[slot] == 0) return FALSE;
    if (shared) record->bitmaps[kPressed] = record->bitmaps[0];
    if (PLIST_PUTPROP(registry, id, record, sizeof *record) == 0) return TRUE;
    // The registry could not keep the bitmap: it must not outlive the call.
    if (loaded != 0) {
      DeleteObject(loaded);
      for (WORD& b : record->bitmaps)
        if (b == loaded) b = 0;
    }
    return FALSE;
  });
}

PNV_API void BMBFREEBITMAPBUTTON(HBMBREGISTRY registry, WORD id) noexcept {
  pnv::guarded([&] {
    BMBBUTTON record{};
    if (registry == 0 || id == 0 || !read_record(registry, id, &record)) return;
    delete_bitmaps(record);
    PLIST_PUTPROP(registry, id, nullptr, 0);
  });
}

}  // extern "C"

// The roll-up set's queries, the messages to every open roll-up, and the
// last rectangles the host keeps from one run to the next.
#include "export_guard.h"
#include "rollup_set.h"

using namespace pnv::utl::kit;

namespace {
template <typename Each>
void each_open(ROLLUPSET* set, Each&& each) {
  if (set == nullptr || set->entries == nullptr) return;
  for (WORD i = 0; i < set->count; ++i)
    if (rollup_open(set->entries[i])) each(set->entries[i]);
}

template <typename Each>
void each_open_managed(ROLLUPSET* set, Each&& each) {
  if (set != nullptr && set->manager != 0) each_open(set, each);
}
}  // namespace

extern "C" {

PNV_API int ROLINITROLLUPARRAY(LPROLLUPSET set) noexcept {
  if (set == nullptr || set->entries == nullptr) return 0;
  for (WORD i = 0; i < set->count; ++i) {
    ROLLUPENTRY& e = set->entries[i];
    e.window = e.arranged = e.on = e.rolled_up = e.had_frame = 0;
    e.last_rect[0] = e.last_rect[1] = e.last_rect[2] = e.last_rect[3] = -1;
  }
  return set->count;
}

PNV_API HWND ROLGETROLLUPHANDLE(LPROLLUPSET set, int id) noexcept {
  const ROLLUPENTRY* e = rollup_entry(set, id);
  return e != nullptr && e->on != 0 ? rollup_window(*e) : 0;
}

PNV_API int ROLGETROLLUPID(LPROLLUPSET set, HWND window) noexcept {
  const ROLLUPENTRY* e = rollup_entry_of(set, window);
  return e != nullptr ? e->id : -1;
}

PNV_API DWORD ROLGETROLLUPHELPID(LPROLLUPSET set, HWND window) noexcept {
  const ROLLUPENTRY* e = rollup_entry_of(set, window);
  return e != nullptr ? e->help_context : 0;
}

PNV_API BOOL ROLISROLLUPON(LPROLLUPSET set, int id) noexcept {
  const ROLLUPENTRY* e = rollup_entry(set, id);
  return e != nullptr && e->on != 0;
}

PNV_API BOOL ROLISROLLUPMINIMIZED(LPROLLUPSET set, int id) noexcept {
  const ROLLUPENTRY* e = rollup_entry(set, id);
  return e != nullptr && e->rolled_up != 0;
}

PNV_API BOOL ROLISANYROLLUPON(LPROLLUPSET set) noexcept {
  bool any = false;
  each_open(set, [&](ROLLUPENTRY&) { any = true; });
  return any;
}

PNV_API BOOL ROLROLLUPISACTIVEWINDOW(LPROLLUPSET set) noexcept {
  const HWND active = GetActiveWindow();
  bool is = false;
  each_open(set, [&](ROLLUPENTRY& e) { is = is || (active != 0 && rollup_window(e) == active); });
  return is;
}

PNV_API BOOL ROLISROLLUPMESSAGE(LPROLLUPSET set, MSG FAR* message) noexcept {
  return pnv::guarded(BOOL{0}, [&]() -> BOOL {
    if (message == nullptr) return 0;
    bool taken = false;
    each_open(set, [&](ROLLUPENTRY& e) { taken = taken || IsDialogMessage(rollup_window(e), message) != 0; });
    return taken;
  });
}

PNV_API LRESULT ROLSENDROLLUPMESSAGE(LPROLLUPSET set, int id, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return pnv::guarded(LRESULT{0}, [&]() -> LRESULT {
    if (set == nullptr || set->open_count == 0 || id < 0) return 0;
    if (id > 0) {
      HWND window = ROLGETROLLUPHANDLE(set, id);
      return window != 0 ? SendMessage(window, message, wparam, lparam) : 0;
    }
    LRESULT last = 0;
    each_open(set, [&](ROLLUPENTRY& e) { last = SendMessage(rollup_window(e), message, wparam, lparam); });
    return last;
  });
}

PNV_API void ROLDISABLEROLLUPS(LPROLLUPSET set) noexcept {
  each_open_managed(set, [](ROLLUPENTRY& e) { EnableWindow(rollup_window(e), FALSE); });
}

PNV_API void ROLREENABLEROLLUPS(LPROLLUPSET set) noexcept {
  each_open_managed(set, [](ROLLUPENTRY& e) { EnableWindow(rollup_window(e), TRUE); });
}

PNV_API void ROLUPDATEROLLUPWINDOWS(LPROLLUPSET set) noexcept {
  pnv::guarded([&] { each_open_managed(set, [](ROLLUPENTRY& e) { UpdateWindow(rollup_window(e)); }); });
}

PNV_API void ROLSHOWROLLUPWINDOWS(LPROLLUPSET set, int show) noexcept {
  pnv::guarded([&] { each_open_managed(set, [&](ROLLUPENTRY& e) { ShowWindow(rollup_window(e), show); }); });
}

PNV_API BOOL ROLGETLASTRECT(LPROLLUPSET set, int id, RECT FAR* rect) noexcept {
  const ROLLUPENTRY* e = rollup_entry(set, id);
  if (e == nullptr || rect == nullptr) return 0;
  return rollup_last_rect_on_screen(set, *e, *rect);
}

PNV_API void ROLSTORELASTRECT(LPROLLUPSET set, int id, RECT FAR* rect) noexcept {
  ROLLUPENTRY* e = rollup_entry(set, id);
  if (e == nullptr || rect == nullptr) return;
  POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
  MapWindowPoints(0, static_cast<HWND>(set->main_window), corners, 2);
  *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  e->last_rect[0] = rect->left;
  e->last_rect[1] = rect->top;
  e->last_rect[2] = rect->right;
  e->last_rect[3] = rect->bottom;
}

}  // extern "C"

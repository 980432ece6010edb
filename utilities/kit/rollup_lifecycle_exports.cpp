// Opening and closing roll-ups, rolling them and arranging them in their
// columns.
#include "export_guard.h"
#include "rollup_set.h"
#include "utlwin.h"

using namespace pnv::utl::kit;

namespace {

ROLLUPENTRY* open_entry(ROLLUPSET* set, int id) {
  ROLLUPENTRY* e = rollup_entry(set, id);
  return e != nullptr && rollup_open(*e) ? e : nullptr;
}

HWND reopen(ROLLUPSET* set, ROLLUPENTRY& e) {
  HWND window = rollup_window(e);
  if (e.rolled_up != 0) {
    rollup_roll_down(set, e);
  } else if (UTLENSUREWINDOWONSCREEN(window) && e.arranged != 0) {
    rollup_rearrange_around(set, e, true);
  }
  ShowWindow(window, SW_SHOW);
  SetFocus(window);
  return window;
}

// Steps 4 and 5 of opening: at the last rectangle, or into the column.
void place_new(ROLLUPSET* set, ROLLUPENTRY& e, const RECT* last) {
  HWND window = rollup_window(e);
  if (last == nullptr) {
    if (e.arranged != 0) {
      e.had_frame = rollup_has_frame(window) ? 1 : 0;
      e.arranged = 0;
      rollup_arrange_one(set, e);
    } else {
      UTLENSUREWINDOWONSCREEN(window);
    }
    return;
  }
  int h = height_of(*last);
  if (set->manager == 0 && e.rolled_up != 0) {
    h = rollup_title_height(window);
    RECT r;
    GetWindowRect(window, &r);
    e.had_frame = rollup_has_frame(window) ? 1 : 0;
    if (e.had_frame != 0) rollup_drop_frame(window, r);
  } else {
    e.rolled_up = 0;
  }
  const UINT move_only = (e.flags & ROL_PLACE_MOVE_ONLY) != 0 ? SWP_NOSIZE : 0;
  if (e.arranged != 0) {
    rollup_place(window, last->left, last->top, width_of(*last), h, SWP_NOREDRAW | move_only);
    if (set->manager != 0) rollup_full_arrangement(set);
  } else {
    rollup_place(window, last->left, last->top, width_of(*last), h, move_only);
    UTLENSUREWINDOWONSCREEN(window);
  }
}

// From the template itself, so that the template is given back at once.
HWND create_from_template(HINSTANCE instance, int id, HWND owner, DLGPROC procedure) {
  const HRSRC found = FindResource(instance, MAKEINTRESOURCE(id), RT_DIALOG);
  if (found == 0) return 0;
  const HGLOBAL loaded = LoadResource(instance, found);
  const void* bytes = LockResource(loaded);
  HWND window = bytes != nullptr ? CreateDialogIndirect(instance, bytes, owner, procedure) : 0;
  UnlockResource(loaded);
  FreeResource(loaded);
  return window;
}

}  // namespace

extern "C" {

PNV_API HWND ROLCREATEROLLUP(LPROLLUPSET set, HINSTANCE instance, HWND main_window, DLGPROC procedure, int id,
                             DWORD help_context) noexcept {
  return pnv::guarded(HWND{0}, [&]() -> HWND {
    ROLLUPENTRY* e = rollup_entry(set, id);
    if (e == nullptr) return 0;
    if (rollup_open(*e)) return reopen(set, *e);
    HWND window = create_from_template(instance, id, main_window, procedure);
    if (window == 0) return 0;
    e = rollup_entry(set, id);  // the dialog's start may have rearranged the array
    e->window = window;
    e->on = 1;
    e->help_context = help_context;
    ++set->open_count;
    RECT last;
    const bool had_last = rollup_last_rect_on_screen(set, *e, last);
    rollup_record_last_rect(set, *e);
    SendMessage(static_cast<HWND>(set->main_window), ROL_MSG_FOCUS, window, static_cast<LPARAM>(help_context));
    place_new(set, *e, had_last ? &last : nullptr);
    HWND main = static_cast<HWND>(set->main_window);
    if (IsWindowVisible(main) && !IsIconic(main)) ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
  });
}

PNV_API BOOL ROLDESTROYROLLUP(LPROLLUPSET set, int id) noexcept {
  return pnv::guarded(BOOL{0}, [&]() -> BOOL {
    ROLLUPENTRY* e = open_entry(set, id);
    if (e == nullptr) return 0;
    HWND window = rollup_window(*e);
    SendMessage(static_cast<HWND>(set->main_window), ROL_MSG_FOCUS, window, 0);
    if (e->arranged != 0) rollup_rearrange_around(set, *e, false);
    if (!DestroyWindow(window)) return 0;
    e->window = 0;
    e->on = 0;
    if (set->open_count > 0) --set->open_count;
    return 1;
  });
}

PNV_API void ROLSHUTDOWNROLLUPMANAGER(LPROLLUPSET set) noexcept {
  if (set == nullptr || set->entries == nullptr) return;
  for (WORD i = 0; i < set->count; ++i)
    if (rollup_open(set->entries[i])) ROLDESTROYROLLUP(set, set->entries[i].id);
}

PNV_API void ROLSHUTDOWNROLLUPS(LPROLLUPSET set) noexcept {
  if (set == nullptr || set->entries == nullptr) return;
  for (WORD i = 0; i < set->count; ++i) set->entries[i].arranged = 0;
}

PNV_API void ROLMINIMIZEROLLUP(LPROLLUPSET set, int id) noexcept {
  pnv::guarded([&] {
    if (ROLLUPENTRY* e = open_entry(set, id)) rollup_roll_up(set, *e);
  });
}

PNV_API void ROLRESTOREROLLUP(LPROLLUPSET set, int id) noexcept {
  pnv::guarded([&] {
    if (ROLLUPENTRY* e = open_entry(set, id)) rollup_roll_down(set, *e);
  });
}

PNV_API void ROLARRANGEALLROLLUPS(LPROLLUPSET set) noexcept {
  pnv::guarded([&] {
    if (set == nullptr || set->entries == nullptr) return;
    for (WORD i = 0; i < set->count; ++i) {
      ROLLUPENTRY& e = set->entries[i];
      if (!rollup_open(e)) continue;
      if (e.rolled_up == 0) rollup_roll_up(set, e);
      e.arranged = 1;
    }
    rollup_full_arrangement(set);
  });
}

PNV_API void ROLREARRANGEROLLUPS(LPROLLUPSET set, HWND window, BOOL leave) noexcept {
  pnv::guarded([&] {
    if (set == nullptr || set->entries == nullptr) return;
    if (window == 0) {
      rollup_full_arrangement(set);
    } else if (ROLLUPENTRY* e = rollup_entry_of(set, window)) {
      rollup_rearrange_around(set, *e, leave != 0);
    }
  });
}

PNV_API void ROLRELOCATEROLLUPS(LPROLLUPSET set) noexcept {
  pnv::guarded([&] {
    if (set == nullptr || set->entries == nullptr) return;
    for (WORD i = 0; i < set->count; ++i) {
      ROLLUPENTRY& e = set->entries[i];
      RECT last;
      if (!rollup_open(e) || e.arranged != 0 || !rollup_last_rect_on_screen(set, e, last)) continue;
      rollup_place(rollup_window(e), last.left, last.top, 0, 0, SWP_NOSIZE);
      UTLENSUREWINDOWONSCREEN(rollup_window(e));
    }
    rollup_full_arrangement(set);
  });
}

}  // extern "C"

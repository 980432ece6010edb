// The roll-up calls' shared helpers.
#include "rollup_set.h"

#include "ui_init_steps.h"

namespace pnv::utl::kit {

ROLLUPENTRY* rollup_entry(ROLLUPSET* set, int id) {
  if (set == nullptr || set->entries == nullptr) return nullptr;
  for (WORD i = 0; i < set->count; ++i)
    if (set->entries[i].id == static_cast<WORD>(id)) return &set->entries[i];
  return nullptr;
}

ROLLUPENTRY* rollup_entry_of(ROLLUPSET* set, HWND window) {
  if (set == nullptr || set->entries == nullptr || window == 0) return nullptr;
  for (WORD i = 0; i < set->count; ++i)
    if (set->entries[i].window == window) return &set->entries[i];
  return nullptr;
}

int rollup_title_height(HWND window) {
  RECT r{};
  HWND title = GetDlgItem(window, ROL_ID_TITLE);
  if (title != 0) GetWindowRect(title, &r);
  return 2 * rollup_metrics().border_height + height_of(r);
}

int rollup_column_x(int column, int left, int right, int w) {
  switch (column) {
    case ROL_COLUMN_LEFT:
      return left - rollup_metrics().border_width;
    case ROL_COLUMN_RIGHT:
      return right + rollup_metrics().border_width - w;
    default:
      return (right + left - w) / 2;
  }
}

RECT rollup_area_on_screen(const ROLLUPSET* set) {
  POINT corners[2] = {{set->area[0], set->area[1]}, {set->area[2], set->area[3]}};
  MapWindowPoints(static_cast<HWND>(set->main_window), 0, corners, 2);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

bool rollup_has_frame(HWND window) { return (GetWindowLong(window, GWL_STYLE) & WS_THICKFRAME) != 0; }

namespace {
void change_frame(HWND window, RECT& r, bool give) {
  const RollupMetrics& m = rollup_metrics();
  const int dx = m.frame_width - m.border_width;
  const int dy = m.frame_height - m.border_height;
  LONG style = GetWindowLong(window, GWL_STYLE);
  SetWindowLong(window, GWL_STYLE, give ? (style | WS_THICKFRAME) : (style & ~WS_THICKFRAME));
  const int sign = give ? -1 : 1;
  r.left = static_cast<INT16>(r.left + sign * dx);
  r.right = static_cast<INT16>(r.right - sign * dx);
  r.top = static_cast<INT16>(r.top + sign * dy);
  r.bottom = static_cast<INT16>(r.bottom - sign * dy);
}
}  // namespace

void rollup_drop_frame(HWND window, RECT& r) { change_frame(window, r, false); }
void rollup_give_frame(HWND window, RECT& r) { change_frame(window, r, true); }

void rollup_place(HWND window, int x, int y, int w, int h, UINT flags) {
  SetWindowPos(window, 0, x, y, w, h, flags | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void rollup_record_last_rect(const ROLLUPSET* set, ROLLUPENTRY& e) {
  RECT r;
  GetWindowRect(rollup_window(e), &r);
  POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
  MapWindowPoints(0, static_cast<HWND>(set->main_window), corners, 2);
  const bool keep_height = e.rolled_up != 0 && !(e.last_rect[0] == -1 && e.last_rect[2] == -1);
  const int stored_height = e.last_rect[3] - e.last_rect[1];
  e.last_rect[0] = corners[0].x;
  e.last_rect[1] = corners[0].y;
  e.last_rect[2] = corners[1].x;
  e.last_rect[3] = keep_height ? static_cast<INT16>(corners[0].y + stored_height) : corners[1].y;
}

bool rollup_last_rect_on_screen(const ROLLUPSET* set, const ROLLUPENTRY& e, RECT& r) {
  if (e.last_rect[0] == -1 && e.last_rect[2] == -1) return false;
  POINT corners[2] = {{e.last_rect[0], e.last_rect[1]}, {e.last_rect[2], e.last_rect[3]}};
  MapWindowPoints(static_cast<HWND>(set->main_window), 0, corners, 2);
  r = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  return true;
}

void rollup_wait_next_tick(DWORD noted) {
  while (GetTickCount() == noted) {
  }
}

}  // namespace pnv::utl::kit

// The host's records are shared with it byte for byte.
static_assert(sizeof(ROLLUPENTRY) == 28);
static_assert(sizeof(ROLLUPSET) == 9 * sizeof(WORD) + sizeof(ROLLUPENTRY*));

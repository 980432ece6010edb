// The columns: rolled-up windows stacked title under title at the left or
// right edge or the centre of the host's area, each one title height less a
// border below the one before (their borders overlap).
#include <algorithm>

#include "rollup_set.h"
#include "ui_init_steps.h"

namespace pnv::utl::kit {

namespace {
bool in_column(const ROLLUPENTRY& other, const ROLLUPENTRY& e) {
  return &other != &e && rollup_open(other) && other.arranged != 0 && other.column == e.column;
}

void shift_below(ROLLUPSET* set, const ROLLUPENTRY& e, int dy) {
  for (WORD i = 0; i < set->count; ++i) {
    ROLLUPENTRY& other = set->entries[i];
    if (!in_column(other, e) || other.order <= e.order) continue;
    RECT r;
    GetWindowRect(rollup_window(other), &r);
    rollup_place(rollup_window(other), r.left, r.top + dy, 0, 0, SWP_NOSIZE);
  }
}
}  // namespace

void rollup_arrange_one(ROLLUPSET* set, ROLLUPENTRY& e) {
  HWND window = rollup_window(e);
  e.arranged = 1;
  int n = 0;
  for (WORD i = 0; i < set->count; ++i)
    if (in_column(set->entries[i], e) && set->entries[i].order < e.order) ++n;
  InvalidateRect(GetDlgItem(window, ROL_ID_ROLL), nullptr, TRUE);
  const int title = rollup_title_height(window);
  const int border = rollup_metrics().border_height;
  RECT r;
  GetWindowRect(window, &r);
  if (rollup_has_frame(window)) {
    rollup_drop_frame(window, r);
    e.had_frame = 1;
  }
  const int w = width_of(r);
  const RECT area = rollup_area_on_screen(set);
  const int y = area.top - border + n * (title - border);
  const int x = rollup_column_x(e.column, area.left, area.right, w);
  e.rolled_up = 1;
  rollup_place(window, x, y, w, title, 0);
  shift_below(set, e, title - border);
}

void rollup_rearrange_around(ROLLUPSET* set, ROLLUPENTRY& e, bool leave) {
  if (e.arranged == 0) return;
  if (leave) e.arranged = 0;
  shift_below(set, e, -(rollup_title_height(rollup_window(e)) - rollup_metrics().border_height));
}

void rollup_full_arrangement(ROLLUPSET* set) {
  ROLLUPENTRY* first = set->entries;
  std::stable_sort(first, first + set->count,
                   [](const ROLLUPENTRY& a, const ROLLUPENTRY& b) { return a.order < b.order; });
  const RECT area = rollup_area_on_screen(set);
  const RollupMetrics& m = rollup_metrics();
  for (BYTE column = ROL_COLUMN_LEFT; column <= ROL_COLUMN_CENTRE; ++column) {
    int y = area.top - m.border_height;
    for (WORD i = 0; i < set->count; ++i) {
      ROLLUPENTRY& e = set->entries[i];
      if (e.arranged == 0 || !rollup_open(e) || e.column != column) continue;
      HWND window = rollup_window(e);
      RECT r;
      GetWindowRect(window, &r);
      int x = rollup_column_x(column, area.left, area.right, width_of(r));
      int this_y = y;
      if (rollup_has_frame(window)) {
        x += m.border_width - m.frame_width;
        this_y += m.border_height - m.frame_height;
      }
      rollup_place(window, x, this_y, 0, 0, SWP_NOSIZE);
      y += rollup_title_height(window) - m.border_height;
    }
  }
}

}  // namespace pnv::utl::kit

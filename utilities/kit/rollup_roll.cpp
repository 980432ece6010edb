// Rolling a roll-up up to its title bar and down again, one step a system
// tick, the steps growing as the window moves.
#include "rollup_set.h"
#include "utlwin.h"

namespace pnv::utl::kit {

namespace {
void update_title(HWND window) {
  UpdateWindow(GetDlgItem(window, ROL_ID_TITLE));
  UpdateWindow(GetDlgItem(window, ROL_ID_SEPARATOR));
}
}  // namespace

void rollup_roll_up(ROLLUPSET* set, ROLLUPENTRY& e) {
  (void)set;
  HWND window = rollup_window(e);
  e.rolled_up = 1;
  InvalidateRect(GetDlgItem(window, ROL_ID_ROLL), nullptr, TRUE);
  RECT r;
  GetWindowRect(window, &r);
  int h = height_of(r);
  int step = h / 4 + 1;
  const int growth = h / 16 + 1;
  const int target = rollup_title_height(window);
  if (rollup_has_frame(window)) {
    rollup_drop_frame(window, r);
    e.had_frame = 1;
  } else {
    e.had_frame = 0;
  }
  while (target < h) {
    const DWORD noted = GetTickCount();
    rollup_place(window, r.left, r.top, width_of(r), h, 0);
    update_title(window);
    h -= step;
    step += growth;
    rollup_wait_next_tick(noted);
  }
  rollup_place(window, r.left, r.top, width_of(r), target, 0);
}

void rollup_roll_down(ROLLUPSET* set, ROLLUPENTRY& e) {
  HWND window = rollup_window(e);
  InvalidateRect(GetDlgItem(window, ROL_ID_ROLL), nullptr, TRUE);
  RECT r;
  GetWindowRect(window, &r);
  if (e.had_frame != 0) rollup_give_frame(window, r);
  int h = height_of(r);
  const int target = e.last_rect[3] - e.last_rect[1];
  int step = h / 4 + 1;
  const int growth = target / 16 + 1;
  while (h < target) {
    const DWORD noted = GetTickCount();
    rollup_place(window, r.left, r.top, width_of(r), h, 0);
    h += step;
    step += growth;
    update_title(window);
    rollup_wait_next_tick(noted);
  }
  e.rolled_up = 0;
  rollup_place(window, r.left, r.top, width_of(r), target, 0);
  if (UTLENSUREWINDOWONSCREEN(window) && e.arranged != 0) rollup_rearrange_around(set, e, true);
}

}  // namespace pnv::utl::kit

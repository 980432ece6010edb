// Where the quick picker goes: below the middle of its anchor, kept on the
// screen (above the anchor when there is no room below), sized to the grid
// with the scroll bar, the menu bar and the "More..." strip.
#include <algorithm>

#include "picker_record.h"
#include "pnvutl40_ids.h"

namespace pnv::utl::kit {

void picker_place(HWND dialog, const PickerRecord& r) {
  const HWND scroll = GetDlgItem(dialog, IDC_PICKER_SCROLL);
  const HWND more = GetDlgItem(dialog, IDC_PICKER_MORE);
  const HWND grid = GetDlgItem(dialog, IDC_PICKER_GRID);
  RECT window;
  GetWindowRect(dialog, &window);
  RECT bar;
  GetWindowRect(scroll, &bar);
  const int bar_width = bar.right - bar.left;
  const int border_w = GetSystemMetrics(SM_CXBORDER);
  const int border_h = GetSystemMetrics(SM_CYBORDER);
  const int menu_h = GetSystemMetrics(SM_CYMENU);
  int width = r.grid_width != 0 ? bar_width + r.grid_width : window.right - window.left;
  int height = r.grid_height != 0 ? r.grid_height : window.bottom - window.top;
  if (r.menu != 0) height += menu_h + border_h;
  if (r.more_button != 0) height += menu_h + 3;

  POINT corner{static_cast<INT16>((r.anchor.left + r.anchor.right) / 2), r.anchor.bottom};
  POINT anchor_top{0, r.anchor.top};
  ClientToScreen(r.owner, &corner);
  ClientToScreen(r.owner, &anchor_top);
  const int screen_w = GetSystemMetrics(SM_CXSCREEN);
  const int screen_h = GetSystemMetrics(SM_CYSCREEN);
  int x = corner.x;
  int y = corner.y;
  if (x + width > screen_w - 1) x = screen_w - 1 - width;
  bool moved_up = false;
  if (y + height > screen_h - 1) {
    y = screen_h - 1 - height;
    moved_up = true;
  }
  x = std::max(x, 0);
  y = std::max(y, 0);
  if (moved_up) y = anchor_top.y - height;
  MoveWindow(dialog, x, y, width + border_w, height + border_h, FALSE);

  RECT client;
  GetClientRect(dialog, &client);
  const int strip = r.more_button != 0 ? menu_h + 3 : 0;
  const int grid_h = client.bottom - strip;
  MoveWindow(grid, 0, 0, client.right - bar_width, grid_h, FALSE);
  MoveWindow(scroll, client.right - bar_width, 0, bar_width, grid_h, FALSE);
  if (r.more_button != 0) {
    MoveWindow(more, 0, grid_h, width - border_w, strip, FALSE);
  } else {
    ShowWindow(more, SW_HIDE);
    EnableWindow(more, FALSE);
  }
}

}  // namespace pnv::utl::kit

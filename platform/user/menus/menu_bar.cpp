// The frame's painter for the menu bar, and drawing the bar again.
#include "menu_bar.h"

#include "menu_draw.h"
#include "menu_layout.h"
#include "nonclient.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

void paint_bar(HWND window, HDC window_dc, const raster::Rect& part) {
  const Window* w = find_window(window);
  if (w == nullptr) return;
  draw_bar(window_dc, w->menu, window, part);
}

const bool s_painter_installed = [] {
  set_menu_bar_painter(paint_bar);
  return true;
}();

}  // namespace

bool menu_bar_rect(HWND window, raster::Rect& out) {
  const Window* w = find_window(window);
  if (w == nullptr || w->menu == 0 || w->is_child()) return false;
  out = frame_layout(*w).menu_bar;
  return !out.empty();
}

void redraw_menu_bar(HWND window) {
  raster::Rect bar;
  if (!is_shown(window) || !menu_bar_rect(window, bar)) return;
  const HDC dc = GetWindowDC(window);
  if (dc == 0) return;
  draw_bar(dc, find_window(window)->menu, window, bar);
  ReleaseDC(window, dc);
}

void redraw_menu_bar_item(HWND window, size_t index) {
  raster::Rect bar;
  if (!is_shown(window) || !menu_bar_rect(window, bar)) return;
  const HMENU menu = find_window(window)->menu;
  Menu* m = find_menu(menu);
  if (m == nullptr || index >= m->items.size()) return;
  const HDC dc = GetWindowDC(window);
  if (dc == 0) return;
  layout_bar(*m, window, bar);
  IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom - 1);
  draw_menu_item(dc, menu, index, window, true, false);
  ReleaseDC(window, dc);
}

}  // namespace pnv::user

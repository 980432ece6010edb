// How a window's menus are entered: the frame's hooks for a press on the
// menu bar or the system box, Alt, F10 and Alt with a mnemonic, and the
// window's menus going with it when it is destroyed.
#include <cctype>

#include "menu_bar.h"
#include "menu_layout.h"
#include "menu_tracker.h"
#include "nonclient.h"
#include "system_menu.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

void track_system_menu(HWND window, bool by_mouse) {
  const Window* w = find_window(window);
  if (w == nullptr || (w->style & WS_SYSMENU) == 0) return;
  const HMENU menu = system_menu_of(window);
  if (menu == 0) return;
  update_system_menu(window, menu);
  const FrameLayout l = frame_layout(*w);
  const POINT o = window_origin(*w);
  // Under the caption's line, over the menu bar if there is one.
  const int top = w->client.top - (l.menu_bar.empty() ? 0 : l.menu_bar.height());
  TrackRequest r;
  r.owner = window;
  r.popup = menu;
  r.system = true;
  r.by_mouse = by_mouse;
  r.select_first = !by_mouse;
  r.at = POINT{static_cast<INT16>(o.x + l.system_box.left), static_cast<INT16>(o.y + top)};
  track_menu(r);
}

int bar_item_at(HWND window, POINT screen) {
  raster::Rect bar;
  const Window* w = find_window(window);
  if (w == nullptr || !menu_bar_rect(window, bar)) return -1;
  Menu* m = find_menu(w->menu);
  if (m == nullptr) return -1;
  layout_bar(*m, window, bar);
  const POINT o = window_origin(*w);
  return item_at(*m, screen.x - o.x, screen.y - o.y);
}

int bar_item_with_mnemonic(HMENU menu, UINT character) {
  const Menu* m = find_menu(menu);
  if (m == nullptr) return -1;
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& it = m->items[i];
    if (it.is_owner_draw() || it.is_bitmap()) continue;
    const char c = item_mnemonic(it.text);
    if (c != 0 && std::tolower(static_cast<unsigned char>(c)) == std::tolower(static_cast<int>(character & 0xFF)))
      return static_cast<int>(i);
  }
  return -1;
}

void press(HWND window, int hit, POINT screen) {
  if (hit == HTSYSMENU) {
    track_system_menu(window, true);
    return;
  }
  const int index = bar_item_at(window, screen);
  if (index < 0) return;
  TrackRequest r;
  r.owner = window;
  r.bar = GetMenu(window);
  r.start_item = index;
  r.by_mouse = true;
  track_menu(r);
}

void key(HWND window, UINT character) {
  window = top_level_of(window);
  const HMENU bar = GetMenu(window);
  raster::Rect bar_rect;
  const bool has_bar = bar != 0 && menu_bar_rect(window, bar_rect);
  if (character == ' ' || (character == 0 && !has_bar)) {
    track_system_menu(window, false);
    return;
  }
  if (!has_bar) return;
  TrackRequest r;
  r.owner = window;
  r.bar = bar;
  if (character != 0) {
    r.start_item = bar_item_with_mnemonic(bar, character);
    if (r.start_item < 0) {
      MessageBeep(0);
      return;
    }
  }
  track_menu(r);
}

void gone(HWND window) {
  drop_system_menu(window);
  const Window* w = find_window(window);
  if (w != nullptr && !w->is_child() && w->menu != 0 && find_menu(w->menu) != nullptr) destroy_menu_tree(w->menu);
}

const bool s_hooks_installed = [] {
  set_menu_bar_press(press);
  set_menu_bar_key(key);
  set_menu_window_gone(gone);
  return true;
}();

}  // namespace
}  // namespace pnv::user

#include "system_menu.h"

#include <map>

#include "window_internal.h"

namespace pnv::user {
namespace {

std::map<HWND, HMENU>& copies() {
  static std::map<HWND, HMENU> c;
  return c;
}

HMENU make_standard(const Window& w) {
  const HMENU menu = CreatePopupMenu();
  if (menu == 0) return 0;
  find_menu(menu)->system = true;
  const bool sizing = (w.style & WS_THICKFRAME) != 0;
  AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
  AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
  if (sizing) AppendMenu(menu, MF_STRING, SC_SIZE, "&Size");
  if ((w.style & WS_MINIMIZEBOX) != 0) AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
  if ((w.style & WS_MAXIMIZEBOX) != 0) AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
  return menu;
}

}  // namespace

HMENU system_menu_of(HWND window) {
  const Window* w = find_window(window);
  if (w == nullptr) return 0;
  auto it = copies().find(window);
  if (it != copies().end() && find_menu(it->second) != nullptr) return it->second;
  const HMENU menu = make_standard(*w);
  if (menu != 0) copies()[window] = menu;
  return menu;
}

void update_system_menu(HWND window, HMENU menu) {
  const Window* w = find_window(window);
  if (w == nullptr) return;
  const bool restorable = w->minimized || w->maximized;
  auto set = [&](UINT id, bool enabled) {
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  };
  set(SC_RESTORE, restorable);
  set(SC_MOVE, !w->maximized);
  set(SC_SIZE, !restorable);
  set(SC_MINIMIZE, !w->minimized);
  set(SC_MAXIMIZE, !w->maximized);
}

void drop_system_menu(HWND window) {
  auto it = copies().find(window);
  if (it == copies().end()) return;
  destroy_menu_tree(it->second);
  copies().erase(it);
}

}  // namespace pnv::user

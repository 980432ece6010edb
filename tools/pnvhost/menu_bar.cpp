/*
 * Builds a menu bar of owner-drawn pop-ups from the menu in the resources and answers its keys.
 * install_menu_bar fills g_copies, which menu_char searches to get from the pop-up on the screen
 * back to the resource pop-up with the texts. remove_menu_bar must run last, as it destroys both
 * menus and empties the list.
 */
#include "menu_bar.h"

#include "host_state.h"
#include "ondrmenu.h"
#include "resources/host_ids.h"

#include <cctype>
#include <utility>
#include <vector>

namespace pnv::host {
namespace {

// Each owner-drawn pop-up of the bar with the resource pop-up it mirrors.
std::vector<std::pair<HMENU, HMENU>> g_copies;

// A doubled ampersand stands for a plain one and is stepped over: "A && &B" gives B. Text without
// a mnemonic gives 0.
char mnemonic_of(const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != '&') continue;
    if (p[1] != '&') return p[1];
    ++p;
  }
  return 0;
}

}  // namespace

bool install_menu_bar(HWND window) {
  HostState& s = host();
  s.source_menu = LoadMenu(s.instance, MAKEINTRESOURCE(IDM_MAIN));
  if (s.source_menu == 0) return false;
  s.menu_bar = CreateMenu();
  const int count = GetMenuItemCount(s.source_menu);
  for (int i = 0; i < count; ++i) {
    char title[64] = "";
    GetMenuString(s.source_menu, static_cast<UINT>(i), title, sizeof title, MF_BYPOSITION);
    const HMENU copy = ONDCREATEOWNERDRAWMENU(GetSubMenu(s.source_menu, i));
    AppendMenu(s.menu_bar, MF_POPUP | MF_STRING, copy, title);
    g_copies.emplace_back(copy, GetSubMenu(s.source_menu, i));
  }
  SetMenu(window, s.menu_bar);
  DrawMenuBar(window);
  return true;
}

void remove_menu_bar(HWND window) {
  HostState& s = host();
  if (IsWindow(window)) SetMenu(window, 0);
  // Destroying the bar destroys the pop-ups attached to it as well.
  if (s.menu_bar != 0) DestroyMenu(s.menu_bar);
  if (s.source_menu != 0) DestroyMenu(s.source_menu);
  s.menu_bar = 0;
  s.source_menu = 0;
  g_copies.clear();
}

LRESULT menu_char(WPARAM character, LPARAM lparam) {
  const auto menu = static_cast<HMENU>(HIWORD(lparam));
  const auto wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  for (const auto& [copy, source] : g_copies) {
    if (copy != menu) continue;
    const int count = GetMenuItemCount(source);
    for (int i = 0; i < count; ++i) {
      char text[80] = "";
      GetMenuString(source, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      const char m = mnemonic_of(text);
      // The 2 in the high word tells Windows to carry out the item at position i; the final 0
      // makes it ignore the key.
      if (m != 0 && std::tolower(static_cast<unsigned char>(m)) == wanted) return MAKELONG(i, 2);
    }
  }
  return 0;
}

void check_menu_item(UINT id, bool checked) {
  CheckMenuItem(host().source_menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace pnv::host

// The menu: what the layer keeps about one menu bar or pop-up menu, and the
// table behind the 16-bit menu handles.
//
// Item flags are kept as the MF_ bits programs give and GetMenuState
// answers: the kind (MF_STRING, MF_BITMAP, MF_OWNERDRAW, MF_SEPARATOR,
// MF_POPUP), the state (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE), the
// layout (MF_MENUBREAK, MF_MENUBARBREAK, MF_HELP) and MF_USECHECKBITMAPS.
#pragma once

#include <string>
#include <vector>

#include "region.h"
#include "user.h"

namespace pnv::user {

struct MenuItem {
  UINT flags = 0;
  UINT id = 0;  // the command id; the sub-menu's handle for MF_POPUP
  std::string text;
  HBITMAP bitmap = 0;   // MF_BITMAP
  DWORD data = 0;       // MF_OWNERDRAW: the program's 32-bit item data
  HBITMAP checked = 0;  // SetMenuItemBitmaps
  HBITMAP unchecked = 0;
  raster::Rect rect;        // where the last layout put it
  int measured_width = -1;  // an owner-drawn item's WM_MEASUREITEM answer, asked once
  int measured_height = 0;

  bool is_popup() const { return (flags & MF_POPUP) != 0; }
  bool is_separator() const { return (flags & MF_SEPARATOR) != 0; }
  bool is_owner_draw() const { return (flags & MF_OWNERDRAW) != 0; }
  bool is_bitmap() const { return (flags & MF_BITMAP) != 0 && !is_owner_draw(); }
  bool is_inactive() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
  HMENU popup() const { return is_popup() ? static_cast<HMENU>(id) : 0; }
};

struct Menu {
  HMENU handle = 0;
  bool popup = false;   // CreatePopupMenu (or a template's pop-up)
  bool system = false;  // a window's system menu
  std::vector<MenuItem> items;
  int width = 0, height = 0;  // a pop-up's size at the last layout
};

// Stores a new menu and answers its handle (0 when the table is full).
HMENU add_menu(bool popup);
Menu* find_menu(HMENU handle);
// Destroys the menu and, through MF_POPUP items, its pop-ups (each once,
// however often it is reached).
void destroy_menu_tree(HMENU handle);
DWORD menu_count();
// True when target is from itself or one of the pop-ups it leads to.
bool menu_reaches(HMENU from, HMENU target);

// An item by position (MF_BYPOSITION) or by command id (searched through
// the pop-ups as well, depth first). Answers the menu that holds it.
struct ItemRef {
  Menu* menu = nullptr;
  size_t index = 0;
  MenuItem* item() const { return menu != nullptr ? &menu->items[index] : nullptr; }
};
ItemRef find_item(HMENU menu, UINT position, UINT flags);

}  // namespace pnv::user

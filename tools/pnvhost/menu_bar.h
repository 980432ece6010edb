// The main window's menu bar in the kit's look: each pop-up of the menu in
// the resources copied as an owner-drawn menu. The copies read their items'
// texts and states from the resource menu, so checks and greying are made
// there.
#pragma once

#include "win16.h"

namespace pnv::host {

// Builds the bar and gives it to the window; false when the menu cannot be
// loaded.
bool install_menu_bar(HWND window);
// Destroys the bar and the resource menu (the window keeps none).
void remove_menu_bar(HWND window);
// The answer to WM_MENUCHAR: owner-drawn items have no text for the menu
// to find their mnemonics in, so the main window finds them in the resource
// menu (2 and the item's position chooses it, 0 beeps).
LRESULT menu_char(WPARAM character, LPARAM lparam);
// Checks one item of the resource menu.
void check_menu_item(UINT id, bool checked);

}  // namespace pnv::host

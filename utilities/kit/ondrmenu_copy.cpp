// Copying a menu into an owner-drawn one. The copy keeps no text: each item
// names its source menu and position, where measuring and drawing read it.
#include <cstdint>

#include "export_guard.h"
#include "ondrmenu.h"

namespace {

constexpr UINT kNoItem = static_cast<UINT>(-1);

LPCSTR item_data(HMENU source, UINT position) {
  return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(MAKELONG(source, position)));
}

HMENU copy_menu(HMENU source) {
  const HMENU copy = CreatePopupMenu();
  if (copy == 0) return 0;
  for (UINT position = 0;; ++position) {
    const UINT state = GetMenuState(source, position, MF_BYPOSITION);
    if (state == kNoItem) break;
    const UINT id = GetMenuItemID(source, static_cast<int>(position));
    const UINT low = state & 0xFF & ~static_cast<UINT>(MF_BITMAP);
    if (id == kNoItem) {
      const HMENU sub = copy_menu(GetSubMenu(source, static_cast<int>(position)));
      if (sub == 0 || !AppendMenu(copy, low | MF_OWNERDRAW | MF_POPUP, sub, item_data(source, position))) {
        if (sub != 0) DestroyMenu(sub);
        DestroyMenu(copy);
        return 0;
      }
    } else if ((state & MF_SEPARATOR) != 0) {
      AppendMenu(copy, MF_OWNERDRAW, 0, item_data(source, position));
    } else {
      const UINT high = (state & 0xFF00) | MF_OWNERDRAW;
      AppendMenu(copy, low | high, id, item_data(source, position));
    }
  }
  return copy;
}

}  // namespace

extern "C" {

PNV_API HMENU ONDCREATEOWNERDRAWMENU(HMENU menu) noexcept {
  return pnv::guarded(static_cast<HMENU>(0), [&]() -> HMENU {
    if (menu == 0) return 0;
    return copy_menu(menu);
  });
}

}  // extern "C"

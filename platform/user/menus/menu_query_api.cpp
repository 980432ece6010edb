// Reading and changing items: GetMenuState, GetMenuItemID,
// GetMenuItemCount, GetMenuString, GetSubMenu, CheckMenuItem,
// EnableMenuItem, HiliteMenuItem, SetMenuItemBitmaps and
// GetMenuCheckMarkDimensions.
#include <algorithm>
#include <cstring>

#include "guard.h"
#include "menu.h"
#include "menu_layout.h"

namespace pnv::user {
namespace {

constexpr UINT kNoItem = static_cast<UINT>(-1);
constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

UINT GetMenuState(HMENU menu, UINT id, UINT flags) noexcept {
  return guarded<UINT>(kNoItem, [&]() -> UINT {
    const ItemRef ref = find_item(menu, id, flags);
    if (ref.menu == nullptr) return kNoItem;
    const MenuItem& item = *ref.item();
    if (!item.is_popup()) return item.flags;
    // A pop-up: its flags in the low byte, its item count in the high byte.
    const Menu* sub = find_menu(item.popup());
    const UINT count = sub != nullptr ? static_cast<UINT>(std::min<size_t>(sub->items.size(), 0xFF)) : 0;
    return static_cast<UINT>((count << 8) | (item.flags & 0xFF));
  });
}

UINT GetMenuItemID(HMENU menu, int position) noexcept {
  return guarded<UINT>(kNoItem, [&]() -> UINT {
    const Menu* m = find_menu(menu);
    if (m == nullptr || position < 0 || static_cast<size_t>(position) >= m->items.size()) return kNoItem;
    const MenuItem& item = m->items[static_cast<size_t>(position)];
    return item.is_popup() ? kNoItem : item.id;
  });
}

int GetMenuItemCount(HMENU menu) noexcept {
  return guarded<int>(-1, [&]() -> int {
    const Menu* m = find_menu(menu);
    return m != nullptr ? static_cast<int>(m->items.size()) : -1;
  });
}

int GetMenuString(HMENU menu, UINT id, LPSTR buffer, int buffer_size, UINT flags) noexcept {
  return guarded<int>(0, [&]() -> int {
    const ItemRef ref = find_item(menu, id, flags);
    if (ref.menu == nullptr || buffer == nullptr || buffer_size <= 0) return 0;
    const MenuItem& item = *ref.item();
    const std::string empty;
    const std::string& text = item.is_owner_draw() || item.is_bitmap() ? empty : item.text;
    const size_t n = std::min(text.size(), static_cast<size_t>(buffer_size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
  });
}

HMENU GetSubMenu(HMENU menu, int position) noexcept {
  return guarded<HMENU>(0, [&]() -> HMENU {
    const Menu* m = find_menu(menu);
    if (m == nullptr || position < 0 || static_cast<size_t>(position) >= m->items.size()) return 0;
    return m->items[static_cast<size_t>(position)].popup();
  });
}

BOOL CheckMenuItem(HMENU menu, UINT id, UINT check) noexcept {
  return guarded<BOOL>(-1, [&]() -> BOOL {
    const ItemRef ref = find_item(menu, id, check);
    if (ref.menu == nullptr) return -1;
    MenuItem& item = *ref.item();
    const UINT before = item.flags & MF_CHECKED;
    item.flags = (item.flags & ~static_cast<UINT>(MF_CHECKED)) | (check & MF_CHECKED);
    return static_cast<BOOL>(before);
  });
}

BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable) noexcept {
  return guarded<BOOL>(-1, [&]() -> BOOL {
    const ItemRef ref = find_item(menu, id, enable);
    if (ref.menu == nullptr) return -1;
    MenuItem& item = *ref.item();
    const UINT before = item.flags & kEnableBits;
    item.flags = (item.flags & ~kEnableBits) | (enable & kEnableBits);
    return static_cast<BOOL>(before);
  });
}

BOOL HiliteMenuItem(HWND window, HMENU menu, UINT id, UINT hilite) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    const ItemRef ref = find_item(menu, id, hilite);
    if (ref.menu == nullptr) return FALSE;
    MenuItem& item = *ref.item();
    item.flags = (item.flags & ~static_cast<UINT>(MF_HILITE)) | (hilite & MF_HILITE);
    if (GetMenu(window) == ref.menu->handle) DrawMenuBar(window);
    return TRUE;
  });
}

BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    const ItemRef ref = find_item(menu, position, flags);
    if (ref.menu == nullptr) return FALSE;
    MenuItem& item = *ref.item();
    item.unchecked = unchecked;
    item.checked = checked;
    // Both null: the standard check mark again.
    if (unchecked == 0 && checked == 0) {
      item.flags &= ~static_cast<UINT>(MF_USECHECKBITMAPS);
    } else {
      item.flags |= MF_USECHECKBITMAPS;
    }
    return TRUE;
  });
}

DWORD GetMenuCheckMarkDimensions(void) noexcept { return MAKELONG(kCheckMarkWidth, kCheckMarkHeight); }

}  // extern "C"

// Building menus: CreateMenu, CreatePopupMenu, AppendMenu, InsertMenu,
// ModifyMenu, DeleteMenu, RemoveMenu and DestroyMenu.
#include <cstdint>

#include "guard.h"
#include "menu.h"

namespace pnv::user {
namespace {

// The bits an item keeps of the flags it is made with; the rest say how to
// find it (MF_BYPOSITION) or belong to ChangeMenu's operations.
constexpr UINT kKeptFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_BITMAP | MF_POPUP | MF_MENUBARBREAK |
                            MF_MENUBREAK | MF_OWNERDRAW | MF_SEPARATOR | MF_HELP;

// Null when the item cannot be made: a pop-up that is no menu, or one that
// would contain the menu it goes into.
bool make_item(HMENU menu, UINT flags, UINT id, LPCSTR content, MenuItem& out) {
  out = MenuItem{};
  out.flags = flags & kKeptFlags;
  out.id = id;
  if (out.is_popup()) {
    const HMENU sub = static_cast<HMENU>(id);
    if (find_menu(sub) == nullptr || menu_reaches(sub, menu)) return false;
    find_menu(sub)->popup = true;
  }
  const auto raw = reinterpret_cast<uintptr_t>(content);
  if (out.is_separator()) {
    out.flags &= ~static_cast<UINT>(MF_BITMAP | MF_OWNERDRAW | MF_POPUP);
    out.id = 0;
  } else if (out.is_owner_draw()) {
    out.flags &= ~static_cast<UINT>(MF_BITMAP);
    out.data = static_cast<DWORD>(raw);
  } else if ((out.flags & MF_BITMAP) != 0) {
    out.bitmap = static_cast<HBITMAP>(raw & 0xFFFF);
  } else if (content != nullptr) {
    out.text = content;
  }
  return true;
}

BOOL insert_at(HMENU menu, Menu& m, size_t index, UINT flags, UINT id, LPCSTR content) {
  MenuItem item;
  if (!make_item(menu, flags, id, content, item)) return FALSE;
  m.items.insert(m.items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  return TRUE;
}

BOOL take_out(HMENU menu, UINT position, UINT flags, bool destroy_popup) {
  const ItemRef ref = find_item(menu, position, flags);
  if (ref.menu == nullptr) return FALSE;
  const HMENU sub = ref.item()->popup();
  ref.menu->items.erase(ref.menu->items.begin() + static_cast<std::ptrdiff_t>(ref.index));
  if (destroy_popup && sub != 0) destroy_menu_tree(sub);
  return TRUE;
}

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

HMENU CreateMenu(void) noexcept {
  return guarded<HMENU>(0, [] { return add_menu(false); });
}

HMENU CreatePopupMenu(void) noexcept {
  return guarded<HMENU>(0, [] { return add_menu(true); });
}

BOOL DestroyMenu(HMENU menu) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    if (find_menu(menu) == nullptr) return FALSE;
    destroy_menu_tree(menu);
    return TRUE;
  });
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR item) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    Menu* m = find_menu(menu);
    if (m == nullptr) return FALSE;
    return insert_at(menu, *m, m->items.size(), flags, id, item);
  });
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR item) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    Menu* m = find_menu(menu);
    if (m == nullptr) return FALSE;
    // By position, anything past the end (-1 among them) appends.
    if ((flags & MF_BYPOSITION) != 0)
      return insert_at(menu, *m, position < m->items.size() ? position : m->items.size(), flags, id, item);
    const ItemRef ref = find_item(menu, position, flags);
    if (ref.menu == nullptr) return FALSE;
    return insert_at(ref.menu->handle, *ref.menu, ref.index, flags, id, item);
  });
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR item) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    const ItemRef ref = find_item(menu, position, flags);
    if (ref.menu == nullptr) return FALSE;
    const HMENU holder = ref.menu->handle;
    MenuItem changed;
    if (!make_item(holder, flags, id, item, changed)) return FALSE;
    MenuItem& old = *ref.item();
    changed.checked = old.checked;
    changed.unchecked = old.unchecked;
    if (old.checked != 0 || old.unchecked != 0) changed.flags |= MF_USECHECKBITMAPS;
    // A pop-up that the item no longer leads to is destroyed with it.
    const HMENU dropped = old.popup() != changed.popup() ? old.popup() : 0;
    old = std::move(changed);
    if (dropped != 0 && !menu_reaches(menu, dropped)) destroy_menu_tree(dropped);
    return TRUE;
  });
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) noexcept {
  return guarded<BOOL>(FALSE, [&] { return take_out(menu, position, flags, true); });
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) noexcept {
  return guarded<BOOL>(FALSE, [&] { return take_out(menu, position, flags, false); });
}

}  // extern "C"

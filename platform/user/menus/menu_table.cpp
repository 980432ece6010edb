// The table of menus behind the 16-bit handles. Menu handles are even values
// from 0x1002 up to 0x3FFE, between the windows' odd ones, so a window's
// handle passed as a menu (or the other way round) is recognised as none.
#include <map>
#include <memory>

#include "menu.h"

namespace pnv::user {
namespace {

constexpr HMENU kFirstHandle = 0x1002;
constexpr HMENU kLastHandle = 0x3FFE;

struct Table {
  std::map<HMENU, std::unique_ptr<Menu>> menus;
  HMENU next = kFirstHandle;
};

Table& table() {
  static Table t;
  return t;
}

// No menu leads back to itself (the build calls refuse such a pop-up), so
// walking down always ends; these walks allocate nothing, as destroying
// must work when memory has run out.
bool reaches(HMENU from, HMENU target) {
  if (from == target) return true;
  const Menu* m = find_menu(from);
  if (m == nullptr) return false;
  for (const MenuItem& item : m->items)
    if (item.is_popup() && reaches(item.popup(), target)) return true;
  return false;
}

bool search(HMENU handle, UINT id, ItemRef& out) {
  Menu* m = find_menu(handle);
  if (m == nullptr) return false;
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& item = m->items[i];
    if (!item.is_popup() && item.id == id) {
      out = ItemRef{m, i};
      return true;
    }
    if (item.is_popup() && search(item.popup(), id, out)) return true;
  }
  return false;
}

}  // namespace

HMENU add_menu(bool popup) {
  Table& t = table();
  for (int tries = 0; tries <= (kLastHandle - kFirstHandle) / 2; ++tries) {
    const HMENU candidate = t.next;
    t.next = candidate >= kLastHandle ? kFirstHandle : static_cast<HMENU>(candidate + 2);
    if (t.menus.count(candidate) != 0) continue;
    auto m = std::make_unique<Menu>();
    m->handle = candidate;
    m->popup = popup;
    t.menus.emplace(candidate, std::move(m));
    return candidate;
  }
  return 0;
}

Menu* find_menu(HMENU handle) {
  if (handle == 0) return nullptr;
  auto& menus = table().menus;
  auto it = menus.find(handle);
  return it == menus.end() ? nullptr : it->second.get();
}

void destroy_menu_tree(HMENU handle) {
  auto& menus = table().menus;
  auto it = menus.find(handle);
  if (it == menus.end()) return;
  const std::unique_ptr<Menu> doomed = std::move(it->second);
  menus.erase(it);
  // A pop-up reached twice is gone the second time.
  for (const MenuItem& item : doomed->items)
    if (item.is_popup()) destroy_menu_tree(item.popup());
}

bool menu_reaches(HMENU from, HMENU target) { return find_menu(from) != nullptr && reaches(from, target); }

DWORD menu_count() { return static_cast<DWORD>(table().menus.size()); }

ItemRef find_item(HMENU handle, UINT position, UINT flags) {
  if ((flags & MF_BYPOSITION) != 0) {
    Menu* m = find_menu(handle);
    if (m == nullptr || position >= m->items.size()) return {};
    return ItemRef{m, position};
  }
  ItemRef out;
  search(handle, position, out);
  return out;
}

}  // namespace pnv::user

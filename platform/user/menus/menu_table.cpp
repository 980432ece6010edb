// The table of menus behind the 16-bit handles. Menu handles are even values
// from 0x1002 up to 0x3FFE, between the windows' odd ones, so a window's
// handle passed as a menu (or the other way round) is recognised as none.
#include <map>
#include <memory>
#include <set>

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

void collect(HMENU handle, std::set<HMENU>& seen) {
  const Menu* m = find_menu(handle);
  if (m == nullptr || !seen.insert(handle).second) return;
  for (const MenuItem& item : m->items)
    if (item.is_popup()) collect(item.popup(), seen);
}

bool search(HMENU handle, UINT id, std::set<HMENU>& seen, ItemRef& out) {
  Menu* m = find_menu(handle);
  if (m == nullptr || !seen.insert(handle).second) return false;
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& item = m->items[i];
    if (!item.is_popup() && item.id == id) {
      out = ItemRef{m, i};
      return true;
    }
    if (item.is_popup() && search(item.popup(), id, seen, out)) return true;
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
  std::set<HMENU> doomed;
  collect(handle, doomed);
  for (HMENU h : doomed) table().menus.erase(h);
}

bool menu_reaches(HMENU from, HMENU target) {
  std::set<HMENU> seen;
  collect(from, seen);
  return seen.count(target) != 0;
}

DWORD menu_count() { return static_cast<DWORD>(table().menus.size()); }

ItemRef find_item(HMENU handle, UINT position, UINT flags) {
  if ((flags & MF_BYPOSITION) != 0) {
    Menu* m = find_menu(handle);
    if (m == nullptr || position >= m->items.size()) return {};
    return ItemRef{m, position};
  }
  ItemRef out;
  std::set<HMENU> seen;
  search(handle, position, seen, out);
  return out;
}

}  // namespace pnv::user

// LoadMenu and LoadMenuIndirect: a compiled MENU template made into menus.
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "guard.h"
#include "kernel.h"
#include "menu.h"
#include "menu_template.h"

namespace pnv::user {
namespace {

// The flags of a template item that AppendMenu takes as they are.
constexpr UINT kItemOptions = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;

bool fill(HMENU menu, const std::vector<MenuTemplateItem>& items) {
  for (const MenuTemplateItem& item : items) {
    const UINT options = item.options & kItemOptions;
    if (item.is_popup()) {
      const HMENU sub = CreatePopupMenu();
      if (sub == 0) return false;
      if (!fill(sub, item.items) || !AppendMenu(menu, options | MF_POPUP, sub, item.text.c_str())) {
        DestroyMenu(sub);
        return false;
      }
    } else if (item.is_separator()) {
      if (!AppendMenu(menu, MF_SEPARATOR, 0, nullptr)) return false;
    } else if (!AppendMenu(menu, options | MF_STRING, item.id, item.text.c_str())) {
      return false;
    }
  }
  return true;
}

HMENU build(std::span<const uint8_t> bytes) {
  const MenuTemplateResult parsed = parse_menu_template(bytes);
  if (!parsed.ok) return 0;
  const HMENU menu = CreateMenu();
  if (menu == 0) return 0;
  if (!fill(menu, parsed.value.items)) {
    DestroyMenu(menu);
    return 0;
  }
  return menu;
}

uint16_t word_at(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// How long a template in memory is, found by walking its items the way the
// parser reads them (a program hands over only the address). The walk
// stops at the top level's last item, or at the 64 KB a template could
// span on the 16-bit system; the parser then checks what it covers.
size_t template_extent(const uint8_t* bytes) {
  constexpr size_t kLimit = 0x10000;
  size_t at = 4 + word_at(bytes + 2);
  std::vector<bool> popup_was_last;  // per open pop-up: did it end its own level
  while (at + 2 <= kLimit) {
    const uint16_t options = word_at(bytes + at);
    at += 2;
    if ((options & kMenuTemplatePopup) == 0) at += 2;
    while (at < kLimit && bytes[at] != 0) ++at;
    if (++at > kLimit) return kLimit;
    if ((options & kMenuTemplatePopup) != 0) {
      if (popup_was_last.size() >= static_cast<size_t>(kMaxMenuDepth)) return at;
      popup_was_last.push_back((options & kMenuTemplateEnd) != 0);
      continue;
    }
    if ((options & kMenuTemplateEnd) == 0) continue;
    // The level ends; so do the levels whose last item was the pop-up.
    for (;;) {
      if (popup_was_last.empty()) return at;
      const bool last = popup_was_last.back();
      popup_was_last.pop_back();
      if (!last) break;
    }
  }
  return kLimit;
}

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) noexcept {
  return guarded<HMENU>(0, [&]() -> HMENU {
    const HRSRC found = FindResource(instance, name, RT_MENU);
    if (found == 0) return 0;
    const HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == 0) return 0;
    const auto* bytes = static_cast<const uint8_t*>(LockResource(loaded));
    const DWORD size = SizeofResource(instance, found);
    std::vector<uint8_t> copy;
    if (bytes != nullptr) copy.assign(bytes, bytes + size);
    UnlockResource(loaded);
    FreeResource(loaded);
    return bytes != nullptr ? build(copy) : 0;
  });
}

HMENU LoadMenuIndirect(const void FAR* menu_template) noexcept {
  return guarded<HMENU>(0, [&]() -> HMENU {
    if (menu_template == nullptr) return 0;
    const auto* bytes = static_cast<const uint8_t*>(menu_template);
    return build(std::span<const uint8_t>(bytes, template_extent(bytes)));
  });
}

}  // extern "C"

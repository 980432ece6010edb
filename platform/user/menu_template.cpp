#include "menu_template.h"

#include "template_bytes.h"

namespace pnv::user {
namespace {

// Items of one level up to and including the one with MF_END.
std::vector<MenuTemplateItem> read_level(TemplateBytes& in, int depth) {
  std::vector<MenuTemplateItem> items;
  for (;;) {
    MenuTemplateItem item;
    const uint16_t options = in.word("an item's options");
    item.options = options & ~kMenuTemplateEnd;
    if (!item.is_popup()) item.id = in.word("an item's id");
    item.text = in.string("an item's text");
    if (item.is_popup()) {
      if (depth == kMaxMenuDepth) in.fail("pop-up menus are nested more than 16 deep");
      item.items = read_level(in, depth + 1);
    }
    items.push_back(std::move(item));
    if (options & kMenuTemplateEnd) return items;
  }
}

MenuTemplate read_menu(TemplateBytes& in) {
  const uint16_t version = in.word("the header");
  if (version != 0) in.fail("menu template version " + std::to_string(version) + " is not the Windows 3.1 one (0)");
  const uint16_t extra = in.word("the header");
  in.take(extra, "the header's extra bytes");
  MenuTemplate menu;
  menu.items = read_level(in, 0);
  return menu;
}

}  // namespace

MenuTemplateResult parse_menu_template(std::span<const uint8_t> bytes) {
  return parse_template_bytes<MenuTemplate>(bytes, read_menu);
}

}  // namespace pnv::user

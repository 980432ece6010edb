// Menu templates as the resource compiler writes them and programs build
// them in memory: the Windows 3.1 layout, packed, little-endian.
//
//   header  WORD version (0), WORD count of extra header bytes, the bytes
//   item    WORD options (MF_ flags)
//           WORD id                     not for a pop-up (MF_POPUP)
//           text, NUL
//   A pop-up's items follow it at once; the last item of every level has
//   MF_END in its options. A separator is an item with no options, id 0 and
//   an empty text.
//
// parse_menu_template turns those bytes into a tree for LoadMenu and
// LoadMenuIndirect. It reads nothing outside the span it is given, reports a
// damaged template as a failure with the offset of the fault, and limits
// the nesting of pop-ups to kMaxMenuDepth levels; bytes after the top
// level's last item are ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "template_result.h"

namespace pnv::user {

// The MF_ options a template item stores.
inline constexpr uint16_t kMenuTemplateGrayed = 0x0001;        // MF_GRAYED
inline constexpr uint16_t kMenuTemplateDisabled = 0x0002;      // MF_DISABLED
inline constexpr uint16_t kMenuTemplateChecked = 0x0008;       // MF_CHECKED
inline constexpr uint16_t kMenuTemplatePopup = 0x0010;         // MF_POPUP
inline constexpr uint16_t kMenuTemplateMenuBarBreak = 0x0020;  // MF_MENUBARBREAK
inline constexpr uint16_t kMenuTemplateMenuBreak = 0x0040;     // MF_MENUBREAK
inline constexpr uint16_t kMenuTemplateEnd = 0x0080;           // MF_END
inline constexpr uint16_t kMenuTemplateHelp = 0x4000;          // MF_HELP

// Pop-ups within pop-ups, counting the menu bar's own pop-ups as level 1.
inline constexpr int kMaxMenuDepth = 16;

struct MenuTemplateItem {
  uint16_t options = 0;  // the MF_ flags as stored, less MF_END
  uint16_t id = 0;       // 0 for a pop-up
  std::string text;
  std::vector<MenuTemplateItem> items;  // a pop-up's items

  bool is_popup() const { return (options & kMenuTemplatePopup) != 0; }
  bool is_separator() const { return options == 0 && id == 0 && text.empty(); }
  bool operator==(const MenuTemplateItem&) const = default;
};

struct MenuTemplate {
  std::vector<MenuTemplateItem> items;  // the menu bar's (or a pop-up menu's) items
};

using MenuTemplateResult = TemplateResult<MenuTemplate>;

MenuTemplateResult parse_menu_template(std::span<const uint8_t> bytes);

}  // namespace pnv::user

// Dialog templates as the resource compiler writes them and programs build
// them in memory: the Windows 3.1 layout, packed, little-endian.
//
//   header  DWORD style
//           BYTE  number of items
//           WORD  x, y, cx, cy                   dialog units, signed
//           menu     0 (none) | 0xFF, WORD ordinal | name, NUL
//           class    0 (the dialog class) | name, NUL
//           caption  text, NUL
//           WORD point size, face name, NUL     only when style has DS_SETFONT
//   item    WORD  x, y, cx, cy, id
//           DWORD style
//           class    BYTE 0x80 Button, 0x81 Edit, 0x82 Static, 0x83 ListBox,
//                    0x84 ScrollBar, 0x85 ComboBox | name, NUL
//           text     0xFF, WORD ordinal (an icon's resource) | text, NUL
//           BYTE  number of creation bytes, then the bytes
//
// parse_dialog_template turns those bytes into a plain value for the dialog
// manager. It reads nothing outside the span it is given and reports a
// damaged template as a failure with the offset of the fault; bytes after
// the last item are ignored. A caller that holds only a pointer
// (CreateDialogIndirect) bounds it by its block: GlobalHandle and GlobalSize,
// or the size of the resource it came from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "template_result.h"

namespace pnv::user {

// The classes an item can name by a byte instead of a string.
enum class PredefinedClass : uint8_t {
  kNone = 0,  // the item names its class as a string
  kButton = 0x80,
  kEdit = 0x81,
  kStatic = 0x82,
  kListBox = 0x83,
  kScrollBar = 0x84,
  kComboBox = 0x85,
};

// "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"; "" for kNone.
std::string_view predefined_class_name(PredefinedClass cls);

// A resource name or ordinal, as a menu name or an item's text is written.
struct TemplateName {
  bool is_ordinal = false;
  uint16_t ordinal = 0;  // when is_ordinal
  std::string text;      // otherwise; may be empty

  bool operator==(const TemplateName&) const = default;
};

struct DialogItemTemplate {
  int16_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  uint16_t id = 0;
  uint32_t style = 0;  // as stored: the compiler already added WS_CHILD and the defaults
  PredefinedClass predefined = PredefinedClass::kNone;
  std::string class_name;  // the class to create: the predefined class's name or the template's
  TemplateName text;
  std::vector<uint8_t> creation_data;  // for the control's CREATESTRUCT; usually empty

  bool operator==(const DialogItemTemplate&) const = default;
};

struct DialogTemplate {
  uint32_t style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  bool has_menu = false;
  TemplateName menu;       // when has_menu
  std::string class_name;  // empty: the dialog class
  std::string caption;
  bool has_font = false;  // the style has DS_SETFONT
  uint16_t point_size = 0;
  std::string face_name;
  std::vector<DialogItemTemplate> items;  // in template order, which is the tab and z order

  bool operator==(const DialogTemplate&) const = default;
};

using DialogTemplateResult = TemplateResult<DialogTemplate>;

DialogTemplateResult parse_dialog_template(std::span<const uint8_t> bytes);

}  // namespace pnv::user

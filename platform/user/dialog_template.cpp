#include "dialog_template.h"

#include <cstdio>

#include "template_bytes.h"

namespace pnv::user {
namespace {

constexpr uint32_t kDsSetFont = 0x0040;  // DS_SETFONT: the header carries a font
constexpr uint8_t kOrdinalMark = 0xFF;

// A menu name or item text: 0xFF and an ordinal, or a string.
TemplateName name_or_ordinal(TemplateBytes& in, const char* what) {
  TemplateName name;
  if (in.peek_byte(what) == kOrdinalMark) {
    in.byte(what);
    name.is_ordinal = true;
    name.ordinal = in.word(what);
  } else {
    name.text = in.string(what);
  }
  return name;
}

void read_item_class(TemplateBytes& in, DialogItemTemplate& item) {
  const uint8_t first = in.peek_byte("an item's class");
  if (first & 0x80) {
    if (first > static_cast<uint8_t>(PredefinedClass::kComboBox)) {
      char text[48];
      std::snprintf(text, sizeof text, "unknown predefined control class 0x%02X", first);
      in.fail(text);
    }
    in.byte("an item's class");
    item.predefined = static_cast<PredefinedClass>(first);
    item.class_name = predefined_class_name(item.predefined);
    return;
  }
  if (first == 0) in.fail("an item's class name is empty");
  item.class_name = in.string("an item's class name");
}

DialogItemTemplate read_item(TemplateBytes& in) {
  DialogItemTemplate item;
  item.x = static_cast<int16_t>(in.word("an item's position"));
  item.y = static_cast<int16_t>(in.word("an item's position"));
  item.cx = static_cast<int16_t>(in.word("an item's size"));
  item.cy = static_cast<int16_t>(in.word("an item's size"));
  item.id = in.word("an item's id");
  item.style = in.dword("an item's style");
  read_item_class(in, item);
  item.text = name_or_ordinal(in, "an item's text");
  const uint8_t extra = in.byte("an item's creation-data count");
  const auto data = in.take(extra, "an item's creation data");
  item.creation_data.assign(data.begin(), data.end());
  return item;
}

DialogTemplate read_dialog(TemplateBytes& in) {
  DialogTemplate d;
  d.style = in.dword("the dialog's style");
  const uint8_t count = in.byte("the item count");
  d.x = static_cast<int16_t>(in.word("the dialog's position"));
  d.y = static_cast<int16_t>(in.word("the dialog's position"));
  d.cx = static_cast<int16_t>(in.word("the dialog's size"));
  d.cy = static_cast<int16_t>(in.word("the dialog's size"));
  if (in.peek_byte("the menu name") == 0) {
    in.byte("the menu name");
  } else {
    d.has_menu = true;
    d.menu = name_or_ordinal(in, "the menu name");
  }
  d.class_name = in.string("the dialog's class name");
  d.caption = in.string("the caption");
  if (d.style & kDsSetFont) {
    d.has_font = true;
    d.point_size = in.word("the font's point size");
    d.face_name = in.string("the font's face name");
  }
  d.items.reserve(count);
  for (unsigned i = 0; i < count; ++i) d.items.push_back(read_item(in));
  return d;
}

}  // namespace

std::string_view predefined_class_name(PredefinedClass cls) {
  switch (cls) {
    case PredefinedClass::kButton:
      return "Button";
    case PredefinedClass::kEdit:
      return "Edit";
    case PredefinedClass::kStatic:
      return "Static";
    case PredefinedClass::kListBox:
      return "ListBox";
    case PredefinedClass::kScrollBar:
      return "ScrollBar";
    case PredefinedClass::kComboBox:
      return "ComboBox";
    case PredefinedClass::kNone:
      break;
  }
  return "";
}

DialogTemplateResult parse_dialog_template(std::span<const uint8_t> bytes) {
  return parse_template_bytes<DialogTemplate>(bytes, read_dialog);
}

}  // namespace pnv::user

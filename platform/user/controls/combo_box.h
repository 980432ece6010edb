// The system's "ComboBox" class: an edit field (or, for a drop-down list, a
// text area) with a list below it, always shown (simple) or dropped down
// from a button at the right. The edit field and the list are child
// controls of their own, as the system builds them: the edit field has id
// 1001 and the list id 1000.
#pragma once

#include "user.h"

namespace pnv::user::controls {

inline constexpr int kComboEditId = 1001;
inline constexpr int kComboListId = 1000;

struct ComboData {
  DWORD style = 0;
  HWND edit = 0;  // none for a drop-down list
  HWND list = 0;
  HFONT font = 0;
  bool dropped = false;
  bool extended_ui = false;
  bool focused = false;
  int field_height = 0;  // the edit field or text area
  int list_height = 0;   // the list, dropped down
  UINT kind() const { return static_cast<UINT>(style & 0x0F); }
  bool drops_down() const { return kind() != CBS_SIMPLE; }
};

ComboData* combo_data(HWND combo);

// The button's rectangle in the combo box's client area (empty for a
// simple combo box): as wide as a vertical scroll bar.
RECT combo_button_rect(HWND combo, const ComboData& data);
void paint_combo_box(HWND combo, ComboData& data, HDC dc);

LRESULT CALLBACK combo_box_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace pnv::user::controls

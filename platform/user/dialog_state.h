// What the dialog manager keeps about each dialog besides its window.
#pragma once

#include <cstdint>
#include <span>

#include "user.h"

namespace pnv::user {

struct DialogState {
  HFONT font = 0;  // the template's font (the system font when 0)
  bool own_font = false;
  int base_x = 8;  // dialog base units of its font
  int base_y = 16;
  HWND saved_focus = 0;  // the control to give the focus back to
  WORD default_id = IDOK;
  bool has_default = false;
  int result = 0;
  bool ended = false;
  bool modal = false;
  HWND disabled_owner = 0;  // the owner a modal dialog disabled
};

// Null for a window that is no dialog.
DialogState* dialog_state(HWND dialog);
DialogState& add_dialog_state(HWND dialog);
void drop_dialog_state(HWND dialog);

// Builds a dialog from a compiled template: the window, its font, its
// controls, WM_INITDIALOG and the first focus; 0 on failure. A modal dialog
// is left hidden for the modal loop to show.
HWND create_dialog(HINSTANCE instance, std::span<const uint8_t> bytes, HWND owner, DLGPROC procedure, LPARAM param,
                   bool modal);
// The template bytes of a resource: empty when there is none.
std::span<const uint8_t> dialog_resource(HINSTANCE instance, LPCSTR name);
// Moves the focus to a control the way the keyboard interface does: an
// edit's text is selected as it takes the focus.
void dialog_focus(HWND dialog, HWND control);
// The system font's base units.
void system_base_units(int& x, int& y);

}  // namespace pnv::user

// The Format Definition dialog's state: one dialog runs at a time, so the
// library keeps the caller's request and what the dialog needs to undo or
// release while it is open.
#pragma once

#include <string>

#include "format.h"
#include "walctl.h"

namespace pnv::utl::format {

struct FormatDialogState {
  FMTDLGREQUEST* request = nullptr;
  FMTID selected_at_opening = 0;  // put back on Cancel
  HGLOBAL kind_resource = 0;
  LPWALCTLTABLE kind_table = nullptr;
  std::string initial_sample;
  bool edit_changed = false;  // typed into since the edit was last filled
  bool filling_edit = false;  // the dialog itself is writing the edit
};

FormatDialogState& format_dialog_state();

// Empties the list and lists the request's kind in order; selects the
// request's format (else the first) and shows it.
void fill_format_list(HWND dialog);
// Shows the list's selection in the edit and the sample, takes it into the
// request, and enables "Delete" for formats of the user's own.
void show_selected_format(HWND dialog);
// Gives every listed format its list position as its order number.
void renumber_listed_formats(HWND dialog);
void draw_format_item(const DRAWITEMSTRUCT& item);
// The display form of a format, at most 255 characters.
std::string display_form(HFMTTABLE table, FMTID id);

}  // namespace pnv::utl::format

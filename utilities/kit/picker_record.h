// The quick picker's record: the caller's parameters and the picker's
// state, copied into the dialog's data block for as long as it is open;
// and the grid arithmetic on it.
#pragma once

#include <cstdint>

#include "quickpicker.h"

namespace pnv::utl::kit {

struct PickerRecord {
  HWND owner = 0;
  HWND preview = 0;
  QUICKPICKERDRAWPROC draw = nullptr;
  DWORD user = 0;
  HMENU menu = 0;
  int16_t grid_width = 0;
  int16_t grid_height = 0;
  int16_t columns = 4;
  int16_t rows = 4;
  int16_t cell_width = 0;
  int16_t cell_height = 0;
  int16_t first_visible = 0;
  int16_t selection = 0;
  int16_t count = 0;
  RECT anchor{};
  int16_t live_preview = 0;
  int16_t more_button = 0;
  int16_t highlighted = 0;
  int16_t pointed = 0;
  int16_t auto_scroll = 0;
  int16_t closing = 0;
  int16_t paint_menu_bar = 0;
  int16_t scheme = 0;
};

// The first row shown so that the selection's row is the last visible one.
int16_t picker_first_visible(int selection, int columns, int rows);
// The highest scroll position (in rows).
int picker_scroll_max(const PickerRecord& r);
// The index of the item at a release point, from the requested grid size;
// -1 outside the grid.
int picker_index_at_release(const PickerRecord& r, POINT p);
// The index under a pointer, from the cell size; -1 outside the grid.
int picker_index_at(const PickerRecord& r, POINT p);
// The cell of index in the grid control (an empty rectangle when it is
// not visible).
RECT picker_cell(const PickerRecord& r, int index);
// Sizes and places the picker's window and its controls.
void picker_place(HWND dialog, const PickerRecord& r);

}  // namespace pnv::utl::kit

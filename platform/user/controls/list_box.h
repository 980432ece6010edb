// The system's "ListBox" class: single, multiple and extended selection,
// sorted or in order, owner-drawn items with or without strings.
#pragma once

#include "list_box_model.h"

namespace pnv::user::controls {

struct ListBoxData {
  ListBoxModel model;
  DWORD style = 0;
  HFONT font = 0;
  int item_height = 0;
  bool redraw = true;
  bool tracking = false;  // the mouse is held down in the list
  bool focused = false;
  HWND combo = 0;  // the combo box whose drop-down list this is
  bool owner_draw() const { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
  bool has_strings() const { return !owner_draw() || (style & LBS_HASSTRINGS) != 0; }
  SelectionMode mode() const {
    if (style & LBS_EXTENDEDSEL) return SelectionMode::kExtended;
    if (style & LBS_MULTIPLESEL) return SelectionMode::kMultiple;
    return SelectionMode::kSingle;
  }
};

ListBoxData* list_box_data(HWND list);

// Rows that fit the client area (at least 1).
int visible_rows(HWND list, const ListBoxData& data);
void paint_list_box(HWND list, ListBoxData& data, HDC dc);
// Repaints one item at once (selection or focus changed).
void repaint_list_item(HWND list, ListBoxData& data, int index);
// The item's rectangle in client coordinates (it may lie outside the client).
RECT list_item_rect(HWND list, const ListBoxData& data, int index);

// LB_DIR: adds the directory entries matching the pattern; answers the
// index of the last one added, or LB_ERR / LB_ERRSPACE.
LRESULT list_box_directory(HWND list, UINT attributes, LPCSTR pattern);

// What a combo box's drop-down list tells its combo box (wParam: TRUE when
// the press ended on an item, FALSE when it ended outside the list).
inline constexpr UINT kComboListDone = WM_USER + 100;

// The class of combo boxes' drop-down lists: a list box that tells its
// combo box instead of its parent (the combo box is the creation parameter).
inline constexpr const char* kComboListClass = "ComboLBox";

LRESULT CALLBACK list_box_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace pnv::user::controls

// The library's file list (control 101): filled from the current directory
// for every pattern of the file type, or with keyword-search results, and
// sorted by name or by date.
#pragma once

#include <string>

#include "opendlg_state.h"

namespace pnv::utl::filedlg {

// Date order when the sort combo shows "Date", else the name order (with
// the directories' order for all-directories results when asked).
SortKind list_sort_kind(HWND dialog, bool with_directories);

// Adds the files of the current directory matching one pattern; false when
// an addition failed.
bool list_current_directory(OpenDialogState& state, const char* pattern, SortKind kind);
// Lists the current directory again, unless search results are shown.
void refresh_list(HWND dialog, OpenDialogState& state);
// Writes the table into the list; false when the list ran out of room.
bool show_list(HWND dialog, OpenDialogState& state, bool previous_all_directories);
// Sorts the list again in the sort combo's order; dates are read again
// with refresh_dates.
void resort_list(HWND dialog, OpenDialogState& state, bool refresh_dates);
// The full name of list item i.
std::string item_full_name(const OpenDialogState& state, int item);

}  // namespace pnv::utl::filedlg

#include "file_list.h"

#include <cstring>
#include <vector>

#include "dos.h"
#include "file_table.h"
#include "filedlg_ids.h"
#include "host_calls.h"
#include "name_text.h"
#include "text_bounds.h"
#include "uicur.h"
#include "utils.h"
#include "utlwin.h"

namespace pnv::utl::filedlg {

namespace {

constexpr WORD kPathWidthMin = 30;
constexpr LRESULT kDateItem = 1;

HWND item(HWND dialog, WORD id) { return GetDlgItem(dialog, id); }

RECT window_rect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// Moves a control to a rectangle given in screen coordinates.
void place(HWND dialog, HWND control, const RECT& screen) {
  POINT top_left{screen.left, screen.top};
  ScreenToClient(dialog, &top_left);
  MoveWindow(control, top_left.x, top_left.y, screen.right - screen.left, screen.bottom - screen.top, TRUE);
}

void show_directory_controls(HWND dialog, int show) {
  for (WORD id : {WORD{OPEDLG_ID_LABEL}, kIdDirectoryLabel, kIdDirectories}) {
    const HWND control = item(dialog, id);
    if (control != 0) ShowWindow(control, show);
  }
}

// Search results from every directory take the room of the directory list.
void wide_layout(HWND dialog, OpenDialogState& state) {
  show_directory_controls(dialog, SW_HIDE);
  const HWND list = item(dialog, OPEDLG_ID_FILES);
  const HWND edit = item(dialog, kIdFileName);
  const RECT directories = window_rect(item(dialog, kIdDirectories));
  state.saved_list_rect = window_rect(list);
  state.saved_edit_rect = window_rect(edit);
  for (auto [control, saved] : {std::pair{list, state.saved_list_rect}, std::pair{edit, state.saved_edit_rect}}) {
    if (control == 0) continue;
    RECT wide = saved;
    wide.right = directories.right;
    place(dialog, control, wide);
  }
  if (edit != 0) InvalidateRect(edit, nullptr, TRUE);
}

void narrow_layout(HWND dialog, OpenDialogState& state) {
  const HWND list = item(dialog, OPEDLG_ID_FILES);
  const HWND edit = item(dialog, kIdFileName);
  if (list != 0) place(dialog, list, state.saved_list_rect);
  if (edit != 0) {
    place(dialog, edit, state.saved_edit_rect);
    InvalidateRect(edit, nullptr, TRUE);
  }
  show_directory_controls(dialog, SW_SHOW);
}

WORD path_width_of(HWND dialog) {
  const HWND list = item(dialog, OPEDLG_ID_FILES);
  const int room = window_rect(item(dialog, kIdDirectories)).right - window_rect(list).left;
  int width = 0;
  if (const HDC dc = GetDC(list); dc != 0) {
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    if (metrics.tmAveCharWidth > 0) width = room / metrics.tmAveCharWidth;
    ReleaseDC(list, dc);
  }
  return static_cast<WORD>(width < kPathWidthMin ? kPathWidthMin : width);
}

std::string shown_text(HWND dialog, OpenDialogState& state, WORD slot) {
  if (!state.all_directories) return record_full_name(state, slot);
  if (state.path_width < kPathWidthMin) state.path_width = path_width_of(dialog);
  char text[sizeof(DirectoryEntry::path) + sizeof(FileRecord::name)];
  bounded_copy(text, record_full_name(state, slot));
  UTLCORRECTPATHNAMELENGTH(text, static_cast<INT16>(state.path_width));
  return text;
}

// Records re-inserted one by one into the heap of the kind, with dates read
// again where asked.
void reheap(OpenDialogState& state, SortKind kind, bool refresh_dates) {
  const WORD n = state.file_count;
  state.file_count = 0;
  for (WORD i = 1; i <= n; ++i) {
    FileRecord record = state.files[i];
    if (kind == kByDate && (record.time == 0 || refresh_dates)) {
      record.time = file_time(upper(record_full_name(state, record)).c_str());
    }
    heap_insert(state, record, kind);
    if (i & 16) UICUR_UPDATEWAITCURSOR();
  }
}

// The table made again from the list's items, for a list whose table could
// not be made earlier. False (and a warning) when that cannot be done.
bool rebuild_from_list(HWND dialog, OpenDialogState& state) {
  const HWND list = item(dialog, OPEDLG_ID_FILES);
  const LRESULT n = SendMessage(list, LB_GETCOUNT, 0, 0);
  if (n < 0 || n + 1 > kFileRecordsMax || !reset_tables(state, static_cast<WORD>(n + 1), 0)) {
    warn(dialog, state, IDS_OPE_TOO_MANY_TO_SORT);
    return false;
  }
  for (LRESULT i = 0; i < n; ++i) {
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    // Only plain names fit a record; an item with a directory is left out.
    if (length < 0 || length >= static_cast<LRESULT>(sizeof(FileRecord::name))) continue;
    FileRecord& record = state.files[state.file_count + 1];
    std::memset(&record, 0, sizeof record);
    char text[sizeof(FileRecord::name) + 1] = {};
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    bounded_copy(record.name, text);
    state.file_count += 1;
    if (i & 16) UICUR_UPDATEWAITCURSOR();
  }
  return true;
}

}  // namespace

SortKind list_sort_kind(HWND dialog, bool with_directories) {
  const HWND sort = item(dialog, OPEDLG_ID_SORT);
  if (sort != 0 && SendMessage(sort, CB_GETCURSEL, 0, 0) == kDateItem) return kByDate;
  return with_directories ? kByNameThenDirectory : kByName;
}

bool list_current_directory(OpenDialogState& state, const char* pattern, SortKind kind) {
  const std::string path = to_oem(upper(with_backslash(to_ansi(current_directory()))) + pattern);
  find_t found{};
  UINT status = _dos_findfirst(path.c_str(), _A_HIDDEN, &found);
  for (; status == 0; status = _dos_findnext(&found)) {
    const std::string name = lower(to_ansi(field_text(found.name, sizeof found.name)));
    if (!add_file(state, name.c_str(), kind)) return false;
  }
  return true;
}

void refresh_list(HWND dialog, OpenDialogState& state) {
  if (!has_control(dialog, OPEDLG_ID_FILES) || state.search_results) return;
  const bool previous = state.all_directories != 0;
  state.all_directories = 0;
  const SortKind kind = list_sort_kind(dialog, false);
  bool error = !reset_tables(state, kFileGrowth, 0);
  const std::string patterns(field_text(state.filter_pattern, sizeof state.filter_pattern));
  std::size_t start = 0;
  while (!error && start <= patterns.size()) {
    const std::size_t end = std::min(patterns.find(';', start), patterns.size());
    const std::string pattern = patterns.substr(start, end - start);
    if (!pattern.empty()) error = !list_current_directory(state, pattern.c_str(), kind);
    start = end + 1;
  }
  sort_files(state, kind);
  if (!show_list(dialog, state, previous)) error = true;
  if (error) warn(dialog, state, IDS_OPE_TOO_MANY_FILES);
}

bool show_list(HWND dialog, OpenDialogState& state, bool previous_all_directories) {
  const HWND list = item(dialog, OPEDLG_ID_FILES);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  bool shown = true;
  for (WORD slot = 1; slot <= state.file_count; ++slot) {
    const std::string text = shown_text(dialog, state, slot);
    const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (at == LB_ERR || at == LB_ERRSPACE) {
      shown = false;
      break;
    }
  }
  if (state.all_directories && !previous_all_directories) wide_layout(dialog, state);
  if (!state.all_directories && previous_all_directories) narrow_layout(dialog, state);
  SetScrollPos(list, SB_VERT, 0, TRUE);
  return shown;
}

void resort_list(HWND dialog, OpenDialogState& state, bool refresh_dates) {
  UICUR_SETWAITCURSOR();
  if (state.file_capacity != 0 || rebuild_from_list(dialog, state)) {
    const bool by_date = state.sort_selection == 1;
    const SortKind kind = by_date ? kByDate : (state.all_directories ? kByNameThenDirectory : kByName);
    reheap(state, kind, by_date && refresh_dates);
    sort_files(state, kind);
    if (!show_list(dialog, state, state.all_directories != 0)) warn(dialog, state, IDS_OPE_TOO_MANY_FILES);
  }
  UICUR_RESETWAITCURSOR();
}

std::string item_full_name(const OpenDialogState& state, int item_index) {
  if (item_index < 0 || item_index >= state.file_count) return {};
  return record_full_name(state, static_cast<WORD>(item_index + 1));
}

}  // namespace pnv::utl::filedlg

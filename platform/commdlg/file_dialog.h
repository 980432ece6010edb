// One run of the open or save dialog: the caller's record, what the dialog
// shows, and the steps its procedure takes. The record is read where the
// dialog needs a field (the hook may change the record while the dialog
// runs: the default extension is read when OK is processed).
#pragma once

#include <string>
#include <vector>

#include "commdlg.h"
#include "file_names.h"
#include "win16.h"

namespace pnv::commdlg {

struct DirectoryItem {
  std::string name;   // "c:\" for the root, else one folder's name
  int level = 0;      // indentation: 0 the root, 1 its folders ...
  bool open = false;  // a part of the current path (not a folder below it)
};

struct RegisteredMessages {
  UINT file_ok = 0;
  UINT selection_changed = 0;
  UINT share_violation = 0;
  UINT help = 0;
};

struct FileDialog {
  OPENFILENAME* record = nullptr;
  bool save = false;
  HWND dialog = 0;
  RegisteredMessages messages;
  std::vector<FilterPair> filters;
  std::string pattern;                     // the pattern list the file list shows
  bool custom_shown = false;               // the pattern is the caller's custom filter's (or a typed one)
  int type_index = -1;                     // the file type whose pattern is shown
  std::string typed_pattern;               // the last pattern typed at OK, for lpstrCustomFilter
  std::vector<DirectoryItem> directories;  // the items of lst2, in order
  DWORD error = 0;                         // CommDlgExtendedError after the run
  bool hook_started = false;               // the hook has had WM_INITDIALOG

  bool multiple() const { return (record->Flags & OFN_ALLOWMULTISELECT) != 0; }
  bool has_hook() const { return (record->Flags & OFN_ENABLEHOOK) != 0 && record->lpfnHook != nullptr; }
  UINT call_hook(UINT message, WPARAM wparam, LPARAM lparam) const {
    return has_hook() && hook_started ? record->lpfnHook(dialog, message, wparam, lparam) : 0;
  }
  HWND item(int id) const { return GetDlgItem(dialog, id); }
};

// A file list made to take several selections (the standard one with
// OFN_ALLOWMULTISELECT, a caller's by its own style).
inline bool takes_several(HWND list) {
  return (GetWindowLong(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// The dialog procedure DialogBoxIndirectParam runs; its parameter is the
// FileDialog. The hook sees each message first from WM_INITDIALOG on.
BOOL CALLBACK file_dialog_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Forgets a run's dialog once DialogBox has returned, however it ended.
void forget_dialog(const FileDialog& fd);

// Lists (dialog_lists.cpp): the drive combo, the directory text and list and
// the file list, all from the current drive and directory.
void refresh_lists(FileDialog& fd);
void fill_file_types(FileDialog& fd);
void draw_directory_item(const FileDialog& fd, const DRAWITEMSTRUCT& item);
void draw_file_item(const FileDialog& fd, const DRAWITEMSTRUCT& item);
// The height of a file list's items: its font's.
UINT file_item_height(HWND dialog);
// The full path of directory item index ("c:\suite").
std::string directory_item_path(const FileDialog& fd, int index);
// The file list's selection into the name edit (names joined by spaces).
void selection_to_edit(FileDialog& fd);
// Changes to a directory ("c:\suite", "..", "d:") and refreshes; false when
// it does not exist.
bool change_directory(FileDialog& fd, std::string_view path);

// OK (dialog_ok.cpp): a pattern or directory changes the lists, a name ends
// the dialog when it passes the flags' checks.
void process_ok(FileDialog& fd);

// Texts of the dialog's boxes (dialog_ok.cpp).
void show_problem(const FileDialog& fd, const std::string& text);
bool ask(const FileDialog& fd, const std::string& text);

}  // namespace pnv::commdlg

// The open and save dialogs' procedure. From WM_INITDIALOG on the caller's
// hook sees every message first; a non-zero answer is the message's answer
// and the dialog leaves the message alone.
#include <cstring>
#include <map>

#include "commdlg_ids.h"
#include "dir_listing.h"
#include "file_dialog.h"

namespace pnv::commdlg {
namespace {

// The dialogs that run now (nested runs are possible: a hook may open
// another). DWL_USER stays free for the caller's hook.
std::map<HWND, FileDialog*>& running() {
  static std::map<HWND, FileDialog*> dialogs;
  return dialogs;
}

FileDialog* find(HWND dialog) {
  const auto it = running().find(dialog);
  return it == running().end() ? nullptr : it->second;
}

void show_flagged_controls(FileDialog& fd) {
  const DWORD flags = fd.record->Flags;
  if (const HWND help = fd.item(psh15); help != 0 && !(flags & OFN_SHOWHELP)) {
    ShowWindow(help, SW_HIDE);
    EnableWindow(help, FALSE);
  }
  if (const HWND read_only = fd.item(chx1); read_only != 0) {
    if (flags & OFN_HIDEREADONLY) ShowWindow(read_only, SW_HIDE);
    CheckDlgButton(fd.dialog, chx1, (flags & OFN_READONLY) ? 1 : 0);
  }
}

// The pattern of the caller's custom filter (after its description), read
// within the buffer's size.
std::string custom_pattern_of(const OPENFILENAME& r) {
  if (r.lpstrCustomFilter == nullptr || r.nMaxCustFilter == 0) return "";
  const size_t description = strnlen(r.lpstrCustomFilter, r.nMaxCustFilter);
  if (description + 1 >= r.nMaxCustFilter) return "";
  const char* pattern = r.lpstrCustomFilter + description + 1;
  return std::string(pattern, strnlen(pattern, r.nMaxCustFilter - description - 1));
}

// The pattern and the name the dialog starts with: the caller's name when it
// holds no wildcard (a wildcard path changes to its directory and becomes
// the pattern), else the chosen file type's pattern.
void choose_start(FileDialog& fd) {
  OPENFILENAME& r = *fd.record;
  fd.filters = read_filters(r.lpstrFilter);
  fill_file_types(fd);
  int index = static_cast<int>(r.nFilterIndex);
  const std::string custom_pattern = custom_pattern_of(r);
  if (index == 0 && !custom_pattern.empty()) {
    fd.pattern = custom_pattern;
    fd.custom_shown = true;
    SendDlgItemMessage(fd.dialog, cmb1, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  } else {
    if (index < 1 || static_cast<size_t>(index) > fd.filters.size()) index = 1;
    fd.type_index = index - 1;
    fd.pattern = fd.filters.empty() ? "*.*" : fd.filters[static_cast<size_t>(index - 1)].patterns;
    SendDlgItemMessage(fd.dialog, cmb1, CB_SETCURSEL, static_cast<WPARAM>(index - 1), 0);
  }

  if (r.lpstrInitialDir != nullptr && r.lpstrInitialDir[0] != '\0')
    (void)pnv::user::change_to_dir_path(r.lpstrInitialDir);
  std::string name = r.lpstrFile != nullptr ? trim(std::string(r.lpstrFile, strnlen(r.lpstrFile, r.nMaxFile))) : "";
  if (has_wildcard(name)) {
    const pnv::user::DirChange change = pnv::user::change_to_dir_path(name);
    if (change.ok) {
      fd.pattern = change.pattern;
      fd.custom_shown = true;
    }
    name.clear();
  }
  SetDlgItemText(fd.dialog, edt1, name.empty() ? fd.pattern.c_str() : lower(name).c_str());
}

void initialise(FileDialog& fd) {
  if (fd.record->lpstrTitle != nullptr) SetWindowText(fd.dialog, fd.record->lpstrTitle);
  show_flagged_controls(fd);
  choose_start(fd);
  refresh_lists(fd);
}

void file_type_chosen(FileDialog& fd) {
  const LRESULT index = SendDlgItemMessage(fd.dialog, cmb1, CB_GETCURSEL, 0, 0);
  if (index < 0 || static_cast<size_t>(index) >= fd.filters.size()) return;
  // A list closed on the type already shown keeps what is shown.
  if (index == fd.type_index && !fd.custom_shown) return;
  fd.type_index = static_cast<int>(index);
  fd.pattern = fd.filters[static_cast<size_t>(index)].patterns;
  fd.custom_shown = false;
  // A typed name stays; a pattern in the edit follows the new type.
  char text[260];
  GetDlgItemText(fd.dialog, edt1, text, sizeof text);
  const std::string shown = trim(text);
  if (shown.empty() || has_wildcard(shown)) SetDlgItemText(fd.dialog, edt1, fd.pattern.c_str());
  refresh_lists(fd);
}

// A drive chosen in the drive combo, or a close-up a hook sends after it
// changed the current drive or directory itself: the drive's current
// directory is read again and every list follows.
void drive_chosen(FileDialog& fd) {
  const HWND combo = fd.item(cmb2);
  const LRESULT index = SendMessage(combo, CB_GETCURSEL, 0, 0);
  char text[8] = "";
  if (index >= 0 && SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) < 8)
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  const char letter = lower(text)[0];
  if (letter >= 'a' && letter <= 'z' && text[1] == ':' && _getdrive() != letter - 'a' + 1) {
    if (_chdrive(static_cast<INT16>(letter - 'a' + 1)) != 0)
      show_problem(fd, std::string(text) + "\nThis drive cannot be read.");
  }
  refresh_lists(fd);
}

void list_selection_changed(FileDialog& fd, HWND list) {
  selection_to_edit(fd);
  const LRESULT caret =
      takes_several(list) ? SendMessage(list, LB_GETCARETINDEX, 0, 0) : SendMessage(list, LB_GETCURSEL, 0, 0);
  WORD code = CD_LBSELCHANGE;
  if (takes_several(list) && caret >= 0)
    code = SendMessage(list, LB_GETSEL, static_cast<WPARAM>(caret), 0) > 0 ? CD_LBSELADD : CD_LBSELSUB;
  if (caret < 0) code = static_cast<WORD>(CD_LBSELNOITEMS);
  fd.call_hook(fd.messages.selection_changed, lst1, MAKELPARAM(static_cast<WORD>(caret), code));
}

BOOL command(FileDialog& fd, WORD id, HWND control, WORD code) {
  switch (id) {
    case IDOK:
      process_ok(fd);
      return TRUE;
    case IDCANCEL:
      fd.error = 0;
      EndDialog(fd.dialog, FALSE);
      return TRUE;
    case psh15:
      if (fd.record->hwndOwner != 0)
        SendMessage(fd.record->hwndOwner, fd.messages.help, fd.dialog, reinterpret_cast<LPARAM>(fd.record));
      return TRUE;
    case lst1:
      if (code == LBN_SELCHANGE) list_selection_changed(fd, control);
      if (code == LBN_DBLCLK) SendMessage(fd.dialog, WM_COMMAND, IDOK, MAKELPARAM(fd.item(IDOK), BN_CLICKED));
      return TRUE;
    case lst2:
      if (code == LBN_DBLCLK) {
        const LRESULT index = SendMessage(control, LB_GETCURSEL, 0, 0);
        change_directory(fd, directory_item_path(fd, static_cast<int>(index)));
      }
      return TRUE;
    case cmb1:
      if (code == CBN_CLOSEUP || (code == CBN_SELCHANGE && !SendMessage(control, CB_GETDROPPEDSTATE, 0, 0)))
        file_type_chosen(fd);
      return TRUE;
    case cmb2:
      // While the list is down the selection only moves; the drive changes
      // when it closes (or at once when the list was never dropped).
      if (code == CBN_CLOSEUP || (code == CBN_SELCHANGE && !SendMessage(control, CB_GETDROPPEDSTATE, 0, 0)))
        drive_chosen(fd);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL own_handling(FileDialog& fd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      return command(fd, static_cast<WORD>(wparam), static_cast<HWND>(LOWORD(lparam)), HIWORD(lparam));
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item == nullptr) return FALSE;
      if (item->CtlID == lst2) draw_directory_item(fd, *item);
      if (item->CtlID == lst1) draw_file_item(fd, *item);
      return item->CtlID == lst1 || item->CtlID == lst2;
    }
    default:
      return FALSE;
  }
}

}  // namespace

void forget_dialog(const FileDialog& fd) {
  for (auto it = running().begin(); it != running().end();)
    it = it->second == &fd ? running().erase(it) : std::next(it);
}

BOOL CALLBACK file_dialog_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* fd = reinterpret_cast<FileDialog*>(lparam);
    if (fd == nullptr) return FALSE;
    fd->dialog = dialog;
    running()[dialog] = fd;
    initialise(*fd);
    fd->hook_started = true;
    // The hook has the last word on the focus, as with any dialog: FALSE
    // means it set the focus itself.
    const bool focus_name =
        fd->has_hook() ? fd->call_hook(WM_INITDIALOG, wparam, reinterpret_cast<LPARAM>(fd->record)) != 0 : true;
    if (focus_name && fd->item(edt1) != 0) {
      SetFocus(fd->item(edt1));
      SendDlgItemMessage(dialog, edt1, EM_SETSEL, 0, MAKELPARAM(0, -1));
      return FALSE;
    }
    return focus_name ? TRUE : FALSE;
  }
  if (message == WM_MEASUREITEM) {
    // Asked while the lists are made, before WM_INITDIALOG; the directory
    // list keeps the default height its glyphs want.
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
    if (measure == nullptr || measure->CtlID != lst1) return FALSE;
    measure->itemHeight = file_item_height(dialog);
    return TRUE;
  }
  FileDialog* fd = find(dialog);
  if (fd == nullptr) return FALSE;
  if (message == WM_NCDESTROY) running().erase(dialog);
  if (const UINT answer = fd->call_hook(message, wparam, lparam); answer != 0) return static_cast<BOOL>(answer);
  return own_handling(*fd, message, wparam, lparam);
}

}  // namespace pnv::commdlg

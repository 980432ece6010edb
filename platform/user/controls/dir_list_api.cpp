// LB_DIR and the dialog functions over directory listings: the listing is
// made by dir_listing; the list box takes its entries one by one.
#include <cstring>

#include "combo_box.h"
#include "dir_listing.h"
#include "guard.h"
#include "list_box.h"

namespace pnv::user::controls {

LRESULT list_box_directory(HWND list, UINT attributes, LPCSTR pattern) {
  const DirListing listing = list_directory(attributes, pattern != nullptr ? pattern : "");
  if (!listing.ok) return LB_ERR;
  LRESULT last = LB_ERR;
  for (const std::string& entry : listing.entries) {
    const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    if (at == LB_ERRSPACE) return LB_ERRSPACE;
    if (at >= 0) last = at;
  }
  return last;
}

namespace {

// DlgDirList and DlgDirListComboBox differ only in the messages they send.
int dir_list(HWND dialog, LPSTR path, int id_box, int id_static, UINT type, UINT reset, UINT dir) {
  if (path == nullptr) return FALSE;
  const DirChange change = change_to_dir_path(path);
  if (!change.ok) return FALSE;
  std::memcpy(path, change.pattern.c_str(), change.pattern.size() + 1);
  if (id_box != 0) {
    HWND box = GetDlgItem(dialog, id_box);
    if (box == 0) return FALSE;
    SendMessage(box, reset, 0, 0);
    SendMessage(box, dir, type & ~static_cast<UINT>(DDL_POSTMSGS), reinterpret_cast<LPARAM>(path));
  }
  if (id_static != 0) SetDlgItemText(dialog, id_static, change.current.c_str());
  return TRUE;
}

BOOL dir_select(HWND dialog, LPSTR out, int id_box, UINT get_current, UINT get_text_length, UINT get_text) {
  HWND box = GetDlgItem(dialog, id_box);
  if (box == 0 || out == nullptr) return FALSE;
  const LRESULT index = SendMessage(box, get_current, 0, 0);
  if (index < 0) return FALSE;
  const LRESULT length = SendMessage(box, get_text_length, static_cast<WPARAM>(index), 0);
  if (length < 0) return FALSE;
  std::string entry(static_cast<size_t>(length) + 1, '\0');
  SendMessage(box, get_text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.data()));
  entry.resize(static_cast<size_t>(length));
  const DirSelection selection = read_dir_entry(entry);
  std::memcpy(out, selection.text.c_str(), selection.text.size() + 1);
  return selection.is_directory ? TRUE : FALSE;
}

}  // namespace

}  // namespace pnv::user::controls

extern "C" {

int DlgDirList(HWND dialog, LPSTR path, int id_list, int id_static, UINT type) noexcept {
  return pnv::user::guarded<int>(FALSE, [&] {
    return pnv::user::controls::dir_list(dialog, path, id_list, id_static, type, LB_RESETCONTENT, LB_DIR);
  });
}

int DlgDirListComboBox(HWND dialog, LPSTR path, int id_combo, int id_static, UINT type) noexcept {
  return pnv::user::guarded<int>(FALSE, [&] {
    return pnv::user::controls::dir_list(dialog, path, id_combo, id_static, type, CB_RESETCONTENT, CB_DIR);
  });
}

BOOL DlgDirSelect(HWND dialog, LPSTR out, int id_list) noexcept {
  return pnv::user::guarded<BOOL>(FALSE, [&] {
    return pnv::user::controls::dir_select(dialog, out, id_list, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT);
  });
}

BOOL DlgDirSelectComboBox(HWND dialog, LPSTR out, int id_combo) noexcept {
  return pnv::user::guarded<BOOL>(FALSE, [&] {
    return pnv::user::controls::dir_select(dialog, out, id_combo, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT);
  });
}

}  // extern "C"

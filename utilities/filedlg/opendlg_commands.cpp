// The open dialog's commands: which the hook acts on, which it hands on to
// the host hook, and which it keeps from the platform dialog.
#include "file_list.h"
#include "filedlg_ids.h"
#include "foundation/library_instance.h"
#include "host_calls.h"
#include "opendlg_hook.h"
#include "opendlg_steps.h"
#include "uidlg.h"

namespace pnv::utl::filedlg {

namespace {

// What a handler tells the dispatcher: hand the command on to the host
// hook, or answer this.
struct Outcome {
  bool pass;
  UINT answer;
};
constexpr Outcome kPass{true, 0};
constexpr Outcome kDone{false, 0};

bool combo_acts(HWND dialog, WORD id, WORD code, LPARAM lparam) {
  return (code == CBN_SELCHANGE || code == CBN_CLOSEUP) && UI_PROCESSCOMBOBOXSELCHANGE(dialog, id, lparam);
}

void send_command(HWND dialog, WORD id) {
  SendMessage(dialog, WM_COMMAND, id, MAKELPARAM(GetDlgItem(dialog, id), BN_CLICKED));
}

// The list item that begins with the file-name edit's text, found by the
// list's own prefix search from the start.
LRESULT item_of_typed_name(HWND dialog, HWND list) {
  char text[260] = {};
  GetDlgItemText(dialog, kIdFileName, text, sizeof text);
  return SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
}

Outcome file_name_command(HWND dialog, OpenDialogState& state, WORD code) {
  if (code != EN_CHANGE) return kDone;
  current_file_step(dialog, state);
  const HWND list = GetDlgItem(dialog, OPEDLG_ID_FILES);
  if (list != 0 && GetFocus() == GetDlgItem(dialog, kIdFileName)) {
    const LRESULT found = item_of_typed_name(dialog, list);
    if (found != LB_ERR) SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(found), 0);
  }
  return kPass;
}

Outcome file_list_command(HWND dialog, OpenDialogState& state, WORD code) {
  const HWND list = GetDlgItem(dialog, OPEDLG_ID_FILES);
  switch (code) {
    case LBN_SELCHANGE:
      name_step(dialog, state);
      return kPass;
    case LBN_DBLCLK:
      send_command(dialog, IDOK);
      return kPass;
    case LBN_SETFOCUS: {
      const bool wanted = state.multi_select ? SendMessage(list, LB_GETSELCOUNT, 0, 0) > 0
                                             : SendMessage(list, LB_GETCURSEL, 0, 0) == LB_ERR;
      if (wanted) {
        const LRESULT found = item_of_typed_name(dialog, list);
        if (found != LB_ERR) SendMessage(list, LB_SETCARETINDEX, static_cast<WPARAM>(found), 0);
      }
      return kPass;
    }
    default:
      return kDone;
  }
}

Outcome file_type_command(HWND dialog, OpenDialogState& state, WORD code, LPARAM lparam) {
  if (!combo_acts(dialog, kIdFileTypes, code, lparam)) return kDone;
  const auto selected = static_cast<WORD>(SendDlgItemMessage(dialog, kIdFileTypes, CB_GETCURSEL, 0, 0));
  if (selected == state.file_type) return kDone;
  state.file_type = selected;
  file_type_step(dialog, state, true);
  state.search_results = 0;
  refresh_list(dialog, state);
  return kPass;
}

Outcome drive_command(HWND dialog, OpenDialogState& state, WORD code, LPARAM lparam) {
  if (!combo_acts(dialog, kIdDrives, code, lparam)) return kDone;
  state.search_results = 0;
  if (state.all_directories) refresh_list(dialog, state);
  return kPass;
}

Outcome sort_command(HWND dialog, OpenDialogState& state, WORD code, LPARAM lparam) {
  if (!combo_acts(dialog, OPEDLG_ID_SORT, code, lparam)) return kDone;
  const auto selected = static_cast<WORD>(SendDlgItemMessage(dialog, OPEDLG_ID_SORT, CB_GETCURSEL, 0, 0));
  if (selected != state.sort_selection) {
    state.sort_selection = selected;
    resort_list(dialog, state, false);
  }
  return kPass;
}

Outcome texts_command(HWND dialog, OpenDialogState& state, WORD id, WORD code) {
  if (!state.open_dialog) return kPass;
  const HWND edit = GetDlgItem(dialog, id);
  if (code == EN_SETFOCUS) {
    SendMessage(edit, EM_SETMODIFY, 0, 0);
    return kPass;
  }
  if (code == EN_KILLFOCUS) {
    if (SendMessage(edit, EM_GETMODIFY, 0, 0) != 0) state.modified = 1;
    return kPass;
  }
  return kDone;
}

Outcome options_command(HWND dialog, OpenDialogState& state) {
  if (state.expanded) {
    SetFocus(GetDlgItem(dialog, OPEDLG_ID_OPTIONS));
    collapse_options(dialog, state);
  } else {
    expand_options(dialog, state);
  }
  state.expanded = state.expanded ? 0 : 1;
  tell_host_name(dialog, state, OPEDLG_HOST_SHOW_FILE, current_file_name(dialog, state).c_str());
  return kPass;
}

Outcome search_command(HWND dialog, OpenDialogState& state) {
  const int answer = DialogBoxParam(library_instance(), MAKEINTRESOURCE(IDD_KEYWORD_SEARCH), dialog,
                                    OPE3DLGKEYWORDSEARCH, reinterpret_cast<LPARAM>(&state));
  // A dialog that could not be made (-1) searched nothing.
  state.search_results = answer > 0 ? static_cast<WORD>(answer) : 0;
  return kPass;
}

Outcome command(HWND dialog, OpenDialogState& state, WORD id, WORD code, LPARAM lparam) {
  switch (id) {
    case IDOK: {
      const HWND sort = GetDlgItem(dialog, OPEDLG_ID_SORT);
      if (sort != 0 && SendMessage(sort, CB_GETDROPPEDSTATE, 0, 0) != 0) {
        SendMessage(sort, CB_SHOWDROPDOWN, FALSE, 0);
        return {false, 1};
      }
      save_step(dialog, state, true);
      return {false, ok_processing(dialog, state)};
    }
    case IDCANCEL:
      save_step(dialog, state, true);
      return {false, call_host(dialog, state, OPEDLG_HOST_CANCEL, 0)};
    case OPEDLG_ID_BROWSER:
      state.browser = 1;
      send_command(dialog, IDCANCEL);
      return kPass;
    case OPEDLG_ID_PREVIEW_ON:
      preview_step(dialog, state, false);
      return kPass;
    case kIdFileName:
      return file_name_command(dialog, state, code);
    case OPEDLG_ID_FILES:
      return file_list_command(dialog, state, code);
    case kIdFileTypes:
      return file_type_command(dialog, state, code, lparam);
    case kIdDrives:
      return drive_command(dialog, state, code, lparam);
    case OPEDLG_ID_SORT:
      return sort_command(dialog, state, code, lparam);
    case OPEDLG_ID_KEYWORDS:
    case OPEDLG_ID_NOTES:
      return texts_command(dialog, state, id, code);
    case OPEDLG_ID_OPTIONS:
      return options_command(dialog, state);
    case OPEDLG_ID_SEARCH:
      return search_command(dialog, state);
    case kIdDirectories:
      if (code != LBN_DBLCLK) return kDone;
      state.search_results = 0;
      return kPass;
    default:
      return kPass;
  }
}

}  // namespace

UINT dialog_command(HWND dialog, OpenDialogState& state, UINT message, WPARAM wparam, LPARAM lparam) {
  const Outcome outcome = command(dialog, state, static_cast<WORD>(wparam), HIWORD(lparam), lparam);
  return outcome.pass ? pass_on(dialog, state, message, wparam, lparam) : outcome.answer;
}

}  // namespace pnv::utl::filedlg

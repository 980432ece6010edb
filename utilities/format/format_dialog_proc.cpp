// The Format Definition dialog: opening it over the client's window, its
// procedure (kinds, creating a format from typed text, reordering and
// deleting formats, OK and Cancel) and what it tells the owner window.
#include "ctlclass.h"
#include "format_dialog_ids.h"
#include "format_dialog_state.h"
#include "format_guard.h"
#include "foundation/library_instance.h"
#include "plist.h"
#include "pnvutl40_ids.h"
#include "uidlg.h"
#include "user.h"
#include "utils.h"
#include "utlwin.h"

namespace pnv::utl::format {

namespace {

constexpr WORD kMaxTypedLength = 255;

void notify_owner(HWND dialog, LPARAM value) {
  const FMTDLGREQUEST* request = format_dialog_state().request;
  if (request != nullptr && request->hwndOwner != 0)
    SendMessage(request->hwndOwner, FMTDLG_NOTIFY, static_cast<WPARAM>(dialog), value);
}

void show_kind(HWND dialog, WORD kind) {
  const LPWALCTLTABLE table = format_dialog_state().kind_table;
  if (table != nullptr && kind >= FMT_KIND_GENERAL && kind <= FMT_KIND_NUMERIC)
    SETRADWALCTL(dialog, IDC_FDG_GENERAL, table, static_cast<INT16>(IDC_FDG_KIND_BASE + kind));
}

BOOL initialise(HWND dialog) {
  FormatDialogState& state = format_dialog_state();
  FMTDLGREQUEST& request = *state.request;
  notify_owner(dialog, FMTDLG_HELP_CONTEXT);
  state.selected_at_opening = request.idSelected;
  request.hwndDialog = dialog;
  CTLCLASS_REDEFINECONTROLCLASSES(dialog, library_instance(), request.wAppearance);
  void* data = nullptr;
  if (VRNGETRESOURCE(library_instance(), 0, 0, IDR_FORMAT_KIND_TABLE, &state.kind_resource, &data) != nullptr) {
    state.kind_table = static_cast<LPWALCTLTABLE>(data);
    WCTLINITWALCTL(dialog, state.kind_table, request.wAppearance);
  }
  UTLCENTERWINDOWONPARENT(dialog);
  char sample[256] = {};
  GetDlgItemText(dialog, IDC_FDG_SAMPLE, sample, sizeof sample);
  state.initial_sample = sample;
  // A selected format tells the kind to show; without one the request's
  // kind stands.
  if (request.idSelected != 0 && FMTGETFORMATSTRINGSIZE(request.hTable, request.idSelected) != 0)
    request.wKind = FMTGETFORMATTYPE(request.hTable, request.idSelected);
  if (request.wKind < FMT_KIND_GENERAL || request.wKind > FMT_KIND_NUMERIC) request.wKind = FMT_KIND_GENERAL;
  show_kind(dialog, request.wKind);
  const HWND list = GetDlgItem(dialog, IDC_FDG_LIST);
  UI_USERSORTSINGLESELLBOXINIT(list);
  fill_format_list(dialog);
  SetFocus(list);
  return FALSE;  // the focus is set
}

// The edit's text compiled into a new format; false (the text selected and
// a beep) when no kind takes it.
bool take_typed_format(HWND dialog) {
  FormatDialogState& state = format_dialog_state();
  FMTDLGREQUEST& request = *state.request;
  if (!state.edit_changed) return true;
  char text[kMaxTypedLength + 1] = {};
  const int length = GetDlgItemText(dialog, IDC_FDG_CREATE, text, sizeof text);
  if (length <= 0) return true;
  const FMTID id = FMTLOADFORMATSTRING(request.hTable, text);
  if (id == 0) {
    SendDlgItemMessage(dialog, IDC_FDG_CREATE, EM_SETSEL, 0, MAKELONG(0, -1));
    MessageBeep(0);
    return false;
  }
  request.idSelected = id;
  request.wKind = FMTGETFORMATTYPE(request.hTable, id);
  show_kind(dialog, request.wKind);
  fill_format_list(dialog);
  return true;
}

void close_dialog(HWND dialog, int result) {
  FormatDialogState& state = format_dialog_state();
  state.request->hwndDialog = 0;
  notify_owner(dialog, 0);
  EndDialog(dialog, result);
}

void delete_selected(HWND dialog) {
  FMTDLGREQUEST& request = *format_dialog_state().request;
  const HWND list = GetDlgItem(dialog, IDC_FDG_LIST);
  const int index = static_cast<INT16>(SendMessage(list, LB_GETCURSEL, 0, 0));
  if (index < 0) return;
  const FMTID id = static_cast<FMTID>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
  // A caller without a check has nothing to object to.
  if (request.lpfnDeleteCheck != nullptr && request.lpfnDeleteCheck(request.dwDeleteContext, request.hTable, id) == 0)
    return;
  PLIST_PUTPROP(request.hTable, id, nullptr, 0);
  fill_format_list(dialog);
  SetFocus(list);
}

BOOL command(HWND dialog, WORD id, LPARAM lparam) {
  FormatDialogState& state = format_dialog_state();
  FMTDLGREQUEST& request = *state.request;
  const WORD code = HIWORD(lparam);
  const HWND list = GetDlgItem(dialog, IDC_FDG_LIST);
  switch (id) {
    case IDC_FDG_GENERAL:
    case IDC_FDG_DATETIME:
    case IDC_FDG_LINEAR:
    case IDC_FDG_NUMERIC:
      if (code != BN_CLICKED || state.kind_table == nullptr) return TRUE;
      UPDATEWALCTL(dialog, static_cast<INT16>(id), state.kind_table, static_cast<DWORD>(lparam));
      for (WORD button = IDC_FDG_GENERAL; button <= IDC_FDG_NUMERIC; ++button)
        if (IsDlgButtonChecked(dialog, button) == BST_CHECKED) request.wKind = button - IDC_FDG_KIND_BASE;
      request.idSelected = 0;
      fill_format_list(dialog);
      SetFocus(list);
      return TRUE;
    case IDC_FDG_CREATE:
      if (code == EN_CHANGE && !state.filling_edit) state.edit_changed = true;
      if (code == EN_KILLFOCUS) take_typed_format(dialog);
      return TRUE;
    case IDC_FDG_LIST:
      if (code == LBN_SELCHANGE) show_selected_format(dialog);
      if (code == LBN_DBLCLK) {
        SetFocus(GetDlgItem(dialog, IDC_FDG_CREATE));
        SendDlgItemMessage(dialog, IDC_FDG_CREATE, EM_SETSEL, 0, MAKELONG(0, -1));
      }
      if (code == UI_LBN_ITEMMOVED) renumber_listed_formats(dialog);
      return TRUE;
    case IDC_FDG_DELETE:
      if (code == BN_CLICKED) delete_selected(dialog);
      return TRUE;
    case IDOK:
      // Enter in the edit creates the typed format and stays: the person
      // sees what was made before the dialog goes.
      if (GetFocus() == GetDlgItem(dialog, IDC_FDG_CREATE)) {
        if (take_typed_format(dialog)) SetFocus(list);
        return TRUE;
      }
      close_dialog(dialog, 1);
      return TRUE;
    case IDCANCEL:
      request.idSelected = state.selected_at_opening;
      close_dialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

void release(HWND dialog) {
  FormatDialogState& state = format_dialog_state();
  UI_USERSORTSINGLESELLBOXDESTROY(GetDlgItem(dialog, IDC_FDG_LIST));
  if (state.kind_resource != 0) VRNFREERESOURCE(state.kind_resource);
  state.kind_resource = 0;
  state.kind_table = nullptr;
}

bool is_colour_request(UINT message) {
  return message == WM_CTLCOLOR || (message >= CTLCLASS_COLOR_FIRST && message <= CTLCLASS_COLOR_COMBOEDIT);
}

}  // namespace

}  // namespace pnv::utl::format

extern "C" {

PNV_API BOOL CALLBACK FDGPICKFORMAT(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  using namespace pnv::utl::format;
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    FormatDialogState& state = format_dialog_state();
    if (state.request == nullptr) return FALSE;
    if (message == WM_INITDIALOG) return initialise(dialog);
    if (message == WM_MEASUREITEM) {
      const INT16 height = CTLCLASS_GETDIALOGFONTHEIGHT();
      reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemHeight = static_cast<UINT>(height > 0 ? height : 16);
      return TRUE;
    }
    if (message == WM_DRAWITEM) {
      draw_format_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    }
    if (message == WM_COMMAND) return command(dialog, static_cast<WORD>(wparam), lparam);
    if (message == WM_DESTROY) {
      release(dialog);
      return FALSE;
    }
    if (is_colour_request(message))
      return static_cast<BOOL>(
          CTLCLASS_SETCONTROLCOLOREX(message, static_cast<HDC>(wparam), HIWORD(lparam), state.request->wAppearance));
    return FALSE;
  });
}

PNV_API WORD FMTINVOKEFORMATDLG(FMTDLGREQUEST FAR* request) {
  using namespace pnv::utl::format;
  return guarded<WORD>(0, [&]() -> WORD {
    FormatDialogState& state = format_dialog_state();
    if (request == nullptr || state.request != nullptr) return 0;
    state = FormatDialogState{};
    state.request = request;
    // Whatever ends the dialog, the next one may open.
    struct Forget {
      FormatDialogState& state;
      ~Forget() { state = FormatDialogState{}; }
    } forget{state};
    notify_owner(0, FMTDLG_HELP_CONTEXT);
    const int result = DialogBoxParam(pnv::utl::library_instance(), MAKEINTRESOURCE(IDD_FORMAT_DEFINITION),
                                      request->hwndOwner, FDGPICKFORMAT, 0);
    request->hwndDialog = 0;
    return result == 1 ? 1 : 0;
  });
}

}  // extern "C"

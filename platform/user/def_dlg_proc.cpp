// DefDlgProc, the procedure of the dialog class: the dialog's own procedure
// sees every message first; what it leaves (answers FALSE to), the dialog
// manager does here, and the rest goes to DefWindowProc.
#include "class_registry.h"
#include "dialog_state.h"
#include "dispatch.h"
#include "guard.h"
#include "message_spy.h"
#include "proc_tokens.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

DLGPROC procedure_of(HWND dialog) {
  const LONG token = GetWindowLong(dialog, DWL_DLGPROC);
  if (token == 0 || !is_token_value(token)) return nullptr;
  return resolve_dialog_procedure(reinterpret_cast<DLGPROC>(static_cast<uintptr_t>(static_cast<DWORD>(token))));
}

// Messages whose answer is the dialog procedure's return value itself.
bool answers_directly(UINT message) {
  switch (message) {
    case WM_CTLCOLOR:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
      return true;
    default:
      return false;
  }
}

bool is_focusable(HWND control) { return IsWindow(control) && IsWindowVisible(control) && IsWindowEnabled(control); }

void restore_focus(HWND dialog, DialogState& state) {
  HWND target = state.saved_focus;
  if (!is_focusable(target) || !IsChild(dialog, target)) target = GetNextDlgTabItem(dialog, 0, FALSE);
  if (target != 0) {
    dialog_focus(dialog, target);
  } else {
    // A dialog without controls keeps the keys itself.
    SetFocus(dialog);
  }
}

void set_default_id(HWND dialog, DialogState& state, WORD id) {
  const HWND old = state.has_default ? GetDlgItem(dialog, state.default_id) : 0;
  if (old != 0 && (SendMessage(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0)
    SendMessage(old, BM_SETSTYLE, static_cast<WPARAM>(BS_PUSHBUTTON), TRUE);
  state.default_id = id;
  state.has_default = true;
  const HWND next = GetDlgItem(dialog, id);
  if (next != 0 && (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) != 0)
    SendMessage(next, BM_SETSTYLE, static_cast<WPARAM>(BS_DEFPUSHBUTTON), TRUE);
}

LRESULT dialog_default(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  DialogState* state = dialog_state(dialog);
  switch (message) {
    case WM_ERASEBKGND: {
      // The background is the brush the dialog answers for CTLCOLOR_DLG.
      const HDC dc = static_cast<HDC>(wparam);
      const auto brush = static_cast<HBRUSH>(send(dialog, WM_CTLCOLOR, dc, MAKELPARAM(dialog, CTLCOLOR_DLG)));
      RECT r;
      GetClientRect(dialog, &r);
      if (brush != 0) FillRect(dc, &r, brush);
      return 1;
    }
    case WM_ACTIVATE:
      if (state == nullptr) break;
      if (LOWORD(wparam) == WA_INACTIVE) {
        if (IsChild(dialog, GetFocus())) state->saved_focus = GetFocus();
      } else {
        restore_focus(dialog, *state);
      }
      return 0;
    case WM_SETFOCUS:
      if (state != nullptr) restore_focus(dialog, *state);
      return 0;
    case WM_KILLFOCUS:
      return 0;
    case WM_SHOWWINDOW:
      if (state != nullptr && !wparam && IsChild(dialog, GetFocus())) state->saved_focus = GetFocus();
      break;
    case WM_CLOSE: {
      // As if Cancel had been pressed, when the dialog could take it.
      const HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (cancel == 0 || IsWindowEnabled(cancel)) send(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
      return 0;
    }
    case WM_NEXTDLGCTL: {
      HWND target = lparam != 0 ? static_cast<HWND>(wparam) : GetNextDlgTabItem(dialog, GetFocus(), wparam != 0);
      if (target != 0) dialog_focus(dialog, target);
      return 0;
    }
    case DM_GETDEFID:
      if (state == nullptr || !state->has_default) return 0;
      return MAKELONG(state->default_id, DC_HASDEFID);
    case DM_SETDEFID:
      if (state != nullptr) set_default_id(dialog, *state, static_cast<WORD>(wparam));
      return TRUE;
    case WM_GETFONT:
      return state != nullptr ? state->font : 0;
    case WM_NCDESTROY:
      if (state != nullptr) {
        if (state->own_font && state->font != 0) DeleteObject(state->font);
        drop_dialog_state(dialog);
      }
      break;
    default:
      break;
  }
  return DefWindowProc(dialog, message, wparam, lparam);
}

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return guarded<LRESULT>(0, [&]() -> LRESULT {
    if (!IsWindow(dialog)) return 0;
    if (const DLGPROC proc = procedure_of(dialog)) {
      SetWindowLong(dialog, DWL_MSGRESULT, 0);
      const BOOL handled = proc(dialog, message, wparam, lparam);
      if (answers_directly(message)) {
        if (handled != 0 || message == WM_INITDIALOG) return handled;
      } else if (handled) {
        return IsWindow(dialog) ? GetWindowLong(dialog, DWL_MSGRESULT) : 0;
      }
      if (!IsWindow(dialog)) return 0;
    }
    spy_note(PNV_SPY_DEFDLG, dialog, message, wparam, lparam);
    return dialog_default(dialog, message, wparam, lparam);
  });
}

namespace {

const SystemClass g_dialog_class(WNDCLASS{CS_DBLCLKS | CS_SAVEBITS, DefDlgProc, 0, DLGWINDOWEXTRA, 0, 0, 0, 0, nullptr,
                                          "#32770"});

}  // namespace

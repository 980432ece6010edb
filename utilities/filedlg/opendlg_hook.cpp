// The hook the platform's open and save dialogs run with. It finds the
// call's state in DWL_USER, answers the messages it handles itself and hands
// the others on to the host's own hook.
#include "opendlg_hook.h"
#include "ctlclass.h"
#include "export_guard.h"
#include "file_list.h"
#include "filedlg.h"
#include "host_calls.h"
#include "opendlg_steps.h"
#include "utlwin.h"

namespace pnv::utl::filedlg {

namespace {

constexpr UINT kKitCommand = 0x7000;
constexpr UINT kKitColourFirst = 0x7001;

UINT initialise(HWND dialog, WPARAM wparam, LPARAM lparam) {
  auto* record = reinterpret_cast<OPENFILENAME*>(lparam);
  OpenDialogState* state = record != nullptr ? running_state(record->lCustData) : nullptr;
  if (state == nullptr) return 0;
  record->lCustData = state->custom_data;
  attach_state(dialog, *state);
  const UINT answer = state->host_hook != nullptr ? state->host_hook(dialog, WM_INITDIALOG, wparam, lparam) : 1;
  start_dialog(dialog, *state);
  return answer;
}

UINT paint(HWND dialog, OpenDialogState& state) {
  if (!has_control(dialog, OPEDLG_ID_PREVIEW)) return 0;
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(dialog, &paint);
  RECT frame{};
  UTLGETCTLRECT(dialog, OPEDLG_ID_PREVIEW, &frame);
  if (dc != 0 && RectVisible(dc, &frame)) preview_step(dialog, state, false);
  EndPaint(dialog, &paint);
  return 0;
}

// Every painting of the directory label may follow a change of directory.
UINT colour(HWND dialog, OpenDialogState& state, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto control = static_cast<HWND>(LOWORD(lparam));
  const WORD type = HIWORD(lparam);
  if (type == CTLCOLOR_STATIC && control != 0 && GetDlgCtrlID(control) == kIdDirectoryLabel) {
    refresh_list(dialog, state);
    current_file_step(dialog, state);
  }
  const HBRUSH brush =
      CTLCLASS_SETCONTROLCOLOREX(message, static_cast<HDC>(wparam), type, MAKELPARAM(state.kit_look, control));
  pass_on(dialog, state, message, wparam, lparam);
  return static_cast<UINT>(brush);
}

UINT handle(HWND dialog, OpenDialogState& state, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      return paint(dialog, state);
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (has_control(dialog, OPEDLG_ID_FILES) && item != nullptr && item->CtlID == kIdPlatformFiles) return 1;
      return pass_on(dialog, state, message, wparam, lparam);
    }
    case WM_COMMAND:
    case kKitCommand:
      return dialog_command(dialog, state, message, wparam, lparam);
    case WM_HSCROLL:
    case WM_VSCROLL:
      return pass_on(dialog, state, message, wparam, lparam);
    default:
      if (message == WM_CTLCOLOR || (message >= kKitColourFirst && message <= CTLCLASS_COLOR_COMBOEDIT))
        return colour(dialog, state, message, wparam, lparam);
      return 0;
  }
}

}  // namespace

}  // namespace pnv::utl::filedlg

extern "C" {

PNV_API UINT CALLBACK OPE1OPENDLGHOOK(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  using namespace pnv::utl::filedlg;
  return pnv::guarded(static_cast<UINT>(0), [&]() -> UINT {
    if (message == WM_INITDIALOG) return initialise(dialog, wparam, lparam);
    OpenDialogState* state = state_of(dialog);
    if (state == nullptr) return 0;
    return handle(dialog, *state, message, wparam, lparam);
  });
}

}  // extern "C"

// The Status Bar dialog: a sample of the picture's size and date in the
// formats chosen so far, and a button for each that opens the Format
// Definition dialog on it with the picture's own value as its sample.
#include "dialog_frame.h"
#include "host_dialog_ids.h"
#include "host_dialogs.h"

namespace pnv::host {

namespace {

struct StatusDialog {
  StatusFormats chosen;
  PictureFacts sample;
};

// The dialog is modal: one at a time.
StatusDialog* g_open = nullptr;

void show_samples(HWND dialog, const StatusDialog& state) {
  PictureFacts size_only = state.sample;
  size_only.date = 0;
  SetDlgItemText(dialog, IDC_STATUS_SIZE_SAMPLE, format_status_text(state.chosen, size_only).c_str());
  char date[256] = {};
  if (state.chosen.date_format != 0) {
    double value = state.sample.date;
    if (value > 0)
      FMTFORMATDATETIME(state.chosen.table, &value, state.chosen.date_format, date, sizeof date);
    else
      FMTGETFORMATSAMPLE(state.chosen.table, state.chosen.date_format, date, sizeof date);
  }
  SetDlgItemText(dialog, IDC_STATUS_DATE_SAMPLE, date);
}

// The Format Definition dialog over this one, on the kind and format given;
// the picture's width (in inches) or its date is the sample there.
void pick(HWND dialog, StatusDialog& state, WORD kind, FMTID& format) {
  const WORD dpi = state.sample.dpi != 0 ? state.sample.dpi : 96;
  const double width = static_cast<double>(state.sample.width) / dpi;
  FMTDLGREQUEST request{};
  request.hTable = state.chosen.table;
  request.hwndOwner = dialog;
  request.wAppearance = 1;
  request.wKind = format != 0 ? FMTGETFORMATTYPE(state.chosen.table, format) : kind;
  request.wUseSampleValue = kind == FMT_KIND_LINEAR || state.sample.date > 0;
  request.lpSampleValue = kind == FMT_KIND_LINEAR ? &width : &state.sample.date;
  request.idSelected = format;
  if (FMTINVOKEFORMATDLG(&request) == 1 && request.idSelected != 0) format = request.idSelected;
  show_samples(dialog, state);
}

BOOL CALLBACK status_formats_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (g_open == nullptr) return FALSE;
  StatusDialog& state = *g_open;
  if (auto colour = kit_colour_answer(message, wparam, lparam)) return *colour;
  switch (message) {
    case WM_INITDIALOG:
      give_kit_look(dialog);
      show_samples(dialog, state);
      return TRUE;
    case WM_COMMAND:
      switch (static_cast<WORD>(wparam)) {
        case IDC_STATUS_SIZE_FORMAT:
          pick(dialog, state, FMT_KIND_LINEAR, state.chosen.size_format);
          break;
        case IDC_STATUS_DATE_FORMAT:
          pick(dialog, state, FMT_KIND_DATETIME, state.chosen.date_format);
          break;
        case IDOK:
          EndDialog(dialog, 1);
          break;
        case IDCANCEL:
          EndDialog(dialog, 0);
          break;
        default:
          break;
      }
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

bool choose_status_formats(HINSTANCE instance, HWND owner, StatusFormats& formats, const PictureFacts& sample) {
  if (g_open != nullptr || formats.table == 0) return false;
  StatusDialog state{formats, sample};
  default_status_formats(state.chosen);
  g_open = &state;
  const int result = DialogBoxParam(instance, MAKEINTRESOURCE(IDD_STATUS_FORMATS), owner, status_formats_proc, 0);
  g_open = nullptr;
  if (result != 1) return false;
  formats = state.chosen;
  return true;
}

}  // namespace pnv::host

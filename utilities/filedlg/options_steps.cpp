// The options section: the controls below the options button, hidden by
// shortening the dialog to just under the button and shown again at the
// dialog's full size.
#include <string>

#include "filedlg_ids.h"
#include "foundation/library_instance.h"
#include "inifiles.h"
#include "name_text.h"
#include "opendlg_steps.h"

namespace pnv::utl::filedlg {

namespace {

constexpr WORD kOptionControls[] = {OPEDLG_ID_SORT, OPEDLG_ID_SEARCH, OPEDLG_ID_BROWSER, OPEDLG_ID_KEYWORDS,
                                    OPEDLG_ID_NOTES};
constexpr int kButtonTextSize = 32;

void set_button_text(HWND dialog, UINT text_id) {
  char text[kButtonTextSize] = {};
  LoadString(library_instance(), text_id, text, sizeof text);
  SetDlgItemText(dialog, OPEDLG_ID_OPTIONS, text);
}

void resize(HWND dialog, int width, int height) {
  SetWindowPos(dialog, 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool browser_exists() {
  char path[260] = {};
  INIGETLUMETEXEPATH(path, sizeof path);
  return path[0] != '\0' && file_exists(path);
}

void collapse_options(HWND dialog, OpenDialogState& state) {
  for (WORD id : kOptionControls)
    if (const HWND control = GetDlgItem(dialog, id); control != 0) EnableWindow(control, FALSE);
  RECT frame{};
  RECT button{};
  GetWindowRect(dialog, &frame);
  GetWindowRect(GetDlgItem(dialog, OPEDLG_ID_OPTIONS), &button);
  resize(dialog, state.full_width, 3 * GetSystemMetrics(SM_CYDLGFRAME) + (button.bottom - frame.top));
  set_button_text(dialog, IDS_OPE_OPTIONS_HIDDEN);
}

void expand_options(HWND dialog, OpenDialogState& state) {
  for (WORD id : kOptionControls) {
    const HWND control = GetDlgItem(dialog, id);
    if (control == 0) continue;
    EnableWindow(control, id != OPEDLG_ID_BROWSER || browser_exists());
  }
  resize(dialog, state.full_width, state.full_height);
  set_button_text(dialog, IDS_OPE_OPTIONS_SHOWN);
}

}  // namespace pnv::utl::filedlg

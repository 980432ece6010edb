// The dialog's start, after the host hook has answered WM_INITDIALOG: the
// kit's look, the file type, the file list in place of the platform's, the
// options section collapsed and the sort order's names.
#include "ctlclass.h"
#include "file_list.h"
#include "file_table.h"
#include "filedlg_ids.h"
#include "foundation/library_instance.h"
#include "host_calls.h"
#include "opendlg_hook.h"
#include "opendlg_steps.h"

namespace pnv::utl::filedlg {

namespace {

// The kit's static texts paint themselves without asking their parent for
// colours, and each painting of the directory label is how the hook learns
// that the platform dialog changed directory. The label keeps the system's
// procedure; the kit's colours still reach it through the colour answer.
void keep_label_asking_for_colours(HWND dialog) {
  const HWND label = GetDlgItem(dialog, kIdDirectoryLabel);
  WNDCLASS system_static{};
  if (label == 0 || !GetClassInfo(0, "Static", &system_static)) return;
  SetWindowLong(label, GWL_WNDPROC, static_cast<LONG>(reinterpret_cast<intptr_t>(system_static.lpfnWndProc)));
}

}  // namespace

void start_dialog(HWND dialog, OpenDialogState& state) {
  state.all_directories = 0;
  state.modified = 0;
  state.search_results = 0;
  state.browser = 0;
  state.keyword_text[0] = '\0';
  CTLCLASS_REDEFINECONTROLCLASSES(dialog, library_instance(), state.kit_look);
  if (state.kit_look) keep_label_asking_for_colours(dialog);
  file_type_step(dialog, state, false);
  SendDlgItemMessage(dialog, kIdFileName, EM_LIMITTEXT, static_cast<WPARAM>(state.max_file - 1), 0);
  if (has_control(dialog, OPEDLG_ID_PREVIEW_ON)) {
    const UINT on = call_host(dialog, state, OPEDLG_HOST_PREVIEW_INIT, 0);
    CheckDlgButton(dialog, OPEDLG_ID_PREVIEW_ON, on != 0 ? 1 : 0);
  }
  if (has_control(dialog, OPEDLG_ID_FILES)) {
    release_tables(state);
    if (const HWND platform_files = GetDlgItem(dialog, kIdPlatformFiles); platform_files != 0)
      ShowWindow(platform_files, SW_HIDE);
    refresh_list(dialog, state);
  }
  state.expanded = 0;
  if (has_control(dialog, OPEDLG_ID_OPTIONS)) {
    RECT frame{};
    GetWindowRect(dialog, &frame);
    state.full_width = static_cast<WORD>(frame.right - frame.left);
    state.full_height = static_cast<WORD>(frame.bottom - frame.top);
    collapse_options(dialog, state);
  }
  if (has_control(dialog, OPEDLG_ID_BROWSER) && !browser_exists())
    EnableWindow(GetDlgItem(dialog, OPEDLG_ID_BROWSER), FALSE);
  if (const HWND sort = GetDlgItem(dialog, OPEDLG_ID_SORT); sort != 0) {
    for (UINT id : {UINT{IDS_OPE_SORT_NAME}, UINT{IDS_OPE_SORT_DATE}})
      SendMessage(sort, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(dialog_text(id).c_str()));
    SendMessage(sort, CB_SETCURSEL, 0, 0);
    state.sort_selection = 0;
  }
  state.file_type = static_cast<WORD>(SendDlgItemMessage(dialog, kIdFileTypes, CB_GETCURSEL, 0, 0));
}

}  // namespace pnv::utl::filedlg

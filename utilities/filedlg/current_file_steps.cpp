// The current file: the name in the file-name edit made whole, the host told
// when it changes, edited keywords and notes offered for saving, and the
// preview.
#include <cstring>
#include <string>

#include "file_list.h"
#include "filedlg_ids.h"
#include "host_calls.h"
#include "name_text.h"
#include "opendlg_steps.h"
#include "scratch_block.h"
#include "text_bounds.h"

namespace pnv::utl::filedlg {

namespace {

constexpr const char* kModule = "opendlg1";
constexpr int kLinePreviewName = 1318;

std::size_t current_file_size(const OpenDialogState& state) { return std::size_t{state.max_file} + kCurrentFileExtra; }

bool edit_modified(HWND dialog, WORD id) {
  const HWND edit = GetDlgItem(dialog, id);
  return edit != 0 && SendMessage(edit, EM_GETMODIFY, 0, 0) != 0;
}

}  // namespace

std::string current_file_name(HWND dialog, const OpenDialogState& state) {
  std::string text(std::size_t{state.max_file} + 1, '\0');
  GetDlgItemText(dialog, kIdFileName, text.data(), static_cast<INT16>(text.size()));
  std::string name(trim_blanks(text.c_str()));
  if (state.multi_select) name = name.substr(0, name.find(' '));
  if (name.empty() || has_wildcard(name)) return {};
  const std::size_t slash = name.rfind('\\');
  const bool add_extension = name.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos;
  if (add_extension) name += "." + std::string(trim_spaces(field_text(state.default_extension, kExtensionSize)));
  char drive[3] = {};
  GetDlgItemText(dialog, kIdDrives, drive, sizeof drive);
  name = absolute_name(upper(name), drive);
  if (add_extension && !file_exists(name)) {
    // A typed name keeps the default extension unless only the bare name
    // exists.
    const std::string bare = name.substr(0, name.rfind('.'));
    if (file_exists(bare)) name = bare;
  }
  if (name.size() >= current_file_size(state)) name.resize(current_file_size(state) - 1);
  return name;
}

void current_file_step(HWND dialog, OpenDialogState& state) {
  const std::string name = current_file_name(dialog, state);
  if (name == field_text(state.current_file, current_file_size(state))) return;
  save_step(dialog, state, false);
  tell_host_name(dialog, state, OPEDLG_HOST_SHOW_FILE, name.c_str());
  preview_step(dialog, state, true, name.c_str());
  bounded_copy(state.current_file, current_file_size(state), name);
}

void save_step(HWND dialog, OpenDialogState& state, bool ending) {
  if (state.open_dialog && (edit_modified(dialog, OPEDLG_ID_KEYWORDS) || edit_modified(dialog, OPEDLG_ID_NOTES)))
    state.modified = 1;
  if (!state.modified) return;
  state.modified = 0;
  const std::string question = dialog_text(IDS_OPE_SAVE_CHANGES);
  if (MessageBox(dialog, question.c_str(), state.title, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    if (tell_host_name(dialog, state, OPEDLG_HOST_SAVE_FILE, state.current_file) == 0) {
      warn(dialog, state, IDS_OPE_NOT_WRITTEN);
    } else if (has_control(dialog, OPEDLG_ID_SORT) && state.sort_selection == 1 && !ending) {
      // Saving may have changed the file's date.
      resort_list(dialog, state, true);
    }
  } else {
    // The edits are dropped: the host shows what it keeps for the file now
    // named.
    const std::string name = current_file_name(dialog, state);
    tell_host_name(dialog, state, OPEDLG_HOST_SHOW_FILE, name.c_str());
  }
  InvalidateRect(GetDlgItem(dialog, kIdDrives), nullptr, TRUE);
}

void preview_step(HWND dialog, OpenDialogState& state, bool forced, const char* name) {
  const HWND frame = GetDlgItem(dialog, OPEDLG_ID_PREVIEW);
  if (frame == 0) return;
  const bool has_switch = has_control(dialog, OPEDLG_ID_PREVIEW_ON);
  const bool switched_on = !has_switch || IsDlgButtonChecked(dialog, OPEDLG_ID_PREVIEW_ON) != 0;
  ScratchBlock<char> buffer;
  const char* file = "";
  if (forced) {
    if (!switched_on) return;
    file = name;
  } else if (switched_on) {
    if (!buffer.make(static_cast<DWORD>(current_file_size(state)), kModule, kLinePreviewName)) return;
    bounded_copy(buffer.data(), current_file_size(state), current_file_name(dialog, state));
    file = buffer.data();
  }
  OPEDLGPREVIEW record{};
  record.lpszFile = file;
  record.hwndPreview = frame;
  record.wFileType = static_cast<WORD>(SendDlgItemMessage(dialog, kIdFileTypes, CB_GETCURSEL, 0, 0));
  call_host(dialog, state, OPEDLG_HOST_PREVIEW_DRAW, reinterpret_cast<LPARAM>(&record));
}

}  // namespace pnv::utl::filedlg

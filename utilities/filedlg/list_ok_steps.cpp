// The file list's selection written into the file-name edit, and what the
// hook does before the platform dialog handles OK: a typed pattern or
// directory is taken into the list, the preview state and the chosen name
// are told to the host.
#include <string>

#include "file_list.h"
#include "host_calls.h"
#include "name_text.h"
#include "opendlg_steps.h"
#include "scratch_block.h"
#include "text_bounds.h"

namespace pnv::utl::filedlg {

namespace {

constexpr const char* kModule = "opendlg1";
constexpr int kLineJoinedNames = 905;
constexpr int kLineSelectedItems = 911;
constexpr int kLineTypedName = 1004;
constexpr int kLineOkName = 1031;

std::string item_text(HWND list, int index, const OpenDialogState& state) {
  std::string name = item_full_name(state, index);
  if (!name.empty()) return name;
  const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return text.c_str();
}

void join_selected_names(HWND dialog, OpenDialogState& state, HWND list) {
  ScratchBlock<char> joined(state.max_file, kModule, kLineJoinedNames);
  if (!joined) return;
  const std::size_t limit = state.max_file - std::size_t{1};
  std::string names;
  const LRESULT count = SendMessage(list, LB_GETSELCOUNT, 0, 0);
  ScratchBlock<WORD> indices;
  bool got = count >= 0;
  if (got && count > 0) {
    got = indices.make(static_cast<DWORD>(count) * sizeof(WORD), kModule, kLineSelectedItems) &&
          SendMessage(list, LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(indices.data())) ==
              count;
  }
  if (got) {
    for (LRESULT i = 0; i < count && names.size() < limit; ++i) {
      const std::string piece = (names.empty() ? "" : " ") + item_text(list, indices.data()[i], state);
      names += piece.substr(0, limit - names.size());
    }
  }
  bounded_copy(joined.data(), state.max_file, names);
  SetDlgItemText(dialog, kIdFileName, joined.data());
}

// A typed directory takes the file type's patterns; a typed pattern of
// short names in an existing directory becomes the list's pattern.
void typed_pattern_step(HWND dialog, OpenDialogState& state, const std::string& typed, const std::string& full) {
  if (!has_wildcard(typed)) {
    if (directory_exists(full)) file_type_step(dialog, state, false);
    return;
  }
  const std::size_t slash = full.rfind('\\');
  if (slash == std::string::npos) return;
  const std::string pattern = full.substr(slash + 1);
  std::string directory = full.substr(0, slash);
  if (directory.size() == 2 && directory[1] == ':') directory += '\\';
  if (!directory_exists(directory) || !all_short_patterns(pattern)) return;
  bounded_copy(state.filter_pattern, pattern.substr(0, kPatternSize - 1));
  bounded_copy(state.filter_pattern, normalise_patterns(state.filter_pattern));
  state.search_results = 0;
  refresh_list(dialog, state);
}

}  // namespace

void name_step(HWND dialog, OpenDialogState& state) {
  const HWND list = GetDlgItem(dialog, OPEDLG_ID_FILES);
  if (list == 0) return;
  if (state.multi_select) {
    join_selected_names(dialog, state, list);
    return;
  }
  const LRESULT selected = SendMessage(list, LB_GETCURSEL, 0, 0);
  if (selected < 0) return;
  SetDlgItemText(dialog, kIdFileName, item_text(list, static_cast<int>(selected), state).c_str());
}

UINT ok_processing(HWND dialog, OpenDialogState& state) {
  if (has_control(dialog, OPEDLG_ID_FILES)) {
    const HWND focus = GetFocus();
    if (focus != 0 && focus == GetDlgItem(dialog, kIdFileName)) {
      // The typed text and its full name, each in half of one block.
      const std::size_t half = std::size_t{state.max_file} + 130;
      ScratchBlock<char> names(static_cast<DWORD>(2 * half), kModule, kLineTypedName);
      if (!names) return 1;
      char* typed = names.data();
      char* full = typed + half;
      GetDlgItemText(dialog, kIdFileName, typed, static_cast<INT16>(state.max_file + 1));
      char drive[3] = {};
      GetDlgItemText(dialog, kIdDrives, drive, sizeof drive);
      bounded_copy(full, half, absolute_name(typed, drive));
      typed_pattern_step(dialog, state, typed, full);
    } else if (focus != 0 && focus == GetDlgItem(dialog, kIdDirectories)) {
      state.search_results = 0;
    }
  }
  if (has_control(dialog, OPEDLG_ID_PREVIEW_ON))
    call_host(dialog, state, OPEDLG_HOST_PREVIEW_STATE, IsDlgButtonChecked(dialog, OPEDLG_ID_PREVIEW_ON) ? 1 : 0);
  ScratchBlock<char> name(std::size_t{state.max_file} + kCurrentFileExtra, kModule, kLineOkName);
  if (!name) return 1;
  bounded_copy(name.data(), std::size_t{state.max_file} + kCurrentFileExtra, current_file_name(dialog, state));
  return tell_host_name(dialog, state, OPEDLG_HOST_OK, name.data());
}

}  // namespace pnv::utl::filedlg

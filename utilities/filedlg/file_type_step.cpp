// The file type: its pattern list from the record's filter, the default
// extension taken from it, and the directory the host keeps for the type.
#include <cstring>
#include <string>

#include "dos.h"
#include "host_calls.h"
#include "name_text.h"
#include "opendlg_steps.h"
#include "scratch_block.h"
#include "text_bounds.h"

namespace pnv::utl::filedlg {

namespace {

constexpr const char* kModule = "opendlg1";
constexpr int kLineFileTypeBlock = 642;
constexpr DWORD kFileTypeBlockSize = OPEDLG_FILE_TYPE_TEXT_SIZE + OPEDLG_FILE_TYPE_DIR_SIZE;  // 388

// Pattern list of pair t of the filter (description and pattern list, each
// zero-terminated, a second zero at the end); empty past its end.
std::string_view filter_patterns(LPCSTR filter, LRESULT t) {
  if (filter == nullptr || t < 0) return {};
  const char* p = filter;
  for (LRESULT i = 0; i < t; ++i) {
    if (*p == '\0') return {};
    p += std::strlen(p) + 1;
    if (*p == '\0') return {};
    p += std::strlen(p) + 1;
  }
  if (*p == '\0') return {};
  p += std::strlen(p) + 1;
  return p;
}

void read_type_text(HWND combo, LRESULT t, char* text) {
  text[0] = '\0';
  const LRESULT length = SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(t), 0);
  if (length < 0) return;
  std::string whole(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(whole.data()));
  bounded_copy(text, OPEDLG_FILE_TYPE_TEXT_SIZE, whole.c_str());
}

// The host names a directory for the type; when it can be made current the
// drive combo is set to its drive and the platform dialog told, so that it
// shows the directory.
void host_directory_step(HWND dialog, OpenDialogState& state, LRESULT t) {
  ScratchBlock<char> block(kFileTypeBlockSize, kModule, kLineFileTypeBlock);
  if (!block) return;
  read_type_text(GetDlgItem(dialog, kIdFileTypes), t, block.data());
  char* directory = block.data() + OPEDLG_FILE_TYPE_TEXT_SIZE;
  directory[0] = '\0';
  if (state.host_hook != nullptr) {
    char* pointer = directory;
    call_host(dialog, state, OPEDLG_HOST_FILE_TYPE, reinterpret_cast<LPARAM>(&pointer));
  }
  directory[OPEDLG_FILE_TYPE_DIR_SIZE - 1] = '\0';
  std::size_t length = std::strlen(directory);
  if (length == 0) return;
  if (length > 3 && directory[length - 1] == '\\') directory[--length] = '\0';
  AnsiLower(directory);
  if (_chdir(to_oem(directory).c_str()) != 0) return;
  directory[2] = '\0';
  const HWND drives = GetDlgItem(dialog, kIdDrives);
  if (SendMessage(drives, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(directory)) != CB_ERR)
    SendMessage(dialog, WM_COMMAND, kIdDrives, MAKELPARAM(drives, CBN_CLOSEUP));
}

}  // namespace

void file_type_step(HWND dialog, OpenDialogState& state, bool host_step) {
  const LRESULT t = SendDlgItemMessage(dialog, kIdFileTypes, CB_GETCURSEL, 0, 0);
  const std::string_view patterns = filter_patterns(state.filter, t);
  bounded_copy(state.filter_pattern, patterns.substr(0, kPatternSize - 1));
  bounded_copy(state.filter_pattern, normalise_patterns(state.filter_pattern));
  bounded_copy(state.default_extension, default_extension(state.filter_pattern));
  if (host_step) host_directory_step(dialog, state, t);
}

}  // namespace pnv::utl::filedlg

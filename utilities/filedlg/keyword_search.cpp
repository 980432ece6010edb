// The keyword search: its dialog, and the search itself over the current
// directory or every directory of the drive shown in the drive combo. With
// keywords, the host is asked for each candidate file's keywords; without,
// every file with the default extension is listed.
#include <cstring>
#include <string>
#include "export_guard.h"

#include "ctlclass.h"
#include "dos.h"
#include "file_list.h"
#include "file_table.h"
#include "filedlg_ids.h"
#include "foundation/fatal_report.h"
#include "foundation/library_instance.h"
#include "host_calls.h"
#include "keyword_search.h"
#include "keyword_terms.h"
#include "name_text.h"
#include "scratch_block.h"
#include "text_bounds.h"
#include "uicur.h"
#include "utlwin.h"

namespace pnv::utl::filedlg {

namespace {

constexpr const char* kModule = "opendlg3";
constexpr int kLineKeywordCopy = 402;
constexpr int kLineOffsets = 212;
constexpr int kLineOperators = 218;
constexpr int kLineWalkAlloc = 535;
constexpr int kLineWalkLock = 543;
constexpr UINT kPathSize = 260;
constexpr WORD kKeywordsMax = 255;

// What one search looks for.
struct Search {
  HWND open_dialog;
  OpenDialogState& state;
  const char* terms;  // the split expression, or null for every file
  const WORD* offsets;
  const BYTE* operators;
  WORD count;
  SortKind kind;
};

bool wanted(const Search& search, const std::string& full_name) {
  if (search.terms == nullptr) return true;
  char keywords[OPEDLG_KEYWORDS_SIZE] = {};
  OPEDLGKEYWORDS request{full_name.c_str(), keywords};
  if (call_host(search.open_dialog, search.state, OPEDLG_HOST_KEYWORDS, reinterpret_cast<LPARAM>(&request)) == 0)
    return false;
  keywords[sizeof keywords - 1] = '\0';
  return keywords_match(keywords, search.terms, search.offsets, search.operators, search.count);
}

// The files of one directory (OEM text) with the default extension that
// the expression wants; false when one could not be added.
bool search_directory(const Search& search, const std::string& directory) {
  const std::string folder = with_backslash(directory);
  const std::string pattern = folder + "*." + std::string(field_text(search.state.default_extension, kExtensionSize));
  if (pattern.size() >= kPathSize) return true;
  find_t found{};
  bool ok = true;
  for (UINT status = _dos_findfirst(pattern.c_str(), _A_HIDDEN, &found); status == 0 && ok;
       status = _dos_findnext(&found)) {
    const std::string name(field_text(found.name, sizeof found.name));
    const std::string full_name = to_ansi(folder + name);
    if (wanted(search, full_name)) {
      const std::string added = lower(search.state.all_directories ? full_name : to_ansi(name));
      ok = add_file(search.state, added.c_str(), search.kind);
    }
    UICUR_UPDATEWAITCURSOR();
  }
  return ok;
}

// A path buffer of the local heap for one level of the walk.
class WalkBuffer {
 public:
  WalkBuffer() {
    m_handle = LocalAlloc(LMEM_MOVEABLE, kPathSize);
    if (m_handle == 0) {
      report_fatal(UIMSG_COND_ALLOC, kModule, kLineWalkAlloc, true);
      return;
    }
    m_text = static_cast<char*>(LocalLock(m_handle));
    if (m_text == nullptr) report_fatal(UIMSG_COND_LOCK, kModule, kLineWalkLock, true);
  }
  ~WalkBuffer() {
    if (m_text != nullptr) LocalUnlock(m_handle);
    if (m_handle != 0) LocalFree(m_handle);
  }
  WalkBuffer(const WalkBuffer&) = delete;
  WalkBuffer& operator=(const WalkBuffer&) = delete;
  char* text() const { return m_text; }

 private:
  HLOCAL m_handle = 0;
  char* m_text = nullptr;
};

// Depth first over directory and the folders below it, in the order DOS
// lists them.
bool walk(const Search& search, const std::string& directory) {
  WalkBuffer buffer;
  if (buffer.text() == nullptr) return false;
  const std::string folder = with_backslash(directory);
  if (folder.size() + 4 > kPathSize) return true;  // nothing below fits a DOS path
  bounded_copy(buffer.text(), kPathSize, folder);
  if (!search_directory(search, buffer.text())) return false;
  const std::string pattern = std::string(buffer.text()) + "*.*";
  find_t found{};
  for (UINT status = _dos_findfirst(pattern.c_str(), _A_HIDDEN | _A_SUBDIR, &found); status == 0;
       status = _dos_findnext(&found)) {
    if ((found.attrib & _A_SUBDIR) == 0) continue;
    const std::string name(field_text(found.name, sizeof found.name));
    if (name == "." || name == "..") continue;
    if (!walk(search, std::string(buffer.text()) + name)) return false;
  }
  return true;
}

}  // namespace

void keyword_search(HWND open_dialog, HWND owner, OpenDialogState& state, char* keywords, bool all_directories) {
  ScratchBlock<WORD> offsets;
  ScratchBlock<BYTE> operators;
  WORD count = 0;
  if (keywords != nullptr) {
    const std::string trimmed = upper(trim_blanks(keywords));
    std::memcpy(keywords, trimmed.c_str(), trimmed.size() + 1);
    count = count_terms(keywords);
    if (!offsets.make(DWORD{count} * sizeof(WORD), kModule, kLineOffsets) ||
        !operators.make(count, kModule, kLineOperators))
      return;
    split_terms(keywords, offsets.data(), operators.data(), count);
  }
  UICUR_SETWAITCURSOR();
  const bool previous = state.all_directories != 0;
  state.all_directories = all_directories ? 1 : 0;
  const Search search{open_dialog,
                      state,
                      keywords,
                      offsets.data(),
                      operators.data(),
                      count,
                      list_sort_kind(open_dialog, all_directories)};
  if (reset_tables(state, kFileGrowth, all_directories ? kDirectoryGrowth : 0)) {
    bool ok;
    if (all_directories) {
      char drive[3] = {};
      GetDlgItemText(open_dialog, kIdDrives, drive, sizeof drive);
      ok = walk(search, drive);
    } else {
      ok = search_directory(search, current_directory());
    }
    sort_files(state, search.kind);
    if (!show_list(open_dialog, state, previous)) ok = false;
    if (!ok) warn(owner, state, IDS_OPE_TOO_MANY_FILES);
  }
  UICUR_RESETWAITCURSOR();
}

namespace {

void search_files(HWND dialog, OpenDialogState& state, char* keywords) {
  keyword_search(GetParent(dialog), dialog, state, keywords, IsDlgButtonChecked(dialog, IDC_KEYWORD_ALL_DIRS) != 0);
}

void search_command(HWND dialog, OpenDialogState& state) {
  const HWND edit = GetDlgItem(dialog, IDC_KEYWORD_TEXT);
  const int length = GetWindowTextLength(edit);
  if (length <= 0) {
    search_files(dialog, state, nullptr);
  } else {
    ScratchBlock<char> copy;
    if (copy.make(static_cast<DWORD>(length) + 1, kModule, kLineKeywordCopy)) {
      GetWindowText(edit, state.keyword_text, sizeof state.keyword_text);
      bounded_copy(copy.data(), static_cast<std::size_t>(length) + 1, state.keyword_text);
      search_files(dialog, state, copy.data());
    }
  }
  // The dialog's answer becomes the flag when it returns; set now, the
  // results also hold while the open dialog repaints as this one goes.
  state.search_results = 1;
  EndDialog(dialog, 1);
}

bool is_colour_request(UINT message) {
  return message == WM_CTLCOLOR || (message >= 0x7001 && message <= CTLCLASS_COLOR_COMBOEDIT);
}

BOOL start(HWND dialog, OpenDialogState& state) {
  attach_state(dialog, state);
  CTLCLASS_REDEFINECONTROLCLASSES(dialog, library_instance(), state.kit_look);
  SendDlgItemMessage(dialog, IDC_KEYWORD_TEXT, EM_LIMITTEXT, kKeywordsMax, 0);
  SetDlgItemText(dialog, IDC_KEYWORD_TEXT, state.keyword_text);
  UTLCENTERWINDOWONPARENT(dialog);
  return TRUE;
}

}  // namespace

}  // namespace pnv::utl::filedlg

extern "C" {

PNV_API BOOL CALLBACK OPE3DLGKEYWORDSEARCH(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  using namespace pnv::utl::filedlg;
  return pnv::guarded(static_cast<BOOL>(FALSE), [&]() -> BOOL {
    if (message == WM_INITDIALOG) {
      auto* state = reinterpret_cast<OpenDialogState*>(lparam);
      return state != nullptr ? start(dialog, *state) : FALSE;
    }
    OpenDialogState* state = state_of(dialog);
    if (state == nullptr) return FALSE;
    if (is_colour_request(message))
      return static_cast<BOOL>(CTLCLASS_SETCONTROLCOLOREX(message, static_cast<HDC>(wparam), HIWORD(lparam),
                                                          MAKELPARAM(state->kit_look, LOWORD(lparam))));
    if (message == WM_COMMAND || message == 0x7000) {
      if (wparam == IDOK) search_command(dialog, *state);
      if (wparam == IDCANCEL) EndDialog(dialog, 0);
      return wparam == IDOK || wparam == IDCANCEL;
    }
    return FALSE;
  });
}

}  // extern "C"

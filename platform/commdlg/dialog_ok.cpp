// OK: what the name edit holds decides. A pattern changes the file list, a
// directory (or a directory chosen in the directory list) becomes current,
// one name (or, with multiple selection, several) ends the dialog once it
// passes the checks the caller's flags ask for.
#include <algorithm>
#include <cstring>

#include "commdlg_ids.h"
#include "dir_listing.h"
#include "file_dialog.h"

namespace pnv::commdlg {
namespace {

constexpr size_t kEditBuffer = 1024;

PNV_FILE_STATUS status_of(const std::string& path, bool& found) {
  PNV_FILE_STATUS status{};
  found = PnvGetFileStatus(path.c_str(), &status) == 0;
  return status;
}

bool is_directory(const std::string& path) {
  bool found = false;
  const PNV_FILE_STATUS status = status_of(path, found);
  return found && (status.attributes & _A_SUBDIR) != 0;
}

std::string edit_text(const FileDialog& fd) {
  char text[kEditBuffer];
  GetDlgItemText(fd.dialog, edt1, text, sizeof text);
  return trim(text);
}

void focus_name(const FileDialog& fd) {
  if (const HWND edit = fd.item(edt1)) {
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, -1));
  }
}

// "*.txt", "c:\dir\*.bmp", "*.tif;*.bmp": the directory becomes current and
// the pattern is shown.
void apply_pattern(FileDialog& fd, const std::string& text) {
  const size_t offset = name_offset(text);
  const std::vector<std::string> entries = split_patterns(text.substr(offset));
  for (const std::string& entry : entries) {
    if (!is_valid_name(entry, true)) {
      show_problem(fd, text + "\nThis is not a valid file name or pattern.");
      focus_name(fd);
      return;
    }
  }
  const std::string pattern = join(entries, ";");
  if (offset != 0 && !pnv::user::change_to_dir_path(text.substr(0, offset)).ok) {
    show_problem(fd, text + "\nThis directory does not exist.\nCheck the path.");
    focus_name(fd);
    return;
  }
  fd.pattern = lower(pattern);
  fd.typed_pattern = fd.pattern;
  fd.custom_shown = true;
  SetDlgItemText(fd.dialog, edt1, fd.pattern.c_str());
  refresh_lists(fd);
  focus_name(fd);
}

void enter_directory(FileDialog& fd, const std::string& path) {
  if (!change_directory(fd, path)) {
    show_problem(fd, path + "\nThis directory does not exist.\nCheck the path.");
    focus_name(fd);
    return;
  }
  SetDlgItemText(fd.dialog, edt1, fd.pattern.c_str());
  focus_name(fd);
}

// A chosen name passes the checks of the flags, or the dialog stays open.
bool passes_checks(const FileDialog& fd, const std::string& full) {
  const DWORD flags = fd.record->Flags;
  const SplitPath parts = split_path(full);
  if (!(flags & OFN_NOVALIDATE) && !is_valid_name(parts.name, false)) {
    show_problem(fd, parts.name + "\nThis is not a valid file name.");
    return false;
  }
  if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !is_directory(parts.directory)) {
    show_problem(fd, full + "\nThis directory does not exist.\nCheck the path.");
    return false;
  }
  bool exists = false;
  const PNV_FILE_STATUS status = status_of(full, exists);
  if (exists && (status.attributes & _A_SUBDIR)) exists = false;
  if (!exists && (flags & OFN_FILEMUSTEXIST)) {
    show_problem(fd, full + "\nThere is no file of this name.\nCheck the name and the directory.");
    return false;
  }
  if (!exists && (flags & OFN_CREATEPROMPT) && !ask(fd, full + " does not exist yet.\nShall it be made?")) return false;
  if (exists && (flags & OFN_NOREADONLYRETURN) && (status.attributes & _A_RDONLY)) {
    show_problem(fd, full + "\nThis file is read-only and cannot be chosen.");
    return false;
  }
  if (exists && fd.save && (flags & OFN_OVERWRITEPROMPT) &&
      !ask(fd, full + " is there already.\nDo you want to write over it?"))
    return false;
  return true;
}

void write_custom_filter(const FileDialog& fd) {
  OPENFILENAME& r = *fd.record;
  if (fd.typed_pattern.empty() || r.lpstrCustomFilter == nullptr || r.nMaxCustFilter == 0) return;
  // The caller's description stays; the pattern after it is the one typed.
  const size_t description = strnlen(r.lpstrCustomFilter, r.nMaxCustFilter);
  if (description + 1 + fd.typed_pattern.size() + 1 >= r.nMaxCustFilter) return;
  char* pattern = r.lpstrCustomFilter + description + 1;
  std::memcpy(pattern, fd.typed_pattern.c_str(), fd.typed_pattern.size() + 1);
  pattern[fd.typed_pattern.size() + 1] = '\0';
}

// The record's results; false (and FNERR_BUFFERTOOSMALL) when the name does
// not fit lpstrFile.
bool write_results(FileDialog& fd, const std::string& result, size_t name_at) {
  OPENFILENAME& r = *fd.record;
  if (result.size() + 1 > r.nMaxFile) {
    fd.error = FNERR_BUFFERTOOSMALL;
    // The caller learns the size it needs from the first two bytes.
    if (r.lpstrFile != nullptr && r.nMaxFile >= 2) {
      const auto needed = static_cast<WORD>(std::min<size_t>(result.size() + 1, 0xFFFF));
      r.lpstrFile[0] = static_cast<char>(needed & 0xFF);
      r.lpstrFile[1] = static_cast<char>(needed >> 8);
    }
    return false;
  }
  std::memcpy(r.lpstrFile, result.c_str(), result.size() + 1);
  const size_t name_end = std::min(result.find(' ', name_at), result.size());
  const std::string first_name = result.substr(name_at, name_end - name_at);
  r.nFileOffset = static_cast<UINT>(name_at);
  const UINT extension = extension_offset(first_name, 0);
  r.nFileExtension = extension == 0 ? 0 : static_cast<UINT>(name_at + extension);
  if (r.lpstrFileTitle != nullptr) copy_bounded(r.lpstrFileTitle, r.nMaxFileTitle, first_name);

  r.Flags &= ~static_cast<DWORD>(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
  if (fd.item(chx1) != 0 && IsDlgButtonChecked(fd.dialog, chx1)) r.Flags |= OFN_READONLY;
  const std::string extension_text =
      extension < first_name.size() && extension != 0 ? first_name.substr(extension) : "";
  if (r.lpstrDefExt != nullptr && r.lpstrDefExt[0] != '\0' &&
      lower(extension_text) != lower(std::string(r.lpstrDefExt, strnlen(r.lpstrDefExt, 3))))
    r.Flags |= OFN_EXTENSIONDIFFERENT;

  const LRESULT type = SendDlgItemMessage(fd.dialog, cmb1, CB_GETCURSEL, 0, 0);
  r.nFilterIndex = fd.custom_shown && r.lpstrCustomFilter != nullptr
                       ? 0
                       : (type >= 0 ? static_cast<DWORD>(type + 1) : r.nFilterIndex);
  write_custom_filter(fd);
  return true;
}

// The last step: the hook may still keep the dialog open.
void finish(FileDialog& fd, const std::string& result, size_t name_at) {
  if (!write_results(fd, result, name_at)) {
    EndDialog(fd.dialog, FALSE);
    return;
  }
  if (fd.call_hook(fd.messages.file_ok, 0, reinterpret_cast<LPARAM>(fd.record)) != 0) return;
  fd.error = 0;
  EndDialog(fd.dialog, TRUE);
}

void choose_names(FileDialog& fd, const std::vector<std::string>& typed) {
  char current[260];
  if (_getcwd(current, sizeof current) == nullptr) return;
  const std::string directory = lower(current);
  std::vector<std::string> names;
  for (const std::string& name : typed) {
    const std::string full_name = with_default_extension(lower(name), fd.record->lpstrDefExt);
    if (!passes_checks(fd, append_name(directory, full_name))) {
      focus_name(fd);
      return;
    }
    names.push_back(full_name);
  }
  finish(fd, directory + " " + join(names, " "), directory.size() + 1);
}

void choose_name(FileDialog& fd, const std::string& typed) {
  const std::optional<std::string> absolute = absolute_path(typed);
  if (!absolute) {
    show_problem(fd, typed + "\nThis drive or directory does not exist.\nCheck the path.");
    focus_name(fd);
    return;
  }
  if (is_directory(*absolute) || typed.ends_with('\\') || typed.ends_with(':')) {
    enter_directory(fd, *absolute);
    return;
  }
  const SplitPath parts = split_path(*absolute);
  const std::string full = append_name(parts.directory, with_default_extension(parts.name, fd.record->lpstrDefExt));
  if (!passes_checks(fd, full)) {
    focus_name(fd);
    return;
  }
  if (fd.multiple()) {
    // Multiple selection answers in one form whatever the count.
    const SplitPath chosen = split_path(full);
    finish(fd, chosen.directory + " " + chosen.name, chosen.directory.size() + 1);
    return;
  }
  finish(fd, full, name_offset(full));
}

}  // namespace

void process_ok(FileDialog& fd) {
  const HWND directories = fd.item(lst2);
  if (directories != 0 && GetFocus() == directories) {
    const LRESULT index = SendMessage(directories, LB_GETCURSEL, 0, 0);
    if (index >= 0) change_directory(fd, directory_item_path(fd, static_cast<int>(index)));
    return;
  }
  const std::string text = edit_text(fd);
  if (text.empty()) {
    focus_name(fd);
    return;
  }
  if (has_wildcard(text)) {
    apply_pattern(fd, text);
    return;
  }
  if (fd.multiple() && text.find(' ') != std::string::npos) {
    std::vector<std::string> names;
    for (size_t start = 0; start < text.size();) {
      const size_t end = std::min(text.find(' ', start), text.size());
      if (end > start) names.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    choose_names(fd, names);
    return;
  }
  choose_name(fd, text);
}

void show_problem(const FileDialog& fd, const std::string& text) {
  char caption[128];
  GetWindowText(fd.dialog, caption, sizeof caption);
  MessageBox(fd.dialog, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

bool ask(const FileDialog& fd, const std::string& text) {
  char caption[128];
  GetWindowText(fd.dialog, caption, sizeof caption);
  return MessageBox(fd.dialog, text.c_str(), caption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

}  // namespace pnv::commdlg

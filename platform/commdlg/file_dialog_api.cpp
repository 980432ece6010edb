// GetOpenFileName, GetSaveFileName, GetFileTitle and CommDlgExtendedError.
// A run checks the record, finds its template (the standard one, one of the
// caller's resources, or a block the caller compiled), runs the dialog and
// leaves its error for CommDlgExtendedError.
#include <array>
#include <cstring>

#include "export_guard.h"
#include "file_dialog.h"
#include "standard_template.h"

namespace pnv::commdlg {
namespace {

DWORD g_last_error = 0;
constexpr int kDrives = 26;
constexpr size_t kPathBuffer = 260;

// The current drive and every drive's current directory, put back for
// OFN_NOCHANGEDIR however the dialog ends.
class CurrentDirectories {
 public:
  CurrentDirectories() {
    m_drive = _getdrive();
    for (int d = 1; d <= kDrives; ++d) {
      char buffer[kPathBuffer];
      if (_getdcwd(static_cast<INT16>(d), buffer, sizeof buffer) != nullptr) m_folders[d - 1] = buffer;
    }
  }
  void restore() const {
    for (const std::string& folder : m_folders)
      if (!folder.empty()) _chdir(folder.c_str());
    _chdrive(static_cast<INT16>(m_drive));
  }

 private:
  int m_drive = 3;
  std::array<std::string, kDrives> m_folders;
};

// The template the run uses, and what has to be given back afterwards.
struct DialogTemplate {
  HGLOBAL block = 0;
  bool own = false;       // made here: freed here
  bool resource = false;  // loaded from the caller's resources
  HINSTANCE instance = 0;
  DWORD error = 0;
};

DialogTemplate find_template(const OPENFILENAME& r, bool save) {
  DialogTemplate t;
  if (r.Flags & OFN_ENABLETEMPLATEHANDLE) {
    // The caller's global block holds a compiled template.
    if (r.hInstance == 0 || GlobalSize(r.hInstance) == 0) t.error = CDERR_NOHINSTANCE;
    t.block = r.hInstance;
    return t;
  }
  if (r.Flags & OFN_ENABLETEMPLATE) {
    if (r.hInstance == 0) {
      t.error = CDERR_NOHINSTANCE;
      return t;
    }
    if (r.lpTemplateName == nullptr) {
      t.error = CDERR_NOTEMPLATE;
      return t;
    }
    const HRSRC found = FindResource(r.hInstance, r.lpTemplateName, RT_DIALOG);
    if (found == 0) {
      t.error = CDERR_FINDRESFAILURE;
      return t;
    }
    t.block = LoadResource(r.hInstance, found);
    if (t.block == 0) t.error = CDERR_LOADRESFAILURE;
    t.resource = true;
    t.instance = r.hInstance;
    return t;
  }
  t.block = template_block(standard_template(save, (r.Flags & OFN_ALLOWMULTISELECT) != 0));
  if (t.block == 0) t.error = CDERR_MEMALLOCFAILURE;
  t.own = true;
  return t;
}

void release(const DialogTemplate& t) {
  if (t.block == 0) return;
  if (t.own) GlobalFree(t.block);
  if (t.resource) FreeResource(t.block);
}

DWORD check_record(const OPENFILENAME* r) {
  if (r == nullptr) return CDERR_INITIALIZATION;
  if (r->lStructSize != sizeof(OPENFILENAME)) return CDERR_STRUCTSIZE;
  if ((r->Flags & OFN_ENABLEHOOK) && r->lpfnHook == nullptr) return CDERR_NOHOOK;
  if (r->lpstrFile == nullptr || r->nMaxFile == 0) return CDERR_INITIALIZATION;
  // The name the caller starts with must be one DOS could take.
  const std::string start = trim(std::string(r->lpstrFile, strnlen(r->lpstrFile, r->nMaxFile)));
  if (!start.empty() && !(r->Flags & OFN_NOVALIDATE)) {
    const std::string name = start.substr(name_offset(start));
    const bool patterns = has_wildcard(name);
    for (const std::string& entry : patterns ? split_patterns(name) : std::vector<std::string>{name})
      if (!is_valid_name(entry, patterns)) return FNERR_INVALIDFILENAME;
  }
  return 0;
}

BOOL run(OPENFILENAME* record, bool save) {
  g_last_error = check_record(record);
  if (g_last_error != 0) return FALSE;
  const DialogTemplate found = find_template(*record, save);
  if (found.error != 0) {
    g_last_error = found.error;
    release(found);
    return FALSE;
  }
  FileDialog fd;
  fd.record = record;
  fd.save = save;
  fd.messages = {RegisterWindowMessage(FILEOKSTRING), RegisterWindowMessage(LBSELCHSTRING),
                 RegisterWindowMessage(SHAREVISTRING), RegisterWindowMessage(HELPMSGSTRING)};
  const CurrentDirectories before;
  const int result = DialogBoxIndirectParam(found.instance, found.block, record->hwndOwner, file_dialog_procedure,
                                            reinterpret_cast<LPARAM>(&fd));
  forget_dialog(fd);
  release(found);
  if (record->Flags & OFN_NOCHANGEDIR) before.restore();
  if (result == -1) {
    g_last_error = CDERR_DIALOGFAILURE;
    return FALSE;
  }
  g_last_error = fd.error;
  return result == TRUE ? TRUE : FALSE;
}

}  // namespace
}  // namespace pnv::commdlg

using namespace pnv::commdlg;

extern "C" {

BOOL GetOpenFileName(OPENFILENAME FAR* record) noexcept {
  return pnv::guarded(BOOL{FALSE}, [&]() -> BOOL {
    try {
      return run(record, false);
    } catch (...) {
      g_last_error = CDERR_MEMALLOCFAILURE;
      throw;
    }
  });
}

BOOL GetSaveFileName(OPENFILENAME FAR* record) noexcept {
  return pnv::guarded(BOOL{FALSE}, [&]() -> BOOL {
    try {
      return run(record, true);
    } catch (...) {
      g_last_error = CDERR_MEMALLOCFAILURE;
      throw;
    }
  });
}

INT16 GetFileTitle(LPCSTR file, LPSTR buffer, WORD size) noexcept {
  return pnv::guarded(INT16{-1}, [&]() -> INT16 {
    if (file == nullptr) return -1;
    const std::string path(file);
    const std::string name = path.substr(name_offset(path));
    if (!is_valid_name(name, false) || name == "." || name == "..") return -1;
    if (buffer == nullptr || size < name.size() + 1) return static_cast<INT16>(name.size() + 1);
    copy_bounded(buffer, size, name);
    return 0;
  });
}

DWORD CommDlgExtendedError(void) noexcept { return g_last_error; }

}  // extern "C"

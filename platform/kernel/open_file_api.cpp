// OpenFile: the one call that creates, opens, tests, parses and deletes files
// and keeps the full name in the caller's record for a later reopen.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "drive_map.h"
#include "export_guard.h"
#include "files_dos_time.h"
#include "files_table.h"
#include "kernel_files.h"

// Hosts keep this record in their own data; its layout is the DOS one.
static_assert(sizeof(OFSTRUCT) == 136);

namespace pnv::kernel {
namespace {

HFILE fail(LPOFSTRUCT record, DosError error) {
  record->nErrCode = static_cast<UINT>(error);
  return HFILE_ERROR;
}

FileAccess access_of(UINT style) {
  if (style & OF_CREATE) return FileAccess::kReadWrite;  // DOS creates files open for both
  switch (style & 0x0003) {
    case OF_WRITE:
      return FileAccess::kWrite;
    case OF_READWRITE:
      return FileAccess::kReadWrite;
    default:
      return FileAccess::kRead;
  }
}

// A bare name that is not being created is looked for in the current
// directory, the Windows directory and the system directory, in that order.
ResolvedPath locate(const std::string& name, UINT style) {
  ResolvedPath here = resolve_dos_path(name);
  if (!here.bare_name || here.exists || (style & (OF_CREATE | OF_PARSE))) return here;
  for (DosPath folder : {windows_directory(), system_directory()}) {
    folder.parts.push_back(name);
    HostPath host = map_to_host(folder);
    if (host.error == DosError::kNone && host.exists) {
      ResolvedPath found;
      found.dos = std::move(folder);
      found.host = std::move(host.host);
      found.exists = true;
      return found;
    }
  }
  return here;
}

// The file's date and time words go into the record's reserved bytes.
void record_times(LPOFSTRUCT record, const std::filesystem::path& host) {
  struct stat info {};
  if (::stat(host.c_str(), &info) != 0) return;
  const DosDateTime words = dos_date_time_from_host(info.st_mtime);
  record->reserved[0] = LOBYTE(words.date);
  record->reserved[1] = HIBYTE(words.date);
  record->reserved[2] = LOBYTE(words.time);
  record->reserved[3] = HIBYTE(words.time);
}

HFILE delete_file(LPOFSTRUCT record, const ResolvedPath& path) {
  if (!path.exists) return fail(record, DosError::kFileNotFound);
  struct stat info {};
  if (::lstat(path.host.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return fail(record, DosError::kAccessDenied);
  if (::unlink(path.host.c_str()) != 0) return fail(record, dos_error_from_errno(errno));
  return 1;
}

HFILE open_file(LPOFSTRUCT record, const ResolvedPath& path, UINT style) {
  const bool create = (style & OF_CREATE) != 0;
  if (!create && !path.exists) return fail(record, DosError::kFileNotFound);
  const OpenResult opened = open_host_file(path.host, access_of(style), create);
  if (opened.error != DosError::kNone) return fail(record, opened.error);
  record_times(record, path.host);
  if (style & OF_EXIST) close_handle(opened.handle);
  return opened.handle;
}

}  // namespace
}  // namespace pnv::kernel

using namespace pnv::kernel;

extern "C" HFILE OpenFile(LPCSTR file_name, LPOFSTRUCT record, UINT style) noexcept {
  return pnv::guarded(HFILE_ERROR, [&]() -> HFILE {
    if (!record) return HFILE_ERROR;
    // Read the name before the record is written: with OF_REOPEN it is the record's own.
    std::string name;
    if (style & OF_REOPEN)
      name.assign(record->szPathName, strnlen(record->szPathName, OFS_MAXPATHNAME));
    else if (file_name)
      name = file_name;
    record->cBytes = sizeof(OFSTRUCT);
    record->fFixedDisk = 1;
    record->nErrCode = 0;

    const ResolvedPath path = locate(name, style);
    if (path.error != DosError::kNone) return fail(record, path.error);
    const std::string full = path.dos.text();
    if (full.size() >= OFS_MAXPATHNAME || path.dos.is_root()) return fail(record, DosError::kPathNotFound);
    std::memset(record->szPathName, 0, OFS_MAXPATHNAME);
    std::memcpy(record->szPathName, full.data(), full.size());

    if (style & OF_PARSE) return 0;
    if (style & OF_DELETE) return delete_file(record, path);
    return open_file(record, path, style);
  });
}

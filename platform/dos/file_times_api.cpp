// File date and time words of open files, and the file status of a path.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

#include "dos.h"
#include "drive_map.h"
#include "export_guard.h"
#include "files_dos_time.h"
#include "files_table.h"
#include "kernel_files.h"

using namespace pnv;

extern "C" {

UINT _dos_getftime(HFILE file, WORD FAR* date, WORD FAR* time) noexcept {
  return pnv::guarded(0, [&]() -> UINT {
    const std::optional<int> fd = kernel::descriptor_of(file);
    struct stat info {};
    if (!fd || ::fstat(*fd, &info) != 0) return PNV_DOS_INVALID_HANDLE;
    const kernel::DosDateTime words = kernel::dos_date_time_from_host(info.st_mtime);
    if (date) *date = words.date;
    if (time) *time = words.time;
    return 0;
  });
}

UINT _dos_setftime(HFILE file, WORD date, WORD time) noexcept {
  return pnv::guarded(PNV_DOS_ACCESS_DENIED, [&]() -> UINT {
    const std::optional<int> fd = kernel::descriptor_of(file);
    if (!fd) return PNV_DOS_INVALID_HANDLE;
    const std::time_t when = kernel::host_time_from_dos({date, time});
    if (when < 0) return PNV_DOS_ACCESS_DENIED;
    const timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
    return ::futimens(*fd, times) == 0 ? 0 : PNV_DOS_ACCESS_DENIED;
  });
}

UINT PnvGetFileStatus(LPCSTR path, PNV_FILE_STATUS FAR* status) noexcept {
  return pnv::guarded(0, [&]() -> UINT {
    if (!path || !status) return PNV_DOS_FILE_NOT_FOUND;
    const kernel::ResolvedPath resolved = kernel::resolve_dos_path(path);
    if (resolved.error != kernel::DosError::kNone) return static_cast<UINT>(resolved.error);
    if (!resolved.exists) return PNV_DOS_FILE_NOT_FOUND;
    struct stat info {};
    if (::stat(resolved.host.c_str(), &info) != 0) return PNV_DOS_FILE_NOT_FOUND;
    const kernel::DosDateTime words = kernel::dos_date_time_from_host(info.st_mtime);
    const bool folder = S_ISDIR(info.st_mode);
    status->attributes = static_cast<BYTE>((folder ? _A_SUBDIR : _A_ARCH) | ((info.st_mode & S_IWUSR) ? 0 : _A_RDONLY));
    status->date = words.date;
    status->time = words.time;
    status->size = folder ? 0 : static_cast<DWORD>(std::min<off_t>(info.st_size, UINT32_MAX));
    status->modified = static_cast<DWORD>(info.st_mtime);
    return 0;
  });
}

}  // extern "C"

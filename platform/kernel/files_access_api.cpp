// Handle-based file access: _lopen, _lcreat, _lread, _lwrite, _llseek, _lclose
// and the 32-bit _hread and _hwrite.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "drive_map.h"
#include "export_guard.h"
#include "files_table.h"
#include "kernel_files.h"

namespace pnv::kernel {
namespace {

constexpr LONG kError = -1;

std::optional<FileAccess> access_from_mode(INT16 mode) {
  switch (mode & 0x0003) {
    case READ:
      return FileAccess::kRead;
    case WRITE:
      return FileAccess::kWrite;
    case READ_WRITE:
      return FileAccess::kReadWrite;
    default:
      return std::nullopt;
  }
}

HFILE open_dos_path(LPCSTR path, FileAccess access, bool create) {
  if (!path) return HFILE_ERROR;
  const ResolvedPath resolved = resolve_dos_path(path);
  if (resolved.error != DosError::kNone || resolved.dos.is_root()) return HFILE_ERROR;
  const OpenResult opened = open_host_file(resolved.host, access, create);
  return opened.error == DosError::kNone ? opened.handle : HFILE_ERROR;
}

// Reads until count bytes or the end of the file.
LONG read_fully(int fd, char* buffer, LONG count) {
  LONG done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, buffer + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return done > 0 ? done : kError;
    if (n == 0) break;
    done += static_cast<LONG>(n);
  }
  return done;
}

// A full disk shows as a short count, not as an error, as under DOS.
LONG write_fully(int fd, const char* buffer, LONG count) {
  LONG done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd, buffer + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return (done > 0 || (n < 0 && errno == ENOSPC)) ? done : kError;
    done += static_cast<LONG>(n);
  }
  return done;
}

// DOS cuts a file at the current position when asked to write nothing.
LONG truncate_here(int fd) {
  const off_t here = ::lseek(fd, 0, SEEK_CUR);
  if (here < 0 || ::ftruncate(fd, here) != 0) return kError;
  return 0;
}

}  // namespace
}  // namespace pnv::kernel

using namespace pnv::kernel;

extern "C" {

HFILE _lopen(LPCSTR path, INT16 access) noexcept {
  return pnv::guarded(HFILE_ERROR, [&]() -> HFILE {
    const std::optional<FileAccess> mode = access_from_mode(access);
    return mode ? open_dos_path(path, *mode, false) : HFILE_ERROR;
  });
}

HFILE _lcreat(LPCSTR path, INT16 attribute) noexcept {
  return pnv::guarded(HFILE_ERROR, [&]() -> HFILE {
    const HFILE handle = open_dos_path(path, FileAccess::kReadWrite, true);
    if (handle != HFILE_ERROR && (attribute & 0x0001)) {
      if (const std::optional<int> fd = descriptor_of(handle)) ::fchmod(*fd, 0444);
    }
    return handle;
  });
}

LONG _hread(HFILE file, void FAR* buffer, LONG count) noexcept {
  return pnv::guarded(kError, [&]() -> LONG {
    const std::optional<int> fd = descriptor_of(file);
    if (!fd || count < 0 || (!buffer && count > 0)) return kError;
    return read_fully(*fd, static_cast<char*>(buffer), count);
  });
}

LONG _hwrite(HFILE file, const void FAR* buffer, LONG count) noexcept {
  return pnv::guarded(kError, [&]() -> LONG {
    const std::optional<int> fd = descriptor_of(file);
    if (!fd || count < 0 || (!buffer && count > 0)) return kError;
    if (count == 0) return truncate_here(*fd);
    return write_fully(*fd, static_cast<const char*>(buffer), count);
  });
}

UINT _lread(HFILE file, void FAR* buffer, UINT count) noexcept {
  return pnv::guarded(static_cast<UINT>(HFILE_ERROR), [&]() -> UINT {
    const LONG n = _hread(file, buffer, count);
    return n < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(n);
  });
}

UINT _lwrite(HFILE file, const void FAR* buffer, UINT count) noexcept {
  return pnv::guarded(static_cast<UINT>(HFILE_ERROR), [&]() -> UINT {
    const LONG n = _hwrite(file, buffer, count);
    return n < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(n);
  });
}

LONG _llseek(HFILE file, LONG offset, INT16 origin) noexcept {
  return pnv::guarded(kError, [&]() -> LONG {
    const std::optional<int> fd = descriptor_of(file);
    if (!fd) return kError;
    int whence = SEEK_SET;
    switch (origin) {
      case 0:
        whence = SEEK_SET;
        break;
      case 1:
        whence = SEEK_CUR;
        break;
      case 2:
        whence = SEEK_END;
        break;
      default:
        return kError;
    }
    const off_t position = ::lseek(*fd, offset, whence);
    if (position < 0 || position > INT32_MAX) return kError;
    return static_cast<LONG>(position);
  });
}

HFILE _lclose(HFILE file) noexcept {
  return pnv::guarded(HFILE_ERROR, [&]() -> HFILE { return close_handle(file) ? 0 : HFILE_ERROR; });
}

}  // extern "C"

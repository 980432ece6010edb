// The process's DOS file handles.
#include "files_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

namespace pnv::kernel {
namespace {

// DOS reserves 0 to 4 for the standard devices; Windows 3.1 lets a task
// raise its limit to 255 handles.
constexpr HFILE kFirstHandle = 5;
constexpr HFILE kHandleLimit = 255;

struct HandleTable {
  std::mutex mutex;
  std::vector<int> descriptors = std::vector<int>(kHandleLimit, -1);
};

HandleTable& table() {
  static HandleTable* t = new HandleTable;
  return *t;
}

int open_flags(FileAccess access, bool create) {
  int flags = O_CLOEXEC;
  switch (access) {
    case FileAccess::kRead:
      flags |= O_RDONLY;
      break;
    case FileAccess::kWrite:
      flags |= O_WRONLY;
      break;
    case FileAccess::kReadWrite:
      flags |= O_RDWR;
      break;
  }
  if (create) flags |= O_CREAT | O_TRUNC;
  return flags;
}

}  // namespace

DosError dos_error_from_errno(int error) {
  switch (error) {
    case ENOENT:
      return DosError::kFileNotFound;
    case ENOTDIR:
      return DosError::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return DosError::kTooManyOpenFiles;
    case EBADF:
      return DosError::kInvalidHandle;
    default:
      return DosError::kAccessDenied;
  }
}

namespace {

// The DOS read-only attribute is the owner's write bit; it holds for every
// user, as the attribute did, even for one the host would let through.
bool read_only(const std::filesystem::path& host) {
  struct stat info {};
  return ::stat(host.c_str(), &info) == 0 && S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR);
}

}  // namespace

OpenResult open_host_file(const std::filesystem::path& host, FileAccess access, bool create) {
  if ((create || access != FileAccess::kRead) && read_only(host)) return {0, DosError::kAccessDenied};
  const int fd = ::open(host.c_str(), open_flags(access, create), 0666);
  if (fd < 0) return {0, dos_error_from_errno(errno)};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {  // DOS opens files only
    ::close(fd);
    return {0, DosError::kAccessDenied};
  }
  HandleTable& t = table();
  std::lock_guard guard(t.mutex);
  for (HFILE h = kFirstHandle; h < kHandleLimit; ++h) {
    if (t.descriptors[h] < 0) {
      t.descriptors[h] = fd;
      return {h, DosError::kNone};
    }
  }
  ::close(fd);
  return {0, DosError::kTooManyOpenFiles};
}

std::optional<int> descriptor_of(HFILE handle) {
  HandleTable& t = table();
  std::lock_guard guard(t.mutex);
  if (handle >= kHandleLimit || t.descriptors[handle] < 0) return std::nullopt;
  return t.descriptors[handle];
}

bool close_handle(HFILE handle) {
  int fd = -1;
  {
    HandleTable& t = table();
    std::lock_guard guard(t.mutex);
    if (handle >= kHandleLimit || t.descriptors[handle] < 0) return false;
    fd = t.descriptors[handle];
    t.descriptors[handle] = -1;
  }
  return ::close(fd) == 0;
}

DWORD open_handle_count() {
  HandleTable& t = table();
  std::lock_guard guard(t.mutex);
  DWORD count = 0;
  for (int fd : t.descriptors) count += fd >= 0 ? 1 : 0;
  return count;
}

}  // namespace pnv::kernel

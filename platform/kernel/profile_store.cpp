// Replacing a settings file as a whole.
#include "profile_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace pnv::kernel {
namespace {

// Beside the file, so that the rename stays on one file system; the leading
// dot and the long name keep it out of every DOS listing.
std::filesystem::path scratch_name(const std::filesystem::path& host) {
  static std::atomic<unsigned> counter{0};
  std::string name = "." + host.filename().string() + ".new-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return host.parent_path() / name;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool replace_file(const std::filesystem::path& host, std::string_view bytes, struct stat& written) {
  const std::filesystem::path scratch = scratch_name(host);
  const int fd = ::open(scratch.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat old {};
  bool ok = true;
  if (::stat(host.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && write_all(fd, bytes) && ::fsync(fd) == 0;
  ok = ok && ::rename(scratch.c_str(), host.c_str()) == 0;
  // After the rename the descriptor's status is the one the path now has
  // (a failed fstat only costs the cache one extra read later).
  if (ok && ::fstat(fd, &written) != 0) written = {};
  ::close(fd);
  if (!ok) {
    ::unlink(scratch.c_str());
    return false;
  }
  sync_folder(host.parent_path());
  return true;
}

FolderWriteLock::FolderWriteLock(const std::filesystem::path& folder) {
  m_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_fd < 0) return;
  while (::flock(m_fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    ::close(m_fd);
    m_fd = -1;
    return;
  }
}

// Closing the descriptor lets the lock go (and so does the death of the
// process that held it).
FolderWriteLock::~FolderWriteLock() {
  if (m_fd >= 0) ::close(m_fd);
}

}  // namespace pnv::kernel

// Replacing a settings file as a whole.
#include "profile_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace pnv::kernel {
namespace {

// Scratch files lie beside the file, so that the rename stays on one file
// system; the leading dot and the long name keep them out of every DOS
// listing. The name is the prefix, the writer's process id and a count.
std::string scratch_prefix(const std::filesystem::path& host) { return "." + host.filename().string() + ".new-"; }

std::filesystem::path scratch_name(const std::filesystem::path& host) {
  static std::atomic<unsigned> counter{0};
  return host.parent_path() /
         (scratch_prefix(host) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
}

bool is_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// What follows the prefix in a scratch file's name: "pid-count".
bool is_scratch_tail(std::string_view tail) {
  const size_t dash = tail.find('-');
  return dash != std::string_view::npos && is_digits(tail.substr(0, dash)) && is_digits(tail.substr(dash + 1));
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int lock_file(int fd, int how) {
  int rc;
  while ((rc = ::flock(fd, how)) != 0 && errno == EINTR) {
  }
  return rc;
}

// A writer holds a lock on its scratch file from just after creating it
// until it has renamed it over the settings file. A scratch file that can be
// locked is one whose writer died (a kill in the middle of a write), and is
// removed; one that is held, or cannot be locked at all, is left alone.
void remove_stale_scratch_files(const std::filesystem::path& host) {
  const std::filesystem::path folder = host.parent_path();
  const std::string prefix = scratch_prefix(host);  // before the folder is open: nothing below may throw
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  const int dir_fd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || !is_scratch_tail(name.substr(prefix.size()))) continue;
    const int fd = ::openat(dir_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {
    }, there{};
    // Still the same file under that name once locked: its writer did not
    // get to rename it meanwhile.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && lock_file(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dir_fd, entry->d_name, &there, AT_SYMLINK_NOFOLLOW) == 0 && same_file(held, there))
      ::unlinkat(dir_fd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// A new scratch file, locked. A remover that opened it before the lock was
// taken may have removed it; then it is no longer under its name, and
// another is made. A name left by a dead process of the same id is skipped.
int open_scratch(const std::filesystem::path& host, std::filesystem::path& scratch) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    scratch = scratch_name(host);
    const int fd = ::open(scratch.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    struct stat mine {
    }, there{};
    // Where locks are not to be had, no remover can take the file either.
    const bool locked = lock_file(fd, LOCK_EX) == 0;
    if (!locked || (::fstat(fd, &mine) == 0 && ::lstat(scratch.c_str(), &there) == 0 && same_file(mine, there)))
      return fd;
    ::close(fd);
  }
  return -1;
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
  remove_stale_scratch_files(host);
  std::filesystem::path scratch;
  const int fd = open_scratch(host, scratch);
  if (fd < 0) return false;
  struct stat old {};
  bool ok = true;
  if (::stat(host.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && write_all(fd, bytes) && ::fsync(fd) == 0;
  ok = ok && ::rename(scratch.c_str(), host.c_str()) == 0;
  // After the rename the descriptor's status is the one the path now has
  // (a failed fstat only costs the cache one extra read later).
  if (ok && ::fstat(fd, &written) != 0) written = {};
  if (!ok) ::unlink(scratch.c_str());  // while it is still held
  ::close(fd);
  if (!ok) return false;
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

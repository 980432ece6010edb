// The cache of parsed settings files.
#include "profile_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <list>
#include <mutex>
#include <string>

namespace pnv::kernel {
namespace {

// A handful of files is all a suite program reads; more are simply read again.
constexpr size_t kCachedFiles = 16;

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  bool exists = false;

  bool operator==(const Identity& o) const {
    return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

Identity identity_of(const struct stat& info) {
  return Identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim, true};
}

struct Cached {
  std::string host;
  Identity identity;
  std::shared_ptr<const ProfileDocument> doc;
};

struct Cache {
  std::mutex mutex;
  std::list<Cached> entries;  // most recently used first
};

Cache& cache() {
  static Cache* c = new Cache;
  return *c;
}

std::atomic<unsigned long> g_parses{0};

enum class ReadResult { kRead, kMissing, kFailed };

// Reads the whole file through one descriptor so that the bytes and the
// identity belong to the same file even if it is replaced meanwhile.
ReadResult read_file(const std::filesystem::path& host, std::string& bytes, Identity& identity) {
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kFailed;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (ok) {
    identity = identity_of(info);
    char chunk[65536];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ok = false;
      if (n <= 0) break;
      bytes.append(chunk, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return ok ? ReadResult::kRead : ReadResult::kFailed;
}

void put(Cache& c, Cached entry) {
  for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
    if (it->host == entry.host) {
      c.entries.erase(it);
      break;
    }
  }
  c.entries.push_front(std::move(entry));
  if (c.entries.size() > kCachedFiles) c.entries.pop_back();
}

}  // namespace

std::shared_ptr<const ProfileDocument> load_profile(const std::filesystem::path& host, const struct stat* seen) {
  Cache& c = cache();
  struct stat info {};
  const bool plain = seen && S_ISREG(seen->st_mode);  // not a link: stat would say the same
  if (plain) info = *seen;
  if ((plain || ::stat(host.c_str(), &info) == 0) && S_ISREG(info.st_mode)) {
    const Identity now = identity_of(info);
    std::lock_guard guard(c.mutex);
    for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
      if (it->host != host.native() || !(it->identity == now)) continue;
      c.entries.splice(c.entries.begin(), c.entries, it);
      return it->doc;
    }
  }
  std::string bytes;
  Identity identity;
  switch (read_file(host, bytes, identity)) {
    case ReadResult::kMissing:
      return std::make_shared<const ProfileDocument>();
    case ReadResult::kFailed:
      return nullptr;
    case ReadResult::kRead:
      break;
  }
  auto doc = std::make_shared<const ProfileDocument>(ProfileDocument::parse(bytes));
  ++g_parses;
  std::lock_guard guard(c.mutex);
  put(c, Cached{host.string(), identity, doc});
  return doc;
}

void remember_profile(const std::filesystem::path& host, std::shared_ptr<const ProfileDocument> doc,
                      const struct stat& written) {
  Cache& c = cache();
  std::lock_guard guard(c.mutex);
  put(c, Cached{host.string(), identity_of(written), std::move(doc)});
}

void forget_all_profiles() {
  Cache& c = cache();
  std::lock_guard guard(c.mutex);
  c.entries.clear();
}

unsigned long profile_parse_count() { return g_parses.load(); }

}  // namespace pnv::kernel

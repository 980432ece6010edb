// Reading a host folder's entries over opendir and readdir.
#include "host_directory.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace pnv::kernel {

HostDirectory::HostDirectory(const std::filesystem::path& folder) : m_dir(::opendir(folder.c_str())) {
  m_failed = m_dir == nullptr;
}

HostDirectory::~HostDirectory() {
  if (m_dir) ::closedir(m_dir);
}

std::string_view HostDirectory::next() {
  if (!m_dir || m_failed) return {};
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(m_dir);
    if (!entry) {
      m_failed = errno != 0;
      return {};
    }
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") return name;
  }
}

bool HostDirectory::is_directory(std::string_view name) const {
  if (!m_dir || name.empty() || name.size() >= NAME_MAX + 1) return false;
  char copy[NAME_MAX + 1];
  std::memcpy(copy, name.data(), name.size());
  copy[name.size()] = 0;
  struct stat st {};
  return ::fstatat(::dirfd(m_dir), copy, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace pnv::kernel

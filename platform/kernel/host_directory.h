// Reading a host folder's entries.
//
// The listing runs over opendir and readdir, not std::filesystem's
// directory iterators: libstdc++ builds their entries inside frames that may
// not throw, so an allocation that fails there ends the process instead of
// reaching the export's guard. Here nothing is allocated while an entry is
// read; what the caller allocates with a name throws as usual, and the
// folder is closed on the way out.
#pragma once

#include <dirent.h>

#include <filesystem>
#include <string_view>

namespace pnv::kernel {

class HostDirectory {
 public:
  explicit HostDirectory(const std::filesystem::path& folder);
  ~HostDirectory();
  HostDirectory(const HostDirectory&) = delete;
  HostDirectory& operator=(const HostDirectory&) = delete;

  // The next entry's name, without "." and ".."; empty at the end of the
  // folder or when it cannot be read further. The name stays valid until the
  // next call.
  std::string_view next();
  // True when the listing stopped on an error rather than at its end (or
  // never opened).
  bool failed() const { return m_failed; }
  // Whether the entry just read is a folder, following a link as a path
  // through it would.
  bool is_directory(std::string_view name) const;

 private:
  DIR* m_dir = nullptr;
  bool m_failed = false;
};

}  // namespace pnv::kernel

// Replacing a settings file as a whole, so that a crash at any moment leaves
// either the old file or the new one.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace pnv::kernel {

// Writes bytes to a new file beside host, flushes it to the disk, renames it
// over host and flushes the folder; written gets the new file's status.
// The old file's permissions carry over. Scratch files that writers killed
// in the middle of this left beside host are removed first.
bool replace_file(const std::filesystem::path& host, std::string_view bytes, struct stat& written);

// Holds the folder of a settings file for one read-modify-write, so that
// programs writing the same file at once do not lose each other's changes.
// A folder that cannot be locked is written without the lock.
class FolderWriteLock {
 public:
  explicit FolderWriteLock(const std::filesystem::path& folder);
  ~FolderWriteLock();
  FolderWriteLock(const FolderWriteLock&) = delete;
  FolderWriteLock& operator=(const FolderWriteLock&) = delete;

 private:
  int m_fd = -1;
};

}  // namespace pnv::kernel

// The process's DOS file handles: 16-bit numbers over host descriptors.
#pragma once

#include <filesystem>
#include <optional>

#include "drive_map.h"
#include "wintypes.h"

namespace pnv::kernel {

enum class FileAccess { kRead, kWrite, kReadWrite };

struct OpenResult {
  HFILE handle = 0;
  DosError error = DosError::kNone;
};

// Opens (or with create, creates or truncates) a host file and gives it the
// lowest free handle from 5 up, as DOS does.
OpenResult open_host_file(const std::filesystem::path& host, FileAccess access, bool create);
// The host descriptor of an open handle.
std::optional<int> descriptor_of(HFILE handle);
bool close_handle(HFILE handle);
DWORD open_handle_count();

// The host error of a failed call as a DOS error.
DosError dos_error_from_errno(int error);

}  // namespace pnv::kernel

// Replacing a settings file as a whole, so that a crash at any moment leaves
// either the old file or the new one.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace pnv::kernel {

// Writes bytes to a new file beside host, flushes it to the disk, renames it
// over host and flushes the folder; written gets the new file's status.
// The old file's permissions carry over.
bool replace_file(const std::filesystem::path& host, std::string_view bytes, struct stat& written);

}  // namespace pnv::kernel

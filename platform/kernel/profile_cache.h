// Parsed settings files kept in memory, keyed by the host file's identity
// and modification time, so that reading an unchanged file costs one stat.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "profile_document.h"

namespace pnv::kernel {

// The file as it is now: from memory when its identity, size and times are
// those of the cached copy, else read and parsed. A missing
// file reads as an empty document, one that is there but cannot be read as
// nullptr (a write must then leave it alone).
// seen, when given, is the status lstat gave of host just now: for a plain
// file it is what stat would say, and saves asking again.
std::shared_ptr<const ProfileDocument> load_profile(const std::filesystem::path& host,
                                                    const struct stat* seen = nullptr);
// Records what a write just put on disk, with the status of the file it
// wrote (taken from its descriptor after the rename).
void remember_profile(const std::filesystem::path& host, std::shared_ptr<const ProfileDocument> doc,
                      const struct stat& written);
void forget_all_profiles();
unsigned long profile_parse_count();

}  // namespace pnv::kernel

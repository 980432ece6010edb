// A fresh folder for one fuzzing process, removed again at exit. It lies in
// /dev/shm where there is one: the readers under test flush every write to
// the disk and open files by path, which in memory costs next to nothing.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pnv::fuzz {

// Made on first use; every later call answers the same folder.
inline const std::filesystem::path& fresh_scratch_folder() {
  static std::string folder;
  if (folder.empty()) {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    folder = (base / "pnv-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
  }
  static const std::filesystem::path path = folder;
  return path;
}

}  // namespace pnv::fuzz

// A fresh machine root for one fuzzing process, removed again at exit. It
// lies in /dev/shm where there is one: readers under test flush every write
// to the disk, which costs nothing in memory.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kernel_files.h"
#include "testsupport.h"

namespace pnv::fuzz {

// Sets up the root on first use and answers the host path of dos_name in it.
inline std::string host_path_in_fresh_root(const char* dos_name) {
  static std::string root;
  if (root.empty()) {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    root = (base / "pnv-fuzz-XXXXXX").string();
    if (!mkdtemp(root.data())) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(root, ignored);
    });
    PnvTestSetMachineRoot(root.c_str());
  }
  char host[1024];
  if (!PnvHostPathOf(dos_name, host, sizeof host)) std::abort();
  return host;
}

}  // namespace pnv::fuzz

// The machine root of one fuzzing process: a fresh folder in memory (see
// fuzz_scratch_folder.h), so that the file-reading targets run at the speed
// of their parsers rather than of the disk.
#pragma once

#include <cstdlib>
#include <string>

#include "fuzz_scratch_folder.h"
#include "kernel_files.h"
#include "testsupport.h"

namespace pnv::fuzz {

// Sets up the root on first use and answers the host path of dos_name in it.
inline std::string host_path_in_fresh_root(const char* dos_name) {
  static const bool ready = [] {
    PnvTestSetMachineRoot(fresh_scratch_folder().c_str());
    return true;
  }();
  (void)ready;
  char host[1024];
  if (!PnvHostPathOf(dos_name, host, sizeof host)) std::abort();
  return host;
}

}  // namespace pnv::fuzz

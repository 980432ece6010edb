// Test support of the file layer: a machine root per test, open handles.
#include "drive_map.h"
#include "export_guard.h"
#include "files_table.h"
#include "profile_cache.h"
#include "testsupport.h"

extern "C" {

void PnvTestSetMachineRoot(const char* host_folder) noexcept {
  pnv::guarded([&] {
    pnv::kernel::force_root_for_tests(host_folder ? host_folder : "");
    pnv::kernel::forget_all_profiles();
  });
}

DWORD PnvOpenFileCount(void) noexcept { return pnv::kernel::open_handle_count(); }

}  // extern "C"

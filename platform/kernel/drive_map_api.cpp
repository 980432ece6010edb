// The drive map's exported entry points for host programs.
#include <cstring>

#include "drive_map.h"
#include "export_guard.h"
#include "kernel_files.h"

extern "C" {

BOOL PnvSetMachineRoot(const char* host_folder) noexcept {
  return pnv::guarded(FALSE,
                      [&]() -> BOOL { return host_folder && pnv::kernel::set_host_root(host_folder) ? TRUE : FALSE; });
}

UINT PnvHostPathOf(LPCSTR dos_path, char* buffer, UINT size) noexcept {
  return pnv::guarded(0, [&]() -> UINT {
    if (!dos_path || !buffer || size == 0) return 0;
    const pnv::kernel::ResolvedPath resolved = pnv::kernel::resolve_dos_path(dos_path);
    if (resolved.error != pnv::kernel::DosError::kNone) return 0;
    const std::string host = resolved.host.string();
    if (host.size() >= size) return 0;
    std::memcpy(buffer, host.c_str(), host.size() + 1);
    return static_cast<UINT>(host.size());
  });
}

}  // extern "C"

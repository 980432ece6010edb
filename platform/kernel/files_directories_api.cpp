// GetWindowsDirectory and GetSystemDirectory.
#include <cstring>

#include "drive_map.h"
#include "export_guard.h"
#include "kernel_files.h"

namespace {

UINT copy_directory(const pnv::kernel::DosPath& folder, LPSTR buffer, UINT size) {
  const std::string text = folder.text();
  const UINT length = static_cast<UINT>(text.size());
  if (!buffer || size <= length) return static_cast<UINT>(length + 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return length;
}

}  // namespace

extern "C" {

UINT GetWindowsDirectory(LPSTR buffer, UINT size) noexcept {
  return pnv::guarded(0, [&]() -> UINT { return copy_directory(pnv::kernel::windows_directory(), buffer, size); });
}

UINT GetSystemDirectory(LPSTR buffer, UINT size) noexcept {
  return pnv::guarded(0, [&]() -> UINT { return copy_directory(pnv::kernel::system_directory(), buffer, size); });
}

}  // extern "C"

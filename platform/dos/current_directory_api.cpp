// Drives and current directories of the process.
#include <cstring>
#include <string>

#include "dos.h"
#include "drive_map.h"
#include "export_guard.h"

using namespace pnv;

namespace {

char* copy_path(const kernel::DosPath& path, char* buffer, INT16 size) {
  if (!buffer || size <= 0) return nullptr;
  const std::string text = path.text();  // only a drive's root ends in a backslash
  if (text.size() + 1 > static_cast<size_t>(size)) return nullptr;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return buffer;
}

}  // namespace

extern "C" {

INT16 _getdrive(void) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return static_cast<INT16>(kernel::current_drive() - 'A' + 1); });
}

INT16 _chdrive(INT16 drive) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 {
    if (drive < 1 || drive > 26) return -1;
    return kernel::set_current_drive(static_cast<char>('A' + drive - 1)) ? 0 : -1;
  });
}

char FAR* _getcwd(char FAR* buffer, INT16 size) noexcept {
  return pnv::guarded(nullptr, [&]() -> char FAR* {
    return copy_path(kernel::current_directory(kernel::current_drive()), buffer, size);
  });
}

char FAR* _getdcwd(INT16 drive, char FAR* buffer, INT16 size) noexcept {
  return pnv::guarded(nullptr, [&]() -> char FAR* {
    if (drive == 0) return _getcwd(buffer, size);
    if (drive < 1 || drive > 26) return nullptr;
    const char letter = static_cast<char>('A' + drive - 1);
    if (!kernel::drive_exists(letter)) return nullptr;
    return copy_path(kernel::current_directory(letter), buffer, size);
  });
}

INT16 _chdir(LPCSTR path) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 {
    if (!path) return -1;
    return kernel::set_current_directory(path) == kernel::DosError::kNone ? 0 : -1;
  });
}

}  // extern "C"

#include "bounded_text.h"

#include "kernel.h"
#include "settings_state.h"

namespace pnv::utl::settings {

bool append_backslash(char* text, INT16 size) {
  if (ends_in_backslash(text)) return true;
  return append_bounded(text, "\\", size);
}

INT16 copy_upper(const char* text, char* buffer, INT16 size) {
  if (size < 1) return 0;
  lstrcpyn(buffer, text, size);
  AnsiUpper(buffer);
  return lstrlen(buffer);
}

bool compose_path(char* path, const char* directory, const char* name) {
  const bool whole = lstrlen(directory) < kPathSize;
  lstrcpyn(path, directory, kPathSize);
  const bool fits = whole && append_backslash(path, kPathSize) && append_bounded(path, name, kPathSize);
  AnsiUpper(path);
  return fits;
}

}  // namespace pnv::utl::settings

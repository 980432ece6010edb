// Copying and measuring zero-terminated strings.
#include <cstring>

#include "export_guard.h"
#include "kernel.h"

extern "C" {

LPSTR lstrcpy(LPSTR dest, LPCSTR src) noexcept {
  // memmove: callers shift text within one buffer.
  std::memmove(dest, src, std::strlen(src) + 1);
  return dest;
}

LPSTR lstrcpyn(LPSTR dest, LPCSTR src, INT16 max_length) noexcept {
  if (max_length <= 0) return dest;
  const size_t limit = static_cast<size_t>(max_length) - 1;
  size_t length = 0;
  while (length < limit && src[length] != '\0') ++length;
  std::memmove(dest, src, length);
  dest[length] = '\0';
  return dest;
}

LPSTR lstrcat(LPSTR dest, LPCSTR src) noexcept {
  lstrcpy(dest + std::strlen(dest), src);
  return dest;
}

INT16 lstrlen(LPCSTR text) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    if (text == nullptr) return 0;
    // Strings of the 16-bit world never reach 32 KB; the width is the caller's.
    return static_cast<INT16>(std::strlen(text));
  });
}

}  // extern "C"

#include "path_text.h"

#include "kernel.h"

namespace pnv::utl {

bool ends_in_backslash(const char* text) {
  if (*text == '\0') return false;
  return *AnsiPrev(text, text + lstrlen(text)) == '\\';
}

bool append_bounded(char* text, const char* tail, int size) {
  const int used = lstrlen(text);
  const int room = size - used;  // bytes left, the terminator's included
  if (room <= 1) return *tail == '\0';
  lstrcpyn(text + used, tail, static_cast<INT16>(room));
  return lstrlen(tail) < room;
}

}  // namespace pnv::utl

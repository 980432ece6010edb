// Copying a result into a caller's destination of a given capacity.
#pragma once

#include <cstring>
#include <string_view>

#include "wintypes.h"

namespace pnv::utl::format {

// At most size - 1 characters and a zero; nothing for size 0 or no
// destination.
inline void copy_to_destination(std::string_view text, LPSTR destination, WORD size) {
  if (destination == nullptr || size == 0) return;
  const size_t n = text.size() < size - 1u ? text.size() : size - 1u;
  if (n != 0) std::memmove(destination, text.data(), n);
  destination[n] = '\0';
}

}  // namespace pnv::utl::format

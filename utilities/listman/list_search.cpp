#include "list_search.h"

namespace pnv::utl::listman {

INT16 find_field(const ListView& list, WORD start, const BYTE* key, WORD field_offset, WORD field_length) {
  const DWORD field_end = DWORD{field_offset} + field_length;
  for (DWORD i = start; i < list.count(); ++i) {
    const WORD length = list.length(i);
    if (length == 0 || length < field_end) continue;
    if (std::memcmp(list.element(i) + field_offset, key + field_offset, field_length) == 0) {
      return static_cast<INT16>(i);
    }
  }
  return -1;
}

INT16 find_complete(const ListView& list, WORD start, const BYTE* key, WORD key_length) {
  if (key_length == 0) return -1;  // free slots never match
  for (DWORD i = start; i < list.count(); ++i) {
    if (list.length(i) == key_length && std::memcmp(list.element(i), key, key_length) == 0) {
      return static_cast<INT16>(i);
    }
  }
  return -1;
}

}  // namespace pnv::utl::listman

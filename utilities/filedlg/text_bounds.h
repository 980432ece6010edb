// Bounded copies into the fixed fields of the dialog's state and records:
// a text that does not fit is cut, and the field always ends in a zero.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace pnv::utl::filedlg {

inline void bounded_copy(char* field, std::size_t size, std::string_view text) {
  if (size == 0) return;
  const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

template <std::size_t N>
void bounded_copy(char (&field)[N], std::string_view text) {
  bounded_copy(field, N, text);
}

// The text of a zero-terminated field of at most size bytes.
inline std::string_view field_text(const char* field, std::size_t size) {
  return std::string_view(field, strnlen(field, size));
}

}  // namespace pnv::utl::filedlg

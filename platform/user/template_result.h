// What the template parsers answer: the value, or what is wrong and where.
#pragma once

#include <cstddef>
#include <string>

namespace pnv::user {

template <class T>
struct TemplateResult {
  bool ok = false;
  T value;                  // when ok; otherwise empty
  std::string error;        // otherwise: what is wrong
  size_t error_offset = 0;  // and the offset of the fault, never past the end of the bytes
};

}  // namespace pnv::user

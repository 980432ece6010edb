// SHA-256 of a byte range, as lower-case hex, for the checked-in hash lists
// of rendered pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pnv::test {

std::string sha256_hex(const void* data, size_t size);

}  // namespace pnv::test

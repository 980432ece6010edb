// BMP files given for BITMAP resources: the file header is dropped and the
// rest kept as a packed DIB. Only files with the 40-byte BITMAPINFOHEADER,
// 1, 4, 8 or 24 bits per pixel and no compression are taken; anything else
// is refused, so that no picture reaches a module the platform cannot read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace pnv::rc {

bool is_bmp(const std::vector<uint8_t>& bytes);

// Errors are reported at `where` (the statement naming the file) and name
// the file.
std::vector<uint8_t> packed_dib_from_bmp(const std::vector<uint8_t>& bytes, const std::string& file_name,
                                         const SourceLocation& where);

}  // namespace pnv::rc

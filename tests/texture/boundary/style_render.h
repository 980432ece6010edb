// Bitmap blocks as a host builds them, and what the engine left in them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "dibtypes.h"
#include "pnvtxr.h"
#include "wintypes.h"

namespace pnv::test {

inline constexpr DWORD kHeaderBytes = 40;

DWORD row_stride(DWORD width);
// A moveable block with a 40-byte header, clr_used colour-table entries and
// the rows; every byte after the header holds a position-dependent pattern so
// that bytes the engine leaves alone can be told from bytes it wrote.
HGLOBAL make_bitmap_block(LONG width, LONG height, DWORD clr_used = 0, WORD bits = 24);
std::vector<uint8_t> block_bytes(HGLOBAL block);

// The parameter block of a style with every word at its catalogue default.
TXR_PARAMS default_params(uint16_t style);

struct Rendered {
  WORD result = 0;
  std::vector<uint8_t> block;  // the whole block after the call
};
// Renders a style into a fresh width x height block and frees it again.
Rendered render(const TXR_PARAMS& params, LONG width, LONG height, DWORD clr_used = 0);

// Writes the bottom-up 24-bit rows as a top-down binary PPM.
void write_ppm(const std::filesystem::path& path, const uint8_t* pixels, unsigned width, unsigned height,
               unsigned stride);

}  // namespace pnv::test

// The size rules of packed bitmaps: row padding, image size, colour-table
// length. Sizes are computed wide and handed back only when they fit the
// 32-bit fields and blocks they go into, so a hostile header can never turn
// into a small allocation that a large read then overruns.
#pragma once

#include <cstdint>
#include <optional>

#include "dibtypes.h"
#include "kernel.h"

namespace pnv::utl::dib {

constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kCoreHeaderSize = 12;
constexpr DWORD kFileHeaderSize = 14;
constexpr WORD kFileType = 19778;  // "BM"
constexpr UINT kBlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT;

// The 12-byte header of older bitmap files, as it lies in a file.
struct CoreHeader {
  DWORD bcSize;
  WORD bcWidth;
  WORD bcHeight;
  WORD bcPlanes;
  WORD bcBitCount;
};
static_assert(sizeof(CoreHeader) == kCoreHeaderSize);

// Colour-table entries implied by a bit count: only 1, 4 and 8 have a table.
WORD colours_for_bit_count(WORD bits);
// Entries of the colour table of a core or information header.
WORD colour_count(const void* header);
// Bytes of that table, kept to 16 bits as the header functions answer it.
WORD palette_size(const void* header);
// The table's bytes without the 16-bit cut; callers that allocate or read
// by it use this to see whether the 16-bit answer can be trusted.
DWORD palette_bytes_wide(const void* header);

// Bytes of one pixel row padded to 4 bytes; none for a negative width or a
// row whose bit count does not fit 32 bits.
std::optional<DWORD> row_size(LONG width, WORD bits);
// Row size times height; none for a negative height or a product past 32 bits.
std::optional<DWORD> image_size(LONG width, LONG height, WORD bits);
// header + table + pixels, none when the sum does not fit a 32-bit block size.
std::optional<DWORD> block_size(DWORD header, DWORD table, DWORD pixels);

// The 14 bytes a file of this DIB starts with.
BITMAPFILEHEADER file_header_for(const BITMAPINFOHEADER& info);

}  // namespace pnv::utl::dib

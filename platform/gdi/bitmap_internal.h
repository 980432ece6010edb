// Shared by the bitmap and DIB code.
#pragma once

#include "gdi.h"

namespace pnv::gdi {

int bitmap_width_bytes(int width, int depth);
// A new black bitmap of depth 1, 4, 8 or 24; 0 when the size is refused.
HBITMAP new_bitmap(int width, int height, int depth);
HBITMAP new_bitmap_with_bits(int width, int height, int depth, const void* bits);
// A bitmap of the screen's depth from a packed DIB of size bytes (header,
// colour table, rows); 0 when the DIB is malformed or shorter than it says.
HBITMAP create_bitmap_from_packed_dib(const BITMAPINFO* info, DWORD size);

}  // namespace pnv::gdi

// Run-length encoded DIB pixels (BI_RLE8 and BI_RLE4), as stored in bitmap
// files and resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dib_codec.h"

namespace pnv::gdi {

// Expands size bytes of runs into uncompressed rows laid out as layout says
// (its bit count 8 or 4, bottom row first). Pixels the runs skip stay 0;
// runs that reach past a row or past the data are cut short, so damaged
// data yields a partial picture, never a write out of bounds.
std::vector<uint8_t> rle_expand(const uint8_t* data, size_t size, const DibLayout& layout);

// Encodes stored rows [first, first + count) of uncompressed rows: repeated
// runs of at most 255 pixels, an end-of-line after every row and an
// end-of-bitmap at the end.
std::vector<uint8_t> rle_compress(const uint8_t* rows, const DibLayout& layout, int first, int count);

}  // namespace pnv::gdi

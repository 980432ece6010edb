// The texture fill the way the suite's programs do it: a movable global
// block with a 24-bit BITMAPINFOHEADER and its rows, handed to the texture
// engine with the parameter block.
#pragma once

#include <cstdint>

#include "pnvtxr.h"
#include "win16.h"

namespace pnv::host {

// A fresh zeroed bitmap block of width x height at 24 bits; 0 when the
// memory cannot be had.
HGLOBAL make_bitmap_block(uint16_t width, uint16_t height);

// Runs the engine over the block. Answers the block's handle afterwards (the
// engine may move it), or 0 when the engine failed; the block is then freed.
HGLOBAL fill_bitmap_block(HGLOBAL block, const TXR_PARAMS& params);

}  // namespace pnv::host

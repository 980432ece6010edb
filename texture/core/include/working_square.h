// The bitmap block's pixel pointer, the working square and in-place rescaling.
#pragma once

#include <cstdint>

#include "dibtypes.h"
#include "wintypes.h"

namespace pnv::texture {

// Header address + biSize + 4 * biClrUsed.
uint8_t* txr_pixel_pointer(BITMAPINFOHEADER* header);
uint32_t pixel_offset(const BITMAPINFOHEADER* header);

// Grows the locked block to side x side pixels. On success the block is
// locked again (possibly at a new address); *header is updated to the new
// address. On failure the block is freed and *handle_variable is 0.
int16_t txr_grow_to_square(HGLOBAL* handle_variable, BITMAPINFOHEADER** header, uint16_t* side, uint16_t* square_stride,
                           uint8_t** pixels);

// Cuts the square back to width x height at the bitmap's stride. On success
// the block is locked and *pixels (and *header) point into it.
int16_t txr_shrink_to_bitmap(HGLOBAL* handle_variable, BITMAPINFOHEADER** header, uint8_t** pixels, uint16_t width,
                             uint16_t height, uint16_t bitmap_stride, uint16_t square_stride);

void txr_compact_rows(uint8_t* pixels, uint16_t rows, uint16_t smaller_stride, uint16_t larger_stride);
void txr_stretch_columns(uint8_t* area, uint16_t destination_stride, uint16_t width, uint16_t rows,
                         uint16_t source_stride, uint16_t source_width);
void txr_resample(uint8_t* area, uint16_t destination_stride, uint16_t destination_width, uint16_t destination_height,
                  uint16_t source_stride, uint16_t source_width, uint16_t source_height);

}  // namespace pnv::texture

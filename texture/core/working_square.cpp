#include "working_square.h"

#include <cstring>

#include "colour_ops_loops.h"
#include "core_types.h"
#include "kernel.h"

namespace pnv::texture {
namespace {

// Unlocks the block and resizes it as moveable: the new handle, 0 when the
// resize failed (the old block then still exists, unlocked).
HGLOBAL resize_unlocked(HGLOBAL* handle_variable, uint32_t bytes) {
  GlobalUnlock(*handle_variable);
  return GlobalReAlloc(*handle_variable, bytes, GMEM_MOVEABLE);
}

void forget_block(BITMAPINFOHEADER** header, uint8_t** pixels) {
  *header = nullptr;
  *pixels = nullptr;
}

}  // namespace

uint32_t pixel_offset(const BITMAPINFOHEADER* header) { return header->biSize + 4u * header->biClrUsed; }

uint8_t* txr_pixel_pointer(BITMAPINFOHEADER* header) {
  return reinterpret_cast<uint8_t*>(header) + pixel_offset(header);
}

int16_t txr_grow_to_square(HGLOBAL* handle_variable, BITMAPINFOHEADER** header, uint16_t* side, uint16_t* square_stride,
                           uint8_t** pixels) {
  const LONG width = (*header)->biWidth, height = (*header)->biHeight;
  const uint16_t new_side = u16(static_cast<uint32_t>(width > height ? width : height));
  *side = new_side;
  if (width == height) return 1;

  const uint16_t stride = row_stride(new_side);
  const uint32_t offset = pixel_offset(*header);
  const HGLOBAL resized = resize_unlocked(handle_variable, uint32_t{stride} * new_side + offset);
  void* locked = nullptr;
  if (resized != 0) {
    *handle_variable = resized;
    locked = GlobalLock(resized);
  }
  if (locked == nullptr) {
    // The caller's block goes with the failure, whichever step failed.
    GlobalFree(*handle_variable);
    *handle_variable = 0;
    forget_block(header, pixels);
    return 0;
  }
  // The old pixels stay where they were; the generator overwrites the square.
  *square_stride = stride;
  *header = static_cast<BITMAPINFOHEADER*>(locked);
  *pixels = static_cast<uint8_t*>(locked) + offset;
  return 1;
}

int16_t txr_shrink_to_bitmap(HGLOBAL* handle_variable, BITMAPINFOHEADER** header, uint8_t** pixels, uint16_t width,
                             uint16_t height, uint16_t bitmap_stride, uint16_t square_stride) {
  if (*handle_variable == 0 || width == height) return 1;
  // Wider than high: the strides agree and the first rows are in place.
  if (height > width) txr_compact_rows(*pixels, height, bitmap_stride, square_stride);

  const uint32_t offset = pixel_offset(*header);
  const HGLOBAL old_block = *handle_variable;
  const HGLOBAL resized = resize_unlocked(handle_variable, offset + uint32_t{bitmap_stride} * height);
  *handle_variable = resized;
  if (resized == 0) {
    // Nobody holds the old handle any more; release it rather than leak it.
    GlobalFree(old_block);
    forget_block(header, pixels);
    return 0;
  }
  void* locked = GlobalLock(resized);
  if (locked == nullptr) {
    forget_block(header, pixels);
    return 0;
  }
  *header = static_cast<BITMAPINFOHEADER*>(locked);
  *pixels = txr_pixel_pointer(*header);
  return 1;
}

void txr_compact_rows(uint8_t* pixels, uint16_t rows, uint16_t smaller_stride, uint16_t larger_stride) {
  // Each destination lies below its source and ends before the next row's
  // source starts, so moving row by row upward never overwrites unread bytes.
  for (uint32_t r = 1; r < rows; ++r) {
    std::memmove(pixels + r * smaller_stride, pixels + r * larger_stride, smaller_stride);
  }
}

namespace {

// Where pixel x of the stretched row falls among the first d source pixels.
struct ColumnWeight {
  uint32_t i;  // the source pixel to its left
  double t;    // the share of the pixel to its right
};

ColumnWeight column_weight(uint32_t x, double d, double width) {
  const double f = x * d / width;
  const auto i = static_cast<uint32_t>(f);
  return {i, f - i};
}

uint8_t interpolate(const uint8_t* src, ColumnWeight c) {
  return static_cast<uint8_t>(src[3 * (c.i + 1)] * c.t + src[3 * c.i] * (1 - c.t));
}

}  // namespace

void txr_stretch_columns(uint8_t* area, uint16_t destination_stride, uint16_t width, uint16_t rows,
                         uint16_t source_stride, uint16_t source_width) {
  if (width <= 1 || source_width == width) return;
  const double d = source_width, n = width;
  // From the right end leftwards each pixel reads only pixels at or left of
  // itself, so the stretch runs in place.
  if (destination_stride != source_stride) {
    for (uint32_t r = rows; r-- > 0;) {
      const uint8_t* src = area + r * source_stride;
      uint8_t* dst = area + r * destination_stride;
      for (uint32_t x = width; x-- > 0;) dst[3 * x] = interpolate(src, column_weight(x, d, n));
    }
    return;
  }
  // Each row reads only itself, so with one stride the rows can be worked a
  // band of columns at a time, right to left, and every row reuses the band's
  // weights: every pixel still reads only pixels nobody has written yet.
  constexpr uint32_t kBand = 1024;
  ColumnWeight weights[kBand];
  for (uint32_t end = width; end > 0;) {
    const uint32_t first = end > kBand ? end - kBand : 0;
    for (uint32_t x = first; x < end; ++x) weights[x - first] = column_weight(x, d, n);
    for (uint32_t r = rows; r-- > 0;) {
      uint8_t* row = area + r * source_stride;
      for (uint32_t x = end; x-- > first;) row[3 * x] = interpolate(row, weights[x - first]);
    }
    end = first;
  }
}

namespace {

struct ResampleGeometry {
  uint8_t* area;
  size_t destination_stride, source_stride;
  uint32_t destination_width, destination_height, source_width, source_height;
};

void copy_pixel(uint8_t* dst, const uint8_t* src) {
  const uint8_t b = src[0], g = src[1], r = src[2];
  dst[0] = b;
  dst[1] = g;
  dst[2] = r;
}

// Enlarging: from the last row to the first, right to left, so no source
// pixel is overwritten before it is read.
void resample_backward(ResampleGeometry g) {
  const int64_t dw = g.destination_width, sw = g.source_width;
  for (uint32_t y = g.destination_height; y-- > 0;) {
    const uint32_t sy = y * g.source_height / g.destination_height;
    const uint8_t* src = g.area + sy * g.source_stride;
    uint8_t* dst = g.area + y * g.destination_stride;
    loops::StepQuotient sx((dw - 1) * sw, -sw, dw);  // x * sw div dw for x = dw - 1 down to 0
    for (auto x = static_cast<uint32_t>(dw); x-- > 0; sx.advance()) {
      copy_pixel(dst + 3 * x, src + 3 * sx.value());
    }
  }
}

void resample_forward(ResampleGeometry g) {
  for (uint32_t y = 0; y < g.destination_height; ++y) {
    const uint32_t sy = y * g.source_height / g.destination_height;
    const uint8_t* src = g.area + sy * g.source_stride;
    uint8_t* dst = g.area + y * g.destination_stride;
    const uint32_t dw = g.destination_width;
    loops::StepQuotient sx(0, g.source_width, dw);
    for (uint32_t x = 0; x < dw; ++x, sx.advance()) {
      copy_pixel(dst + 3 * x, src + 3 * sx.value());
    }
  }
}

}  // namespace

void txr_resample(uint8_t* area, uint16_t destination_stride, uint16_t destination_width, uint16_t destination_height,
                  uint16_t source_stride, uint16_t source_width, uint16_t source_height) {
  if (source_width == destination_width && source_height == destination_height) return;
  if (destination_width == 0 || destination_height == 0) return;
  uint32_t sw = source_width, sh = source_height;
  const uint32_t dw = destination_width, dh = destination_height;
  // Fit the source region to the destination's aspect ratio.
  if (dh < dw) sh = (2 * sw * dh + dw) / (2 * dw);
  if (dh > dw) sw = (2 * sh * dw + dh) / (2 * dh);
  if (sw == 0 || sh == 0) return;
  const ResampleGeometry g{area, destination_stride, source_stride, dw, dh, sw, sh};
  if (sh < dh) {
    resample_backward(g);
  } else {
    resample_forward(g);
  }
}

}  // namespace pnv::texture

// A DIB whose pixel rows can be walked: the shape of its rows, checked
// against the block that holds them, and new DIBs made in its likeness.
// Every function that reads or writes rows goes through this, so that no
// header, however it came to be, moves a read or write outside its block.
#pragma once

#include <cstdint>
#include <optional>

#include "dib_block.h"

namespace pnv::utl::dib {

// The bit counts DIB_CREATEDIB makes: 1 stays, 8 and above give 8, anything
// else gives 4.
WORD created_bit_count(INT16 bits);

// Uncompressed rows of 1, 4, 8 or 24 bits, at least one pixel each way.
struct PictureShape {
  LONG width = 0;
  LONG rows = 0;          // the height without its sign
  bool top_down = false;  // a negative height: the first row is the top one
  WORD bits = 0;
  DWORD stride = 0;  // bytes of one row, padded to 4
  DWORD table = 0;   // bytes of the colour table
  DWORD pixels = 0;  // stride times rows
};

// The shape of a 40-byte header's rows, when they are uncompressed rows of a
// bit count the family draws and their size fits 32 bits.
std::optional<PictureShape> shape_of(const BITMAPINFOHEADER& info);
// The same kind of rows at another size; none when it is empty or its
// bytes do not fit 32 bits (with the header and table before them).
std::optional<PictureShape> resized(const PictureShape& shape, int64_t width, int64_t rows);

// A DIB locked for one call, valid when its header has a shape and the
// block holds the header, the table and every row.
class Picture {
 public:
  explicit Picture(HGLOBAL dib);

  bool valid() const { return m_shape.has_value(); }
  const PictureShape& shape() const { return *m_shape; }
  BITMAPINFOHEADER header() const { return m_block.header(); }
  BYTE* table() const { return m_block.data() + kInfoHeaderSize; }
  BYTE* pixels() const { return table() + m_shape->table; }
  // Row y as stored (0 = the first row in the block).
  BYTE* row(LONG y) const { return pixels() + static_cast<size_t>(y) * m_shape->stride; }

 private:
  DibBlock m_block;
  std::optional<PictureShape> m_shape;
};

// Where a DIB's pixels start when the platform can be handed them whole:
// uncompressed rows that all lie in the block, or runs of biSizeImage bytes
// that do. none otherwise.
std::optional<DWORD> drawable_pixels(const DibBlock& block);

// A new zeroed DIB with the source's header and colour table at the given
// shape (the height keeps the source's sign). 0 when it cannot be made.
HGLOBAL new_dib_like(const Picture& source, const PictureShape& shape);

}  // namespace pnv::utl::dib

#include "dib_picture.h"

#include <cstring>

#include "large_pages.h"

namespace pnv::utl::dib {

namespace {

constexpr int64_t kMaxSize = 0xFFFFFFFF;
constexpr int64_t kMaxSide = 0x7FFFFFFF;

bool drawn_bit_count(WORD bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

std::optional<PictureShape> shape_with(WORD bits, DWORD table, bool top_down, int64_t width, int64_t rows) {
  if (width <= 0 || rows <= 0 || width > kMaxSide || rows > kMaxSide) return std::nullopt;
  const uint64_t stride = PnvDibRowStride(static_cast<uint64_t>(width), bits);
  if (stride > static_cast<uint64_t>(kMaxSize)) return std::nullopt;
  // Checked before the product is formed: stride and rows are below 2^32.
  const uint64_t pixels = stride * static_cast<uint64_t>(rows);
  if (pixels + kInfoHeaderSize + table > static_cast<uint64_t>(kMaxSize)) return std::nullopt;
  PictureShape shape;
  shape.width = static_cast<LONG>(width);
  shape.rows = static_cast<LONG>(rows);
  shape.top_down = top_down;
  shape.bits = bits;
  shape.stride = static_cast<DWORD>(stride);
  shape.table = table;
  shape.pixels = static_cast<DWORD>(pixels);
  return shape;
}

}  // namespace

WORD created_bit_count(INT16 bits) {
  if (bits == 1) return 1;
  if (bits >= 8) return 8;
  return 4;
}

std::optional<PictureShape> shape_of(const BITMAPINFOHEADER& info) {
  if (info.biSize != kInfoHeaderSize || info.biCompression != BI_RGB || !drawn_bit_count(info.biBitCount))
    return std::nullopt;
  const int64_t height = info.biHeight;
  return shape_with(info.biBitCount, palette_size(&info), height < 0, info.biWidth, height < 0 ? -height : height);
}

std::optional<PictureShape> resized(const PictureShape& shape, int64_t width, int64_t rows) {
  return shape_with(shape.bits, shape.table, shape.top_down, width, rows);
}

Picture::Picture(HGLOBAL dib) : m_block(dib) {
  if (!m_block.has_header()) return;
  const std::optional<PictureShape> shape = shape_of(m_block.header());
  if (!shape) return;
  const uint64_t end = uint64_t{kInfoHeaderSize} + shape->table + shape->pixels;
  if (end <= m_block.size()) m_shape = shape;
}

std::optional<DWORD> drawable_pixels(const DibBlock& block) {
  if (!block.has_header()) return std::nullopt;
  const BITMAPINFOHEADER info = block.header();
  if (info.biCompression != BI_RGB) {
    const bool runs = (info.biCompression == BI_RLE8 && info.biBitCount == 8) ||
                      (info.biCompression == BI_RLE4 && info.biBitCount == 4);
    if (!runs || info.biSize != kInfoHeaderSize) return std::nullopt;
    return block.pixel_offset();
  }
  const std::optional<PictureShape> shape = shape_of(info);
  if (!shape || uint64_t{kInfoHeaderSize} + shape->table + shape->pixels > block.size()) return std::nullopt;
  return kInfoHeaderSize + shape->table;
}

HGLOBAL new_dib_like(const Picture& source, const PictureShape& shape) {
  BITMAPINFOHEADER info = source.header();
  info.biWidth = shape.width;
  info.biHeight = shape.top_down ? -shape.rows : shape.rows;
  info.biSizeImage = shape.pixels;
  NewBlock dib(GlobalAlloc(kBlockFlags, kInfoHeaderSize + shape.table + shape.pixels));
  if (!dib) return 0;
  auto* data = static_cast<BYTE*>(GlobalLock(dib.get()));
  if (!data) return 0;
  prefer_large_pages(data, kInfoHeaderSize + shape.table + shape.pixels);
  std::memcpy(data, &info, sizeof info);
  std::memcpy(data + kInfoHeaderSize, source.table(), shape.table);
  GlobalUnlock(dib.get());
  return dib.release();
}

}  // namespace pnv::utl::dib

#include "cursor_icon_image.h"

#include <cstring>

#include "dib_codec.h"
#include "kernel.h"

namespace pnv::user {
namespace {

constexpr size_t kHotSpotSize = 4;

uint16_t word_at(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

CursorIconLock::CursorIconLock(HANDLE handle) : m_handle(handle) {
  if (handle == 0) return;
  const auto* bytes = static_cast<const uint8_t*>(GlobalLock(handle));
  if (bytes == nullptr) return;
  m_locked = true;
  m_valid = parse(bytes, GlobalSize(handle));
}

CursorIconLock::~CursorIconLock() {
  if (m_locked) GlobalUnlock(m_handle);
}

bool CursorIconLock::parse(const uint8_t* bytes, size_t size) {
  if (size < kHotSpotSize + sizeof(BITMAPINFOHEADER)) return false;
  BITMAPINFOHEADER header;
  std::memcpy(&header, bytes + kHotSpotSize, sizeof header);
  // Bottom-up, uncompressed, an even height holding both halves.
  if (header.biSize < sizeof header || header.biSize > size - kHotSpotSize) return false;
  if (header.biCompression != BI_RGB || header.biHeight <= 0 || header.biHeight % 2 != 0) return false;
  header.biHeight /= 2;
  header.biSizeImage = 0;
  gdi::DibLayout layout;
  if (!gdi::dib_layout(header, layout)) return false;

  const size_t table_bytes = 4 * static_cast<size_t>(layout.stored_entries);
  const size_t colour_bytes = layout.stride * layout.height;
  const size_t mask_stride = gdi::dib_stride(layout.width, 1);
  const size_t needed = kHotSpotSize + header.biSize + table_bytes + colour_bytes + mask_stride * layout.height;
  if (needed > size) return false;

  m_width = layout.width;
  m_height = layout.height;
  m_hot_x = word_at(bytes);
  m_hot_y = word_at(bytes + 2);
  if (m_hot_x >= m_width || m_hot_y >= m_height) return false;

  const uint8_t* info = bytes + kHotSpotSize;
  m_colour_info.assign(info, info + header.biSize + table_bytes);
  std::memcpy(m_colour_info.data(), &header, sizeof header);
  m_colour_bits = info + header.biSize + table_bytes;
  m_mask_bits = m_colour_bits + colour_bytes;

  BITMAPINFOHEADER mask = header;
  mask.biSize = sizeof mask;
  mask.biBitCount = 1;
  mask.biClrUsed = 0;
  mask.biClrImportant = 0;
  const RGBQUAD black_white[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
  m_mask_info.resize(sizeof mask + sizeof black_white);
  std::memcpy(m_mask_info.data(), &mask, sizeof mask);
  std::memcpy(m_mask_info.data() + sizeof mask, black_white, sizeof black_white);
  return true;
}

bool read_cursor_icon(HANDLE handle, CursorIconPixels& out) {
  CursorIconLock lock(handle);
  if (!lock.valid()) return false;
  gdi::DibLayout layout;
  gdi::dib_layout(lock.colour_info()->bmiHeader, layout);
  const std::vector<gdi::Pixel> table = gdi::dib_colours(*lock.colour_info(), layout, DIB_RGB_COLORS, nullptr);
  const size_t mask_stride = gdi::dib_stride(layout.width, 1);

  out.width = lock.width();
  out.height = lock.height();
  out.hot_x = lock.hot_x();
  out.hot_y = lock.hot_y();
  out.and_mask.assign(static_cast<size_t>(out.width) * out.height, 0);
  out.colours.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* colour_row = lock.colour_bits() + gdi::dib_row_offset(layout, y);
    const uint8_t* mask_row = lock.mask_bits() + static_cast<size_t>(out.height - 1 - y) * mask_stride;
    for (int x = 0; x < out.width; ++x) {
      const size_t at = static_cast<size_t>(y) * out.width + x;
      const uint32_t value = gdi::dib_read_value(colour_row, x, layout.bits);
      const gdi::Pixel pixel = layout.bits == 24 ? value : table[value];
      out.colours[at] = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
      out.and_mask[at] = static_cast<uint8_t>(gdi::dib_read_value(mask_row, x, 1));
    }
  }
  return true;
}

}  // namespace pnv::user

#include "dib_block.h"

#include <cstring>

namespace pnv::utl::dib {

DibBlock::DibBlock(HGLOBAL handle)
    : m_handle(handle), m_data(handle != 0 ? static_cast<BYTE*>(GlobalLock(handle)) : nullptr), m_size(0) {
  if (m_data) m_size = GlobalSize(handle);
}

DibBlock::~DibBlock() {
  if (m_data) GlobalUnlock(m_handle);
}

BITMAPINFOHEADER DibBlock::header() const {
  BITMAPINFOHEADER info{};
  if (has_header()) std::memcpy(&info, m_data, sizeof info);
  return info;
}

std::optional<DWORD> DibBlock::pixel_offset() const {
  if (!has_header()) return std::nullopt;
  const BITMAPINFOHEADER info = header();
  const std::optional<DWORD> offset = block_size(info.biSize, palette_size(&info), 0);
  const std::optional<DWORD> end = block_size(info.biSize, palette_size(&info), info.biSizeImage);
  if (!offset || !end || *end > m_size) return std::nullopt;
  return offset;
}

bool copy_into_block(HGLOBAL handle, DWORD offset, const void* bytes, DWORD count) {
  auto* data = static_cast<BYTE*>(GlobalLock(handle));
  if (!data) return false;
  const std::optional<DWORD> end = block_size(offset, count, 0);
  const bool fits = end && *end <= GlobalSize(handle);
  if (fits && count != 0) std::memcpy(data + offset, bytes, count);
  GlobalUnlock(handle);
  return fits;
}

}  // namespace pnv::utl::dib

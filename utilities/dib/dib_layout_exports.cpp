// Size rules and the two header queries the rest of the family builds on.
#include "dib_layout.h"

#include <cstring>

#include "dib.h"
#include "export_guard.h"

namespace pnv::utl::dib {

namespace {

constexpr uint64_t kMaxDword = 0xFFFFFFFFu;
constexpr int64_t kMaxLong = 0x7FFFFFFF;

DWORD header_size_of(const void* header) {
  DWORD size = 0;
  std::memcpy(&size, header, sizeof size);
  return size;
}

bool is_core(const void* header) { return header_size_of(header) == kCoreHeaderSize; }

DWORD colour_count_wide(const void* header) {
  if (is_core(header)) {
    CoreHeader core;
    std::memcpy(&core, header, sizeof core);
    return colours_for_bit_count(core.bcBitCount);
  }
  BITMAPINFOHEADER info;
  std::memcpy(&info, header, sizeof info);
  return info.biClrUsed != 0 ? info.biClrUsed : colours_for_bit_count(info.biBitCount);
}

}  // namespace

WORD colours_for_bit_count(WORD bits) {
  switch (bits) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

WORD colour_count(const void* header) { return static_cast<WORD>(colour_count_wide(header)); }

WORD palette_size(const void* header) {
  const DWORD entry = is_core(header) ? 3 : 4;
  return static_cast<WORD>(colour_count(header) * entry);
}

DWORD palette_bytes_wide(const void* header) {
  const uint64_t entry = is_core(header) ? 3 : 4;
  const uint64_t bytes = colour_count_wide(header) * entry;
  return bytes > kMaxDword ? static_cast<DWORD>(kMaxDword) : static_cast<DWORD>(bytes);
}

std::optional<DWORD> row_size(LONG width, WORD bits) {
  if (width < 0) return std::nullopt;
  if (static_cast<int64_t>(width) * bits + 31 > kMaxLong) return std::nullopt;
  return static_cast<DWORD>(PnvDibRowStride(static_cast<unsigned long long>(width), bits));
}

std::optional<DWORD> image_size(LONG width, LONG height, WORD bits) {
  const std::optional<DWORD> row = row_size(width, bits);
  if (!row || height < 0) return std::nullopt;
  const uint64_t bytes = static_cast<uint64_t>(*row) * static_cast<uint64_t>(height);
  if (bytes > kMaxDword) return std::nullopt;
  return static_cast<DWORD>(bytes);
}

std::optional<DWORD> block_size(DWORD header, DWORD table, DWORD pixels) {
  const uint64_t bytes = uint64_t{header} + table + pixels;
  if (bytes > kMaxDword) return std::nullopt;
  return static_cast<DWORD>(bytes);
}

BITMAPFILEHEADER file_header_for(const BITMAPINFOHEADER& info) {
  BITMAPFILEHEADER file{};
  file.bfType = kFileType;
  // 32-bit fields as the file has them; a block that could not be written
  // whole never gets this far.
  file.bfOffBits = kFileHeaderSize + info.biSize + palette_size(&info);
  file.bfSize = file.bfOffBits + info.biSizeImage;
  return file;
}

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API WORD DIB_NUMCOLORS(const void FAR* header) noexcept { return colour_count(header); }

extern "C" PNV_API WORD DIB_PALSIZE(const void FAR* header) noexcept { return palette_size(header); }

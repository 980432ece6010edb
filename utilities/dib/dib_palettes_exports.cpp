// Logical palettes from DIB colour tables and back, and the default
// palette as a colour table.
#include <cstring>
#include <vector>

#include "dib.h"
#include "dib_palettes.h"
#include "dib_picture.h"
#include "export_guard.h"
#include "gdi_scope.h"
#include "palette_block.h"

namespace pnv::utl::dib {

namespace {

constexpr WORD kColourCube = 256;
// The most entries a logical palette takes.
constexpr WORD kMostEntries = 1024;

// 3 bits of red, 3 of green, 2 of blue.
PALETTEENTRY cube_entry(WORD i) {
  return PALETTEENTRY{static_cast<BYTE>(32 * (i % 8)), static_cast<BYTE>(32 * ((i / 8) % 8)),
                      static_cast<BYTE>(64 * (i / 64)), 0};
}

HPALETTE palette_of_table(const BITMAPINFOHEADER& info, HGLOBAL table) {
  const WORD count = colour_count(&info);
  if (count == 0) {
    if (info.biBitCount != 24) return 0;
    PaletteBlock cube(kColourCube);
    if (!cube) return 0;
    for (WORD i = 0; i < kColourCube; ++i) cube.entries()[i] = cube_entry(i);
    return cube.create();
  }
  const DibBlock colours(table);
  if (colours.data() == nullptr || colours.size() < DWORD{count} * 4) return 0;
  PaletteBlock palette(count);
  if (!palette) return 0;
  for (WORD i = 0; i < count; ++i) {
    const BYTE* quad = colours.data() + 4 * static_cast<size_t>(i);
    palette.entries()[i] = PALETTEENTRY{quad[2], quad[1], quad[0], 0};
  }
  return palette.create();
}

HPALETTE palette_of_dib(HGLOBAL dib) {
  const DibBlock block(dib);
  if (!block.has_header()) return 0;
  const BITMAPINFOHEADER info = block.header();
  if (info.biSize != kInfoHeaderSize) return 0;
  const DWORD table = palette_size(&info);
  if (uint64_t{kInfoHeaderSize} + table > block.size()) return 0;
  // The palette is made from a copy, as from any header and table a caller
  // holds apart.
  NewBlock copy(GlobalAlloc(kBlockFlags, table));
  if (!copy || !copy_into_block(copy.get(), 0, block.data() + kInfoHeaderSize, table)) return 0;
  return palette_of_table(info, copy.get());
}

// The first count entries of a palette; the ones it does not have are black.
bool first_entries(HPALETTE palette, WORD count, PALETTEENTRY* out) {
  std::memset(out, 0, sizeof(PALETTEENTRY) * count);
  // Asked without a buffer, only a palette answers its number of entries.
  if (palette == 0 || GetPaletteEntries(palette, 0, 0, nullptr) == 0) return false;
  GetPaletteEntries(palette, 0, count, out);
  return true;
}

WORD default_palette_shows_colour(INT16 bits) {
  const WORD count = colours_for_bit_count(created_bit_count(bits));
  PALETTEENTRY entries[256];
  if (!first_entries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), count, entries)) return 0;
  for (WORD i = 0; i < count; ++i) {
    if (entries[i].peRed != 0 || entries[i].peGreen != 0 || entries[i].peBlue != 0) return 1;
  }
  return 0;
}

WORD fill_from_default_palette(void* header) {
  if (header == nullptr) return 0;
  DWORD header_size = 0;
  std::memcpy(&header_size, header, sizeof header_size);
  const WORD count = colour_count(header);
  const size_t entry = header_size == kCoreHeaderSize ? 3 : 4;
  std::vector<PALETTEENTRY> entries(count);
  if (!first_entries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), count, entries.data())) return 0;
  BYTE* table = static_cast<BYTE*>(header) + header_size;
  for (WORD i = 0; i < count; ++i) {
    BYTE* quad = table + entry * i;
    quad[0] = entries[i].peBlue;
    quad[1] = entries[i].peGreen;
    quad[2] = entries[i].peRed;
  }
  return 1;
}

HGLOBAL table_of_palette(HPALETTE palette, INT16 bits) {
  BITMAPINFOHEADER info{};
  info.biSize = kInfoHeaderSize;
  info.biWidth = 1;
  info.biHeight = 1;
  info.biPlanes = 1;
  info.biBitCount = created_bit_count(bits);
  info.biSizeImage = static_cast<DWORD>(PnvDibRowStride(1, info.biBitCount));
  const WORD count = colours_for_bit_count(info.biBitCount);
  PALETTEENTRY entries[256];
  if (!first_entries(palette, count, entries)) return 0;
  NewBlock dib(GlobalAlloc(kBlockFlags, kInfoHeaderSize + 4u * count + info.biSizeImage));
  if (!dib) return 0;
  auto* data = static_cast<BYTE*>(GlobalLock(dib.get()));
  if (!data) return 0;
  std::memcpy(data, &info, sizeof info);
  for (WORD i = 0; i < count; ++i) {
    BYTE* quad = data + kInfoHeaderSize + 4 * i;
    quad[0] = entries[i].peBlue;
    quad[1] = entries[i].peGreen;
    quad[2] = entries[i].peRed;
  }
  GlobalUnlock(dib.get());
  return dib.release();
}

}  // namespace

std::optional<HPALETTE> own_palette(HGLOBAL dib) {
  BITMAPINFOHEADER info{};
  {
    const DibBlock block(dib);
    if (!block.has_header()) return std::nullopt;
    info = block.header();
  }
  const WORD count = colour_count(&info);
  // The headers DIB_CREATEPALETTE makes a palette of.
  const bool has_one = info.biSize == kInfoHeaderSize && (count != 0 ? count <= kMostEntries : info.biBitCount == 24);
  const HPALETTE palette = palette_of_dib(dib);
  if (palette == 0 && has_one) return std::nullopt;
  return palette;
}

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API HPALETTE DIB_CREATEPALETTE(const BITMAPINFOHEADER FAR* header, HGLOBAL table) noexcept {
  return pnv::guarded(HPALETTE{0}, [&]() -> HPALETTE {
    if (header == nullptr || header->biSize != kInfoHeaderSize) return 0;
    return palette_of_table(*header, table);
  });
}

extern "C" PNV_API HPALETTE DIB_GETPALETTE(HGLOBAL dib) noexcept {
  return pnv::guarded(HPALETTE{0}, [&] { return palette_of_dib(dib); });
}

extern "C" PNV_API WORD DIB_ISPALETTEVALID(INT16 bits, WORD reserved) noexcept {
  return pnv::guarded(WORD{0}, [&] { return default_palette_shows_colour(bits); });
}

extern "C" PNV_API WORD DIB_FIXBINFOPAL(void FAR* header, WORD reserved) noexcept {
  return pnv::guarded(WORD{0}, [&] { return fill_from_default_palette(header); });
}

extern "C" PNV_API HGLOBAL DIB_GETPALETTERGBTBL(HPALETTE palette, INT16 bits) noexcept {
  return pnv::guarded(HGLOBAL{0}, [&] { return table_of_palette(palette, bits); });
}

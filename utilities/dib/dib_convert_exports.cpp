// DIBs from device bitmaps and device bitmaps from DIBs, and the
// conversions of a DIB that go through a device bitmap.
#include <cstring>

#include "dib.h"
#include "dib_palettes.h"
#include "dib_picture.h"
#include "export_guard.h"
#include "gdi_scope.h"

namespace pnv::utl::dib {

namespace {

// DIBs made from device bitmaps have 1, 4 or 8 bits.
WORD from_bitmap_bit_count(int bits) {
  if (bits > 8) return 8;
  if (bits >= 5 && bits <= 7) return 4;
  if (bits < 4) return 1;
  return static_cast<WORD>(bits);
}

// Lets GetDIBits complete the header (and write the colour table) in a block
// that holds them; answers the pixel bytes to make room for.
std::optional<DWORD> completed_size(HGLOBAL dib, HDC screen, HBITMAP bitmap, LONG height) {
  DibBlock block(dib);
  if (!block.has_header()) return std::nullopt;
  auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
  if (GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), nullptr, info, DIB_RGB_COLORS) == 0) return std::nullopt;
  BITMAPINFOHEADER& header = info->bmiHeader;
  if (header.biSizeImage == 0) {
    const uint64_t plain =
        PnvDibRowStride(static_cast<uint64_t>(header.biWidth), header.biBitCount) * static_cast<uint64_t>(height);
    header.biSizeImage = static_cast<DWORD>(header.biCompression == BI_RGB ? plain : plain + plain / 2);
  }
  return header.biSizeImage;
}

bool read_rows(HGLOBAL dib, HDC screen, HBITMAP bitmap, LONG height, DWORD table) {
  DibBlock block(dib);
  if (!block.has_header()) return false;
  auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
  return GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), block.data() + kInfoHeaderSize + table, info,
                   DIB_RGB_COLORS) != 0;
}

HGLOBAL dib_from_bitmap(HBITMAP bitmap, DWORD compression, INT16 bits, HPALETTE palette) {
  BITMAP from{};
  if (!read_bitmap(bitmap, from)) return 0;
  BITMAPINFOHEADER info{};
  info.biSize = kInfoHeaderSize;
  info.biWidth = from.bmWidth;
  info.biHeight = from.bmHeight;
  info.biPlanes = 1;
  info.biBitCount = from_bitmap_bit_count(bits != 0 ? bits : from.bmPlanes * from.bmBitsPixel);
  info.biCompression = compression;
  const DWORD table = palette_size(&info);
  NewBlock dib(GlobalAlloc(kBlockFlags, kInfoHeaderSize + table));
  if (!dib || !copy_into_block(dib.get(), 0, &info, sizeof info)) return 0;

  // A screen with a palette needs its slots; a true-colour one has none.
  const std::optional<int> slots = palette == 0 ? system_palette_slots() : 0;
  if (!slots) return 0;
  const GdiObject system(*slots != 0 ? GETSYSTEMPALETTE() : 0);
  if (*slots != 0 && !system) return 0;
  const ScreenDc screen;
  if (!screen) return 0;
  const PaletteSelection selected(screen.get(), palette != 0 ? palette : static_cast<HPALETTE>(system.get()));
  const std::optional<DWORD> pixels = completed_size(dib.get(), screen.get(), bitmap, from.bmHeight);
  if (!pixels) return 0;
  const std::optional<DWORD> whole = block_size(kInfoHeaderSize, table, *pixels);
  if (!whole) return 0;
  const HGLOBAL resized = GlobalReAlloc(dib.get(), *whole, kBlockFlags);
  if (resized == 0) return 0;
  dib.adopt(resized);
  if (!read_rows(dib.get(), screen.get(), bitmap, from.bmHeight, table)) return 0;
  return dib.release();
}

// Monochrome bitmaps take their rows top first, each padded to 16 bits.
HBITMAP monochrome_bitmap(HGLOBAL dib) {
  const Picture picture(dib);
  if (!picture.valid()) return 0;
  const PictureShape& shape = picture.shape();
  const DWORD width_bytes = (static_cast<DWORD>(shape.width) + 15) / 16 * 2;
  const DWORD bytes = width_bytes * static_cast<DWORD>(shape.rows);
  NewBlock scratch(GlobalAlloc(kBlockFlags, bytes));
  if (!scratch) return 0;
  auto* rows = static_cast<BYTE*>(GlobalLock(scratch.get()));
  if (!rows) return 0;
  for (LONG y = 0; y < shape.rows; ++y) {
    const LONG stored = shape.top_down ? y : shape.rows - 1 - y;
    std::memcpy(rows + static_cast<size_t>(y) * width_bytes, picture.row(stored), width_bytes);
  }
  GdiObject bitmap(CreateBitmap(static_cast<int>(shape.width), static_cast<int>(shape.rows), 1, 1, nullptr));
  const bool filled = bitmap && SetBitmapBits(bitmap.get(), bytes, rows) == static_cast<LONG>(bytes);
  GlobalUnlock(scratch.get());
  return filled ? bitmap.release() : 0;
}

HBITMAP bitmap_from_dib(HDC dc, HGLOBAL dib) {
  BITMAPINFOHEADER info{};
  if (!DIB_ISDIBVALID(dib) || !DIB_DIBINFO(dib, &info)) return 0;
  if (info.biBitCount == 1 && colour_count(&info) == 2) return monochrome_bitmap(dib);
  const std::optional<HPALETTE> own = own_palette(dib);
  if (!own) return 0;
  const GdiObject owned(*own);
  const HPALETTE palette = *own != 0 ? *own : static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
  const DibBlock block(dib);
  const std::optional<DWORD> pixels = drawable_pixels(block);
  if (!pixels) return 0;
  const PaletteSelection selected(dc, palette);
  const auto* bits = reinterpret_cast<const BITMAPINFO*>(block.data());
  return CreateDIBitmap(dc, &bits->bmiHeader, CBM_INIT, block.data() + *pixels, bits, DIB_RGB_COLORS);
}

// The converted DIB's bytes go into the caller's block, whose handle stays.
// Nothing is written until every step that can fail has been taken, so a
// failure leaves the DIB as it was (its block at most grown, with zeros).
bool take_contents(HGLOBAL dib, HGLOBAL converted) {
  const DibBlock from(converted);
  if (from.data() == nullptr) return false;
  const DWORD size = from.size();
  const DWORD had = GlobalSize(dib);
  if (size > had && GlobalReAlloc(dib, size, kBlockFlags) == 0) return false;
  {
    const DibBlock to(dib);
    if (to.data() == nullptr || to.size() < size) return false;
    std::memcpy(to.data(), from.data(), size);
  }
  // A block left larger than the new DIB still holds a whole DIB.
  if (size < had) GlobalReAlloc(dib, size, kBlockFlags);
  return true;
}

WORD realize_format(HGLOBAL dib, HDC dc, DWORD compression, INT16 bits) {
  BITMAPINFOHEADER info{};
  if (!DIB_DIBINFO(dib, &info)) return 0;
  if (info.biBitCount == static_cast<WORD>(bits) && info.biCompression == compression) return 1;
  const GdiObject bitmap(DIB_DDBFROMDIB(dc, dib));
  if (!bitmap) return 0;
  const std::optional<HPALETTE> own = own_palette(dib);
  if (!own) return 0;
  const GdiObject palette(*own);
  const NewBlock converted(DIB_FROMBITMAP(bitmap.get(), compression, bits, palette.get()));
  if (!converted) return 0;
  return take_contents(dib, converted.get()) ? 1 : 0;
}

HGLOBAL convert_bitmap(HGLOBAL dib, HDC dc, double zoom, DWORD compression, INT16 bits) {
  const std::optional<HPALETTE> own = own_palette(dib);
  if (!own) return 0;
  const GdiObject palette(*own);
  HBITMAP made = DIB_DDBFROMDIB(dc, dib);
  if (made == 0) return 0;
  if (zoom != 0.0 && zoom != 1.0) {
    const HBITMAP zoomed = DDB_ZOOMDDB(made, dc, palette.get(), zoom, zoom);
    if (zoomed == 0) {
      DeleteObject(made);
      return 0;
    }
    // A new bitmap has replaced the source, which the zoom deleted.
    made = zoomed;
  }
  const GdiObject bitmap(made);
  return DIB_FROMBITMAP(bitmap.get(), compression, bits, palette.get());
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API HGLOBAL DIB_FROMBITMAP(HBITMAP bitmap, DWORD compression, INT16 bits, HPALETTE palette) noexcept {
  return pnv::guarded(HGLOBAL{0}, [&] { return dib_from_bitmap(bitmap, compression, bits, palette); });
}

extern "C" PNV_API HBITMAP DIB_DDBFROMDIB(HDC dc, HGLOBAL dib) noexcept {
  return pnv::guarded(HBITMAP{0}, [&] { return bitmap_from_dib(dc, dib); });
}

extern "C" PNV_API WORD DIB_REALIZEFORMAT(HGLOBAL dib, HDC dc, DWORD compression, INT16 bits) noexcept {
  return pnv::guarded(WORD{0}, [&] { return realize_format(dib, dc, compression, bits); });
}

extern "C" PNV_API HGLOBAL DIB_CONVERTBITMAP(HGLOBAL dib, HDC dc, double zoom, DWORD compression, INT16 bits) noexcept {
  return pnv::guarded(HGLOBAL{0}, [&] { return convert_bitmap(dib, dc, zoom, compression, bits); });
}

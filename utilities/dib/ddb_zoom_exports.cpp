// Device bitmaps stretched to a new size, within the limits the suite keeps
// scaled bitmaps to.
#include <optional>

#include "dib.h"
#include "export_guard.h"
#include "gdi_scope.h"

namespace pnv::utl::dib {

namespace {

constexpr uint64_t kMostRowBytes = 32000;
constexpr uint64_t kMostBytes = 500000;
constexpr double kMostSide = 32767;

UINT bits_of(const BITMAP& bitmap) { return UINT{bitmap.bmPlanes} * bitmap.bmBitsPixel; }

// Rows padded to 4 bytes, as the pixels of a DIB of the bitmap would be.
bool within_limits(LONG width, LONG height, UINT bits, uint64_t most_row) {
  if (width <= 0 || height <= 0) return false;
  const uint64_t row = PnvDibRowStride(static_cast<uint64_t>(width), bits);
  return row <= most_row && row * static_cast<uint64_t>(height) <= kMostBytes;
}

HBITMAP zoomed_bitmap(HBITMAP source, HDC dc, HPALETTE palette, LONG width, LONG height) {
  BITMAP from{};
  if (!read_bitmap(source, from)) return 0;
  if (width == from.bmWidth && height == from.bmHeight) return source;
  if (!within_limits(width, height, bits_of(from), kMostRowBytes)) return 0;
  GdiObject result(
      CreateBitmap(static_cast<int>(width), static_cast<int>(height), from.bmPlanes, from.bmBitsPixel, nullptr));
  if (!result) return 0;
  const MemoryDc source_dc(dc);
  const MemoryDc target_dc(dc);
  if (!source_dc || !target_dc) return 0;
  const Selection source_in(source_dc.get(), source);
  const Selection target_in(target_dc.get(), result.get());
  if (!source_in || !target_in) return 0;
  const PaletteSelection source_palette(source_dc.get(), palette);
  const PaletteSelection target_palette(target_dc.get(), palette);
  SetStretchBltMode(target_dc.get(), STRETCH_DELETESCANS);
  if (!StretchBlt(target_dc.get(), 0, 0, static_cast<int>(width), static_cast<int>(height), source_dc.get(), 0, 0,
                  from.bmWidth, from.bmHeight, SRCCOPY))
    return 0;
  return result.release();
}

// width times factor, rounded; none when that is no size a bitmap can have
// (a negative, zero or huge result, or a factor that is not a number).
std::optional<LONG> scaled(INT16 side, double factor) {
  const double size = side * factor + 0.5;
  if (!(size >= 1.0 && size < kMostSide + 1)) return std::nullopt;
  return static_cast<LONG>(size);
}

HBITMAP zoom(HBITMAP bitmap, HDC dc, HPALETTE palette, double fx, double fy) {
  BITMAP from{};
  if (!read_bitmap(bitmap, from)) return 0;
  const std::optional<LONG> width = scaled(from.bmWidth, fx);
  const std::optional<LONG> height = scaled(from.bmHeight, fy);
  if (!width || !height || !within_limits(*width, *height, bits_of(from), kMostBytes)) return 0;
  if (palette == 0) palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
  const HBITMAP result = zoomed_bitmap(bitmap, dc, palette, *width, *height);
  if (result != 0 && result != bitmap) DeleteObject(bitmap);
  return result;
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API HBITMAP DDB_GETZOOMEDDDB(HBITMAP bitmap, HDC dc, HPALETTE palette, LONG width,
                                            LONG height) noexcept {
  return pnv::guarded(HBITMAP{0}, [&] { return zoomed_bitmap(bitmap, dc, palette, width, height); });
}

extern "C" PNV_API HBITMAP DDB_ZOOMDDB(HBITMAP bitmap, HDC dc, HPALETTE palette, double fx, double fy) noexcept {
  return pnv::guarded(HBITMAP{0}, [&] { return zoom(bitmap, dc, palette, fx, fy); });
}

// Reducing a DIB by whole factors: the kept rows are 0, fy, 2 fy, ... as
// stored and in each of them the pixels 0, fx, 2 fx, ...; 1-bit pictures
// are stretched as device bitmaps instead.
#include <cstring>

#include "dib.h"
#include "dib_palettes.h"
#include "dib_picture.h"
#include "export_guard.h"
#include "gdi_scope.h"

namespace pnv::utl::dib {

namespace {

void pick_24(const BYTE* from, LONG width, BYTE* to, int fx) {
  const size_t step = 3 * static_cast<size_t>(fx);
  for (LONG x = 0; x < width; ++x, from += step, to += 3) std::memcpy(to, from, 3);
}

void pick_8(const BYTE* from, LONG width, BYTE* to, int fx) {
  for (LONG x = 0; x < width; ++x) to[x] = from[static_cast<size_t>(x) * fx];
}

// Output byte k pairs source pixels 2k fx and 2k fx + fx.
void pick_4(const BYTE* from, LONG width, BYTE* to, int fx) {
  auto nibble = [from](int64_t x) -> BYTE { return x & 1 ? from[x >> 1] & 0x0F : from[x >> 1] >> 4; };
  for (LONG x = 0; x < width; x += 2) {
    const int64_t left = int64_t{x} * fx;
    const BYTE right = x + 1 < width ? nibble(left + fx) : 0;
    to[x / 2] = static_cast<BYTE>((nibble(left) << 4) | right);
  }
}

void pick(WORD bits, const BYTE* source, LONG width, BYTE* target, int fx) {
  if (bits == 24) {
    pick_24(source, width, target, fx);
  } else if (bits == 8) {
    pick_8(source, width, target, fx);
  } else {
    pick_4(source, width, target, fx);
  }
}

// The device-bitmap path of 1-bit pictures. The stretch makes its result
// from black and white, so the source's own two colours are put back in
// the new table: the pixel values are the source's.
HGLOBAL zoom_out_1(HGLOBAL dib, const Picture& source, const PictureShape& to) {
  const BITMAPINFOHEADER info = source.header();
  const std::optional<HPALETTE> own = own_palette(dib);
  if (!own) return 0;
  const GdiObject palette(*own);
  const ScreenDc screen;
  if (!screen) return 0;
  GdiObject bitmap(DIB_DDBFROMDIB(screen.get(), dib));
  if (!bitmap) return 0;
  HBITMAP small = 0;
  {
    PaletteSelection selected(screen.get(), palette.get());
    small = DDB_GETZOOMEDDDB(bitmap.get(), screen.get(), palette.get(), to.width, to.rows);
  }
  if (small == 0) return 0;
  GdiObject zoomed(small == bitmap.get() ? bitmap.release() : small);
  NewBlock result(DIB_FROMBITMAP(zoomed.get(), info.biCompression, info.biBitCount, palette.get()));
  if (!result || !copy_into_block(result.get(), kInfoHeaderSize, source.table(), to.table)) return 0;
  return result.release();
}

HGLOBAL zoom_out(HGLOBAL dib, INT16 fx, INT16 fy) {
  if (fx <= 0 || fy <= 0) return 0;
  const Picture source(dib);
  if (!source.valid()) return 0;
  const PictureShape& from = source.shape();
  // A factor past the size leaves no pixel, which is no picture.
  const std::optional<PictureShape> to = resized(from, from.width / fx, from.rows / fy);
  if (!to) return 0;
  if (from.bits == 1) return zoom_out_1(dib, source, *to);
  NewBlock result(new_dib_like(source, *to));
  if (!result) return 0;
  const Picture target(result.get());
  if (!target.valid()) return 0;
  for (LONG y = 0; y < to->rows; ++y) pick(from.bits, source.row(y * fy), to->width, target.row(y), fx);
  return result.release();
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API HGLOBAL DIB_ZOOMOUT(HGLOBAL dib, INT16 fx, INT16 fy) noexcept {
  return pnv::guarded(HGLOBAL{0}, [&] { return zoom_out(dib, fx, fy); });
}

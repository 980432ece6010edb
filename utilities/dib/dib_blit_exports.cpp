// Drawing DIBs on a device context, as they are or stretched.
#include "dib.h"
#include "dib_picture.h"
#include "export_guard.h"

namespace pnv::utl::dib {

namespace {

LONG unsigned_height(const BITMAPINFOHEADER& info) { return info.biHeight < 0 ? -info.biHeight : info.biHeight; }

int draw(HDC dc, int x, int y, int width, int height, HGLOBAL dib, int src_x, int src_y) {
  if (!DIB_ISDIBVALID(dib)) return 0;
  const DibBlock block(dib);
  const std::optional<DWORD> pixels = drawable_pixels(block);
  if (!pixels) return 0;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(block.data());
  return SetDIBitsToDevice(dc, x, y, width, height, src_x, src_y, 0,
                           static_cast<UINT>(unsigned_height(info->bmiHeader)), block.data() + *pixels, info,
                           DIB_RGB_COLORS);
}

WORD stretch(HDC dc, int x, int y, int width, int height, int src_x, int src_y, int src_width, int src_height,
             HGLOBAL dib, DWORD rop) {
  const DibBlock block(dib);
  const std::optional<DWORD> pixels = drawable_pixels(block);
  if (!pixels) return 0;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(block.data());
  return StretchDIBits(dc, x, y, width, height, src_x, src_y, src_width, src_height, block.data() + *pixels, info,
                       DIB_RGB_COLORS, rop) != 0
             ? 1
             : 0;
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API INT16 DIB_DIBBLT(HDC dc, INT16 x, INT16 y, INT16 width, INT16 height, HGLOBAL dib, INT16 src_x,
                                    INT16 src_y, DWORD reserved) noexcept {
  return pnv::guarded(INT16{0}, [&] { return static_cast<INT16>(draw(dc, x, y, width, height, dib, src_x, src_y)); });
}

extern "C" PNV_API WORD DIB_STRETCHBLT(HDC dc, INT16 x, INT16 y, INT16 width, INT16 height, INT16 src_x, INT16 src_y,
                                       INT16 src_width, INT16 src_height, HGLOBAL dib, DWORD rop) noexcept {
  return pnv::guarded(WORD{0},
                      [&] { return stretch(dc, x, y, width, height, src_x, src_y, src_width, src_height, dib, rop); });
}

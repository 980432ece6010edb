// PatBlt, BitBlt and StretchBlt.
#include <cstdlib>

#include "blit.h"
#include "export_guard.h"
#include "raster_ops.h"

using namespace pnv::gdi;

namespace {

// A rectangle given by corner and signed size, in surface pixels; a
// negative size mirrors (see signed_rect).
struct Placed {
  Rect rect;
  bool mirrored_x;
  bool mirrored_y;
};

Placed place(const IntPoint& corner, int width, int height) {
  return Placed{signed_rect(corner.x, corner.y, width, height), width < 0, height < 0};
}

BOOL transfer(HDC dst_handle, int x, int y, int width, int height, HDC src_handle, int sx, int sy, int sw, int sh,
              DWORD rop) {
  DeviceContext* dc = find_dc(dst_handle);
  if (dc == nullptr) return FALSE;
  const unsigned index = rop3_index(rop);
  Painter painter(*dc);
  if (!painter.valid()) return FALSE;
  const Placed dst = place(painter.to_surface(x, y), width, height);
  if (!rop3_uses_source(index)) {
    blit(painter, dst.rect, nullptr, rop);
    return TRUE;
  }
  DeviceContext* src = find_dc(src_handle);
  if (src == nullptr || src->surface() == nullptr) return FALSE;
  Painter source_painter(*src);
  const Placed from = place(src->to_surface(sx, sy), sw, sh);
  BlitSource source;
  source.surface = src->surface();
  source.rect = from.rect;
  source.mirror_x = dst.mirrored_x != from.mirrored_x;
  source.mirror_y = dst.mirrored_y != from.mirrored_y;
  source.background = source_painter.device_colour(src->state().bk_colour);
  blit(painter, dst.rect, &source, rop);
  return TRUE;
}

}  // namespace

extern "C" {

PNV_API BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (rop3_uses_source(rop3_index(rop))) return FALSE;
    return transfer(dc, x, y, width, height, 0, 0, 0, 0, 0, rop);
  });
}

PNV_API BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int src_x, int src_y, DWORD rop) noexcept {
  return pnv::guarded(
      FALSE, [&]() -> BOOL { return transfer(dc, x, y, width, height, source, src_x, src_y, width, height, rop); });
}

PNV_API BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int src_x, int src_y, int src_width,
                        int src_height, DWORD rop) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (src_width == 0 || src_height == 0) return rop3_uses_source(rop3_index(rop)) ? FALSE : TRUE;
    return transfer(dc, x, y, width, height, source, src_x, src_y, src_width, src_height, rop);
  });
}

}  // extern "C"

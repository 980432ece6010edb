// FillRect, FrameRect, InvertRect, SetPixel and GetPixel.
#include "blit.h"
#include "gdi_guard.h"
#include "raster_names.h"

using namespace pnv::gdi;

namespace {

Rect surface_rect(const Painter& painter, const RECT& r) {
  const IntPoint a = painter.to_surface(r.left, r.top);
  const IntPoint b = painter.to_surface(r.right, r.bottom);
  return Rect{a.x, a.y, b.x, b.y};  // an inverted rectangle is empty, as documented
}

}  // namespace

extern "C" {

PNV_API int FillRect(HDC handle, const RECT FAR* rect, HBRUSH brush_handle) noexcept {
  return with_dc(handle, 0, [&](DeviceContext& dc) -> int {
    const auto* brush = find_as<BrushObject>(brush_handle);
    if (rect == nullptr || brush == nullptr) return 0;
    Painter painter(dc);
    if (!painter.valid()) return 0;
    painter.fill_brush(surface_rect(painter, *rect), *brush, false);
    return 1;
  });
}

PNV_API int FrameRect(HDC handle, const RECT FAR* rect, HBRUSH brush_handle) noexcept {
  return with_dc(handle, 0, [&](DeviceContext& dc) -> int {
    const auto* brush = find_as<BrushObject>(brush_handle);
    if (rect == nullptr || brush == nullptr) return 0;
    Painter painter(dc);
    if (!painter.valid()) return 0;
    const Rect r = surface_rect(painter, *rect);
    if (r.empty()) return 1;
    painter.fill_brush(Rect{r.left, r.top, r.right, r.top + 1}, *brush, false);
    if (r.height() > 1) painter.fill_brush(Rect{r.left, r.bottom - 1, r.right, r.bottom}, *brush, false);
    painter.fill_brush(Rect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, *brush, false);
    if (r.width() > 1) painter.fill_brush(Rect{r.right - 1, r.top + 1, r.right, r.bottom - 1}, *brush, false);
    return 1;
  });
}

PNV_API void InvertRect(HDC handle, const RECT FAR* rect) noexcept {
  pnv::guarded([&] {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || rect == nullptr) return;
    Painter painter(*dc);
    blit(painter, surface_rect(painter, *rect), nullptr, DSTINVERT);
  });
}

PNV_API COLORREF SetPixel(HDC handle, int x, int y, COLORREF colour) noexcept {
  return with_dc(handle, 0xFFFFFFFFu, [&](DeviceContext& dc) -> COLORREF {
    Painter painter(dc);
    const IntPoint p = painter.to_surface(x, y);
    if (!painter.valid() || !painter.clip().contains(p.x, p.y)) return 0xFFFFFFFFu;
    const Pixel value = painter.device_colour(colour);
    painter.put(p.x, p.y, value);
    return colorref_from_pixel(value);
  });
}

PNV_API COLORREF GetPixel(HDC handle, int x, int y) noexcept {
  return with_dc(handle, 0xFFFFFFFFu, [&](DeviceContext& dc) -> COLORREF {
    Painter painter(dc);
    const IntPoint p = painter.to_surface(x, y);
    if (!painter.valid() || !painter.clip().contains(p.x, p.y)) return 0xFFFFFFFFu;
    return colorref_from_pixel(painter.surface().pixel(p.x, p.y));
  });
}

PNV_API COLORREF GetNearestColor(HDC handle, COLORREF colour) noexcept {
  return with_dc(handle, 0xFFFFFFFFu, [&](DeviceContext& dc) -> COLORREF {
    Painter painter(dc);
    const int depth = dc.depth();
    // An information context has no surface; it answers for the screen.
    Pixel value = painter.device_colour(colour);
    if (!painter.valid()) value = nearest_for_depth(depth, pixel_from_colorref(colour & 0xFFFFFFu));
    return colorref_from_pixel(value);
  });
}

}  // extern "C"
